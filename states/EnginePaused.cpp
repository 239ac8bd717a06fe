/*
 * Implements the pause screen. Load builds five menus from their files, and SetActive freezes the
 * engine and shows the top menu. Blue, or Red, takes the selected item to Choose, which resumes
 * play, opens another menu, changes the running state's styles or restarts the level. A key set-up
 * item switches to the empty await menu and makes OnKey note letter and digit presses, binding a
 * noted key through Bind when it is released. Draw shows the current menu and, while a key is
 * awaited, the set-key text with the awaited binding's item enlarged.
 */
#include "states/EnginePaused.h"

#include "engine/Engine.h"
#include "engine/Keymap.h"
#include "engine/StateRegistration.h"
#include "scene/TextMenu.h"
#include "states/EngineRunning.h"
#include "states/EngineStateShowLevel.h"

#include <GL/gl.h>

#include <cctype>

namespace Trevalder
{

std::string EnginePaused::Name = "paused";
const float EnginePaused::TOP_MENU_HEIGHT = 2.0f;

namespace
{
bool registered = RegisterStartUpState<EnginePaused>();

// The configuration keys of the menu files, in menu type order.
const char* const MENU_FILE_KEYS[] = {"menu_top", "menu_controls", "menu_camera", "menu_conf_restart",
                                      "menu_key_config"};

// The pad functions of the key set-up's items 1 to 6.
const Keymap::FunctionName BINDINGS[] = {Keymap::PLUS_UP,    Keymap::PLUS_DOWN, Keymap::PLUS_LEFT,
                                         Keymap::PLUS_RIGHT, Keymap::BLUE,      Keymap::Z};
// The count is six; Choose takes key set-up items 1 to this count as bindings.
const int NUM_BINDINGS = sizeof(BINDINGS) / sizeof(BINDINGS[0]);

// The controls menu's joystick item, chosen only with a joystick.
const int JOYSTICK_ITEM = 4;

// The key goes through unsigned char, since a negative char passed to std::tolower is undefined
// behaviour. Keys are stored in lower case so that a press and its release match whatever their
// case.
char Lower(char key)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
}
} // namespace

bool IsKeyValid(char key)
{
    // Only letters and digits count; any other key leaves the wait going.
    return std::isalnum(static_cast<unsigned char>(key)) != 0;
}

EnginePaused::EnginePaused()
    : m_topMenuHeight(TOP_MENU_HEIGHT), m_menuType(MENU_TOP), m_waiting(false), m_bindingIndex(0)
{
    m_showControls = 1;
    // Every slot gets a menu, so no slot is null before Load, including the await menu, which is
    // never loaded.
    for (SharedPtr<Menu>& pMenu : m_pMenus)
    {
        pMenu = new TextMenu;
    }
}

EnginePaused::~EnginePaused()
{
}

bool EnginePaused::Load()
{
    Engine* pEngine = GetEngine();
    // The loop stops before MENU_AWAIT_KEY, so the await menu stays the empty one made in the
    // constructor. Each loaded menu is rebuilt fresh.
    for (int type = MENU_TOP; type < MENU_AWAIT_KEY; type++)
    {
        // A reload starts from empty menus: a text menu appends.
        m_pMenus[type] = new TextMenu;
        if (!m_pMenus[type]->Load(pEngine->GetConfigValue(MENU_FILE_KEYS[type])))
        {
            return false;
        }
    }
    m_pSetKeyText = SolidComponent::LoadSolid(pEngine->GetConfigValue("set_key_text"));
    if (!m_pSetKeyText)
    {
        return false;
    }
    // The base state loads last, only after every menu and the set-key text have loaded.
    return EngineMenuState::Load();
}

