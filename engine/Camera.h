// The view: a camera places the scene for one frame and takes the same pad
// input as an engine state, so that a state can pass its input on.
//
// An owner builds a camera; when it serves the player it calls SetPlayer,
// GetConfigValues and Reset, in that order; then each frame Update and,
// while drawing, DrawRotation (for the sky, inside a pushed matrix) and Draw.
// Every Draw that sets a view makes one gluLookAt call with up (0, 1, 0) and
// remembers the point it looked at.  Mouse moves with the button held turn
// into OnMouseDrag.  Angles are in degrees.
//
// Cameras are shared objects; a camera holds its player (a counted
// reference) until it is given another or dies.
#ifndef TREVALDER_CAMERA_H
#define TREVALDER_CAMERA_H

#include "engine/Pad.h"
#include "foundation/Orientation.h"
#include "foundation/SharedPtr.h"
#include "foundation/VertexBase.h"

namespace Trevalder
{

class CharacterGameObject;
class Level;

class Camera : public Shareable
{
public:
    Camera();
    ~Camera() override;

    virtual void Draw() = 0;
    virtual void Update() {}
    virtual void DrawRotation() = 0;
    // Clears the button-down and modifier flags.
    virtual void Reset();
    virtual void GetConfigValues() {}
    virtual void SetPlayer(CharacterGameObject* pPlayer);
    virtual CharacterGameObject* GetPlayer();
    virtual void RefreshHeightServer(Level*) {}

    // The pad (engine/Pad.h), ignored.
    TREVALDER_PAD_IGNORED

    // With the button held, a move of more than one pixel on either axis
    // calls OnMouseDrag with the difference from the remembered position
    // (mouse up is a positive dy) and remembers the new one; a move of at
    // most one pixel leaves the remembered position alone.
    virtual void MousePos(int x, int y);
    // down: the button is held and the modifier is remembered; up: the
    // button is released (the modifier keeps its value).
    virtual void MouseButton(bool down, bool modifier, bool secondModifier);
    virtual void OnMouseDrag(int, int) {}

    // The eye position and rotations, for reading and writing.
    Orientation* GetOrientation() { return &m_orientation; }
    void SetOrientation(const Orientation& o) { m_orientation = o; }
    // The point the last Draw looked at.
    const VertexBase& GetLookAtPos() const { return m_lookAt; }

protected:
    // gluLookAt from the eye position to target, up (0, 1, 0); target
    // becomes the look-at point.
    void LookAt(const VertexBase& target);
    // The player's orientation, or null without a player.
    Orientation* GetPlayerOrientation();

    Orientation m_orientation;
    VertexBase m_lookAt;
    SharedPtr<CharacterGameObject> m_pPlayer;
    int m_lastMouseX;
    int m_lastMouseY;
    bool m_dragged;
    bool m_buttonDown;
    bool m_modifier;

private:
    Camera(const Camera&);
    Camera& operator=(const Camera&);
};

} // namespace Trevalder

#endif
