// The state registered as "paused": the pause screen, entered from play by
// the start button.  While it is current the engine is frozen (no timed
// message arrives, the game clock stands still) and the key help shows.
//
// It shows one of five menus at three quarters size over the menu
// background: the top menu (resume, restart level, controls, camera), the
// control styles, the cameras, the restart confirmation and the key set-up.
// Up and down move the selection one item per key press, the first press
// after pausing included, and one item per deflection of the stick (a stick
// held as the pause opens moves nothing until it is centred); Blue, or the
// start button, chooses on its press, with "wav_menu_sel", unless the item
// is disabled (the joystick item without a joystick).  Choices resume play,
// change the running state's styles (which saves them in the game state),
// restart the level (set up again at once, then a fade to "showlevel"), or
// open another menu.
//
// The key set-up's items 1 to 6 wait for a key for forward, back, left,
// right, action (Blue) and view (Z), shown large under "set_key_text".  The
// wait binds the first letter or digit pressed after it began, on that
// key's release, and the key map saves its file; any other key keeps it
// waiting, and every release the wait does not use reaches the key map, so
// no key is left held there.
//
// Menu files: "menu_top", "menu_controls", "menu_camera",
// "menu_conf_restart", "menu_key_config" (4, 6, 3, 2 and 7 items).
#ifndef TREVALDER_ENGINE_PAUSED_H
#define TREVALDER_ENGINE_PAUSED_H

#include "engine/EngineMenuState.h"
#include "scene/Menu.h"
#include "scene/SolidComponent.h"

#include <set>
#include <string>

namespace Trevalder
{

class EnginePaused : public EngineMenuState
{
public:
    static std::string Name;

    enum MenuType
    {
        MENU_TOP = 0,
        MENU_CONTROLS = 1,
        MENU_CAMERA = 2,
        MENU_CONFIRM_RESTART = 3,
        MENU_KEY_CONFIG = 4,
        // Shown while a key is awaited: a menu of no items.
        MENU_AWAIT_KEY = 5,
        NUM_MENUS = 6
    };

    static const float TOP_MENU_HEIGHT;

    EnginePaused();
    ~EnginePaused() override;

    bool Initialise() override { return true; }
    // Freezes the engine while current; coming, the top menu at its first
    // item.
    void SetActive(bool active) override;
    // The five menus, the set-key text and the background; false at the
    // first that cannot be read.
    bool Load() override;
    void Clear() override {}
    void Draw() override;
    // Acts as Blue.
    void Red(bool pressed) override;
    void Blue(bool pressed) override;
    void JoyX(float) override {}
    bool OnKey(char key, bool down) override;

    using EngineMenuState::GetMenu;
    using EngineMenuState::SetMenu;
    void SetMenu(MenuType type);

    MenuType GetMenuType() const { return m_menuType; }
    SharedPtr<Menu> GetMenu(MenuType type) const { return m_pMenus[type]; }
    bool IsWaitingForKey() const { return m_waiting; }
    int GetBindingIndex() const { return m_bindingIndex; }

private:
    // Chooses the selected item of the current menu.
    void Choose(int item);
    void Resume();
    // Binds the key to the awaited function and shows the key set-up again.
    void Bind(char key);

    float m_topMenuHeight;
    SharedPtr<Menu> m_pMenus[NUM_MENUS];
    MenuType m_menuType;
    bool m_waiting;
    int m_bindingIndex;
    // The letters and digits pressed since the wait began (lower case).
    std::set<char> m_pressedWhileWaiting;
    SharedPtr<SolidComponent> m_pSetKeyText;
};

// A key a binding may take: a letter or a digit.
bool IsKeyValid(char key);

} // namespace Trevalder

#endif