void EnginePaused::SetActive(bool active)
{
    // The engine freezes on entry and unfreezes on exit, before the early return.
    GetEngine()->Freeze(active);
    if (!active)
    {
        return;
    }
    SetMenu(MENU_TOP);
    // Item 0 of the top menu is resume, so a choice made straight after pausing resumes play.
    m_pMenus[MENU_TOP]->SetSelected(0);
    // A stick held as the pause opens moves nothing until it is seen
    // centred; the up and down keys move the selection from the first press.
    m_stickCentred = 0;
    // The stored height, which starts as TOP_MENU_HEIGHT, replaces the height that SetMenu gave
    // the top menu.
    m_pMenus[MENU_TOP]->SetMenuTop(m_topMenuHeight);
    // A wait left open when play resumed does not come back: the next pause starts at the top
    // menu.
    m_waiting = false;
}

void EnginePaused::SetMenu(MenuType type)
{
    SharedPtr<Menu> pMenu = m_pMenus[type];
    EngineMenuState::SetMenu(pMenu);
    // Enabling every item first clears a disable from an earlier visit. Only the controls menu
    // disables an item again.
    pMenu->EnableAll(true);
    switch (type)
    {
    case MENU_TOP:
    case MENU_CAMERA:
        pMenu->SetMenuTop(2.0f);
        break;
    case MENU_CONTROLS:
        pMenu->SetMenuTop(4.0f);
        // Example: with no joystick enabled, item 4 is disabled, and Blue then ignores it.
        pMenu->SetEnabled(JOYSTICK_ITEM, GetEngine()->IsJoystickEnabled());
        break;
    case MENU_CONFIRM_RESTART:
        pMenu->SetSelected(0);
        pMenu->SetMenuTop(1.5f);
        break;
    case MENU_KEY_CONFIG:
        pMenu->SetSelected(0);
        pMenu->SetMenuTop(4.0f);
        break;
    default:
        break;
    }
    // Choose reads this to know which menu the item belongs to.
    m_menuType = type;
}

void EnginePaused::Red(bool pressed)
{
    if (pressed)
    {
        // Only the press is passed on, since Blue acts on presses alone.
        Blue(true);
    }
}

void EnginePaused::Blue(bool pressed)
{
    if (!pressed || !m_pMenu)
    {
        return;
    }
    int item = m_pMenu->Choose();
    if (!m_pMenu->IsEnabled(item))
    {
        return;
    }
    // The sound plays only for an enabled item, before the choice is acted on.
    GetEngine()->PlayWav(GetEngine()->GetConfigValue("wav_menu_sel"), 1.0f);
    Choose(item);
}

void EnginePaused::Resume()
{
    GetEngine()->ChangeState(EngineRunning::Name, Engine::IMMEDIATE);
}

