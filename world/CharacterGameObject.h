// A walking character (the player among them): an animated, falling,
// colliding visible game object.
//
// What others read of it: its orientation (never null), its heading as a
// forward vector (sin, cos of the Y rotation), its forward velocity and
// whether it stands idle (and for how long), how far the ground one step
// ahead lies below it (DropAhead), whether it falls (Body), and the combined
// height server it collides with.  Its shadow lies at its position over
// that server, except while it is dead, fading or out of play.
//
// Stand-in until the characters are built: it has no meshes and draws
// nothing, nothing moves it but its setters, and its combined height server
// holds only its own height server's triangles (no level or object
// geometry is gathered).
#ifndef TREVALDER_CHARACTER_GAME_OBJECT_H
#define TREVALDER_CHARACTER_GAME_OBJECT_H

#include "foundation/Orientation.h"
#include "world/Body.h"
#include "world/VisibleGameObject.h"

namespace Trevalder
{

class Platform;

class CharacterGameObject : public Body, public VisibleGameObject
{
public:
    CharacterGameObject();

    void Draw() override {}
    const BoundingSphere* GetBoundingSphere() const override { return 0; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "character"; }

    // Copies the orientation and recomputes the forward vector.
    void SetOrientation(const Orientation& o) override;
    Orientation* GetOrientation() override { return &m_orientation; }
    float GetHeight() const { return m_orientation.y; }
    void SetHeight(float y) { m_orientation.y = y; }

    // Dropped while the body falls.
    void SetForwardVel(float v);
    float GetForwardVel() const { return m_forwardVel; }
    // Forward x = sin, forward z = cos of the Y rotation.
    void RecalcForwardVector();
    void GetForwardVector(float* pX, float* pZ) const;

    // Below 0.01 forward (walking backward counts as idle); a character that
    // is not idle starts its idle time again.
    bool IsIdle();
    // While idle, adds the engine's frame step; otherwise resets.  Seconds.
    float GetIdleTime();

    // How far the ground one forward-vector length ahead lies below the
    // feet, by the combined height server: 1.0 where there is no ground, 0
    // where it is not lower, otherwise the drop, at most 1.0.
    float DropAhead() const;

    // Nothing in state dead, fading or out of play; otherwise the shadow at
    // the position with the shadow size over the combined height server.
    void DrawShadow() const override;
    // The combined height server becomes a copy of the own height server.
    void RefreshHeightServer() override;
    const HeightServer& GetHeightServer() const override { return m_combinedHeightServer; }

    // Advances the character by one frame; the stand-in stands still.
    virtual void Recalculate() {}
    // Sets its turning speed about Y, degrees a second; ignored by the stand-in.
    void SetYRotateVel(float) {}

    void SetActivePlatform(Platform* pPlatform) { m_pActivePlatform = pPlatform; }
    Platform* GetActivePlatform() { return m_pActivePlatform; }

private:
    Orientation m_orientation;
    float m_forwardVel;
    double m_forwardX;
    double m_forwardZ;
    float m_idleTime;
    HeightServer m_combinedHeightServer;
    Platform* m_pActivePlatform = 0;
};

} // namespace Trevalder

#endif
