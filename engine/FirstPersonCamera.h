// A camera that looks out from its own position: the camera of menu and
// text screens (placed by its owner) and, with a player, the eye one unit
// above the player's position looking along the player's heading.
//
// A mouse drag turns the view: each drag sets a pitch and a yaw speed from
// the drag's size (half a degree per frame per pixel, at most 2, nothing
// below 2 pixels), and every Update adds them to offsets of at most 87
// degrees of pitch and 170 of yaw.  Moving the mouse with the button up
// sets the view straight again.
#ifndef TREVALDER_FIRST_PERSON_CAMERA_H
#define TREVALDER_FIRST_PERSON_CAMERA_H

#include "engine/Camera.h"

namespace Trevalder
{

class FirstPersonCamera : public Camera
{
public:
    FirstPersonCamera();

    // Looks from the position toward (x + cos yaw, y + sin pitch, z - sin yaw)
    // with yaw = yRot - yaw offset - 90 and pitch = xRot - pitch offset.
    void Draw() override;
    // Advances the offsets by the speeds; with a player, the orientation
    // becomes the player's with y one unit higher.
    void Update() override;
    // The same full view as Draw.
    void DrawRotation() override;
    // Also zeroes the offsets and speeds.
    void Reset() override;
    void Z(bool) override {}
    void JoyX(float) override {}
    void JoyY(float) override {}
    void MousePos(int x, int y) override;
    void OnMouseDrag(int dx, int dy) override;

    // The heading the view shows: yRot - yaw offset.
    float GetYRotation() const;

    float GetPitchOffset() const { return m_pitchOffset; }
    float GetYawOffset() const { return m_yawOffset; }
    float GetPitchSpeed() const { return m_pitchSpeed; }
    float GetYawSpeed() const { return m_yawSpeed; }

private:
    void ClearOffsets();

    float m_pitchOffset;
    float m_yawOffset;
    float m_pitchSpeed;
    float m_yawSpeed;
};

} // namespace Trevalder

#endif
