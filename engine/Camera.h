// The view: a camera places the scene for drawing and takes the same pad
// input as an engine state.
//
// Stand-in until the cameras are built: it does not move the view.
#ifndef TREVALDER_CAMERA_H
#define TREVALDER_CAMERA_H

#include "foundation/Orientation.h"
#include "foundation/SharedPtr.h"

namespace Trevalder
{

class CharacterGameObject;
class Level;

class Camera : public Shareable
{
public:
    virtual void Draw() {}
    virtual void Update() {}
    virtual void DrawRotation() {}
    virtual void Reset() {}
    virtual void GetConfigValues() {}
    virtual void SetPlayer(CharacterGameObject* pPlayer) { m_pPlayer = pPlayer; }
    virtual CharacterGameObject* GetPlayer() { return m_pPlayer; }
    virtual void RefreshHeightServer(Level*) {}
    virtual void Red(bool) {}
    virtual void Blue(bool) {}
    virtual void Green(bool) {}
    virtual void YellowUp(bool) {}
    virtual void YellowDown(bool) {}
    virtual void YellowLeft(bool) {}
    virtual void YellowRight(bool) {}
    virtual void Z(bool) {}
    virtual void PlusUp(bool) {}
    virtual void PlusDown(bool) {}
    virtual void PlusLeft(bool) {}
    virtual void PlusRight(bool) {}
    virtual void JoyX(float) {}
    virtual void JoyY(float) {}
    virtual void MousePos(int, int) {}
    virtual void MouseButton(bool, bool, bool) {}
    virtual void OnMouseDrag(int, int) {}

    // The camera's position and rotations.
    Orientation* GetOrientation() { return &m_orientation; }
    void SetOrientation(const Orientation& o) { m_orientation = o; }

private:
    Orientation m_orientation;
    CharacterGameObject* m_pPlayer = 0;
};

} // namespace Trevalder

#endif
