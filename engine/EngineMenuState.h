// Base of the menu screens: a menu moved one item per press of an up or down
// key and one item per deflection of the stick, a scrolling background
// picture, a light for the derived screens, and a fixed camera on the
// background.  The derived screen fills and draws the menu itself.
//
// A key is a press, and each press moves the selection, the first one after
// a menu opens included.  The stick has a latch of its own: it moves the
// selection when it leaves the centre after having been seen there, so a
// stick held over goes on moving nothing; a derived screen clears the latch
// when a stick already held as it opens is to wait for the centre.  The two
// never touch each other's state.
#ifndef TREVALDER_ENGINE_MENU_STATE_H
#define TREVALDER_ENGINE_MENU_STATE_H

#include "engine/EngineState.h"
#include "scene/TexturedQuad.h"
#include "world/Lighting.h"

namespace Trevalder
{

class Attrib;
class Menu;

class EngineMenuState : public EngineState
{
public:
    EngineMenuState();
    ~EngineMenuState() override;

    // The background picture of "file_bg", scrolling by "file_bg_x" and
    // "file_bg_y"; the camera at "menu_z".  False when the picture cannot be
    // read.
    bool Load() override;
    void Draw() override;
    // One item up (down) on a press; a release does nothing.
    void PlusUp(bool pressed) override;
    void PlusDown(bool pressed) override;
    void PlusLeft(bool pressed) override;
    void PlusRight(bool pressed) override;
    // Moves the menu one item when the stick leaves the centre after having
    // been seen there.
    void JoyY(float y) override;
    void MousePos(int, int) override {}
    void MouseButton(bool, bool, bool) override {}

    SharedPtr<Menu> GetMenu() const;
    void SetMenu(SharedPtr<Menu> pMenu);

protected:
    SharedPtr<Menu> m_pMenu;
    // The stick's latch: set once the stick has been seen centred.
    int m_stickCentred;
    TexturedQuad m_background;
    SharedPtr<Attrib> m_pBackgroundScroll;
    Lighting m_light;
    float m_menuTop;
    SharedPtr<Camera> m_pCamera;
};

} // namespace Trevalder

#endif