void EnginePaused::Choose(int item)
{
    EngineRunning* pRunning = ER();
    switch (m_menuType)
    {
    case MENU_TOP:
    {
        // Item 0 resumes instead of using opens[0]. Items 1 to 3 open the restart confirmation,
        // the controls and the camera menus, and higher items do nothing.
        static const MenuType opens[] = {MENU_TOP, MENU_CONFIRM_RESTART, MENU_CONTROLS, MENU_CAMERA};
        if (item == 0)
        {
            Resume();
        }
        else if (item < 4)
        {
            SetMenu(opens[item]);
        }
        break;
    }
    case MENU_CONTROLS:
    {
        // Item 1 and up: the style and its camera; all but the key set-up
        // resume play.
        static const ControlStyleEnum styles[] = {CONTROL_ROTATE_KEYS, CONTROL_ROTATE_KEYS,
                                                  CONTROL_DIRECTIONAL_KEYS, CONTROL_ROTATE_KEYS,
                                                  CONTROL_JOYSTICK, CONTROL_MOUSE};
        // Indexed by the item together with styles. Example: item 2 sets the directional keys with
        // the fixed camera, item 4 the joystick and item 5 the mouse, each with the follow camera.
        static const CameraEnum cameras[] = {CAMERA_FOLLOW, CAMERA_FOLLOW, CAMERA_FIXED,
                                             CAMERA_FOLLOW, CAMERA_FOLLOW, CAMERA_FOLLOW};
        if (item == 0)
        {
            SetMenu(MENU_TOP);
        }
        else if (item < 6)
        {
            if (pRunning)
            {
                // Each setter stops the player and saves its choice in the game state.
                pRunning->SetControlStyle(styles[item]);
                pRunning->SetCameraStyle(cameras[item]);
            }
            // Item 3 sets the rotating keys and then opens the key set-up instead of resuming.
            if (item == 3)
            {
                SetMenu(MENU_KEY_CONFIG);
            }
            else
            {
                Resume();
            }
        }
        break;
    }
    case MENU_CAMERA:
        if (item == 0)
        {
            SetMenu(MENU_TOP);
        }
        else if (item < 3)
        {
            if (pRunning)
            {
                // Item 1 is the follow camera and item 2 is first person.
                pRunning->SetCameraStyle(item == 1 ? CAMERA_FOLLOW : CAMERA_FIRST_PERSON);
            }
            Resume();
        }
        break;
    case MENU_CONFIRM_RESTART:
        if (item == 0)
        {
            SetMenu(MENU_TOP);
        }
        else if (item == 1)
        {
            if (pRunning)
            {
                // The running state sets the level up again at once; only then does the fade to
                // the show-level state start.
                pRunning->OnNewLevel();
            }
            GetEngine()->ChangeState(EngineStateShowLevel::Name, Engine::FADE);
        }
        break;
    case MENU_KEY_CONFIG:
        if (item == 0)
        {
            Resume();
        }
        else if (item <= NUM_BINDINGS)
        {
            m_waiting = true;
            m_bindingIndex = item - 1;
            // Presses from before the wait are forgotten, so the key that chose the item cannot be
            // bound by its own release.
            m_pressedWhileWaiting.clear();
            SetMenu(MENU_AWAIT_KEY);
        }
        break;
    default:
        break;
    }
}

bool EnginePaused::OnKey(char key, bool down)
{
    if (!m_waiting)
    {
        // Outside a wait, every key goes to the base handling.
        return EngineState::OnKey(key, down);
    }
    if (down)
    {
        // Presses are only noted: a key binds on its release.
        if (IsKeyValid(key))
        {
            // Example: a press of 'A' is stored as 'a', so a release reported as 'a' still
            // matches.
            m_pressedWhileWaiting.insert(Lower(key));
        }
        // During a wait no press reaches the key map, whether it was noted or not.
        return true;
    }
    if (IsKeyValid(key) && m_pressedWhileWaiting.count(Lower(key)))
    {
        // Bind gets the key as it was reported, not in lower case.
        Bind(key);
        return true;
    }
    // Not for the wait (the release of the key that began it, say): the key
    // map lets go of it as usual.
    return EngineState::OnKey(key, down);
}

void EnginePaused::Bind(char key)
{
    // m_bindingIndex runs from 0 to 5, set by Choose from items 1 to 6.
    GetEngine()->GetKeymap()->SetKey(key, BINDINGS[m_bindingIndex]);
    m_waiting = false;
    m_pressedWhileWaiting.clear();
    // The key set-up menu comes back at its first item, which SetMenu selects.
    SetMenu(MENU_KEY_CONFIG);
}

void EnginePaused::Draw()
{
    // The base draws the menu background first; the menus and the text go over it at three quarter
    // scale.
    EngineMenuState::Draw();
    m_light.DrawLight();
    glPushMatrix();
    glScalef(0.75f, 0.75f, 0.75f);
    if (m_pMenu)
    {
        m_pMenu->Draw();
    }
    if (m_waiting)
    {
        m_pSetKeyText->Draw();
        // The item is one past the binding's index, since item 0 of the set-up menu is not a
        // binding.
        SharedPtr<SolidComponent> pItem = m_pMenus[MENU_KEY_CONFIG]->GetItem(m_bindingIndex + 1);
        if (pItem)
        {
            glPushMatrix();
            // The item is drawn four units lower and at twice its size.
            glTranslatef(0, -4, 0);
            glScalef(2, 2, 2);
            pItem->Draw();
            glPopMatrix();
        }
    }
    glPopMatrix();
    EngineRunningBase::FlushLeafRenderer();
}

} // namespace Trevalder
