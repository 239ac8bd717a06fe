// What the cameras behind the player share: the "cam_" tuning, the camera's
// own collision geometry (walls and ground of the level near it, filled by
// RefreshHeightServer; empty, it meets no wall and finds no ground), the
// climb to look over a drop ahead of the player, turning about the player
// with the mouse, and the quick swing behind the player (the Z button).
//
// Every rule reads the player's position p through the camera's player and
// takes dt, the engine's frame step.  The view always aims look-above units
// over the player's position.  Heights: the rest height above the player
// lies between height min and height max; the camera never ends an update
// below the minimum absolute height.
#ifndef TREVALDER_THIRD_PERSON_CAMERA_BASE_H
#define TREVALDER_THIRD_PERSON_CAMERA_BASE_H

#include "engine/Camera.h"
#include "scene/BoundingSphere.h"
#include "world/HeightServer.h"

namespace Trevalder
{

class ThirdPersonCameraBase : public Camera
{
public:
    ThirdPersonCameraBase();

    // Looks at (p.x, p.y + look above, p.z).
    void Draw() override;
    // Turns by the negated Y rotation about the Y axis.
    void DrawRotation() override;
    // Reads the thirteen "cam_" keys of the base (absent keys give 0).
    void GetConfigValues() override;
    // The height server holds the triangles of every solid of the level's
    // current room whose sphere meets the camera's collision sphere.
    void RefreshHeightServer(Level* pLevel) override;
    // On press: the player's last crate can no longer be rotated and,
    // unless the player is falling, the camera swings behind it.
    void Z(bool pressed) override;
    // One degree about the player per pixel across; up and down move the
    // camera and its rest height.
    void OnMouseDrag(int dx, int dy) override;
    // Turns the camera's x and z about the player's by the angle.
    virtual void RotateCameraHoriz(float degrees);

    void QuickSwingBehind() { m_quickSwing = true; }
    bool IsQuickSwing() const { return m_quickSwing; }
    // Whether the camera's sphere (radius 0.5) moving from one position to
    // the other meets a wall of the height server.
    bool Collision(const Orientation& from, const Orientation& to);
    // Facing a drop, climbs toward p.y + height max + drop x drop extra and
    // returns true; false (and nothing moves) when the ground ahead is not
    // lower.
    bool OverlookDrop();
    float GetDistance() const { return m_distance; }
    float GetHeightMax() const { return m_heightMax; }

protected:
    // The player's x and z become the last, the last become the previous.
    void TrackPlayer(const Orientation& p);
    // Heading toward the player and horizontal distance to it.
    void RecalcHeadingAndDistance(const Orientation& p);
    // Never less than height min above the highest ground under the camera
    // that is not above it.
    void ClampToGround();
    // Moves x and z by the player's last displacement.
    void FollowPlayerDisplacement();
    // After idle raise time of standing still, rises toward p.y + height
    // max at the raise speed.
    void RiseWhileIdle(const Orientation& p);
    // Sinks toward p.y + height min at the lower speed.
    void SinkWhileMoving(const Orientation& p);
    // y never below the minimum absolute height.
    void KeepAboveMinimum();

    float m_previousPlayerX;
    float m_previousPlayerZ;
    float m_lastPlayerX;
    float m_lastPlayerZ;
    HeightServer m_heightServer;
    BoundingSphere m_boundingSphere;
    bool m_quickSwing;
    float m_distance;
    float m_behindMin;
    float m_behindMax;
    float m_heightMax;
    float m_heightMin;
    float m_idleRaiseTime;
    float m_idleSwingSpeed;
    float m_quickSwingSpeed;
    float m_raiseSpeed;
    float m_lowerSpeed;
    float m_lookAbove;
    float m_dropExtra;
    float m_minAbsHeight;
    float m_maxAbsHeight;
};

} // namespace Trevalder

#endif
