/*
 * Builds the level-select menu from a game state loaded from "gamedata.cfg", separate from the
 * engine's own game state. Load creates the prompt and Initialise builds the menu. Draw renders
 * the menu, then the camera, then the prompt at half size. A press of Red stores the chosen entry
 * as the engine's "real_level" and switches to "showlevel" with immediate initialisation.
 */
#include "states/EngineStateSelectLevel.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameState.h"
#include "engine/StateRegistration.h"
#include "foundation/StringUtils.h"
#include "scene/TextLeaf.h"
#include "scene/TextMenu.h"
#include "states/EngineStateShowLevel.h"

#include <GL/gl.h>

#include <algorithm>

namespace Trevalder
{

std::string EngineStateSelectLevel::Name = "selectlevel";

namespace
{
bool registered = RegisterStartUpState<EngineStateSelectLevel>();

const char* const LEVEL_SELECT_FILE = "gamedata.cfg";
} // namespace

EngineStateSelectLevel::~EngineStateSelectLevel()
{
}

bool EngineStateSelectLevel::Load()
{
    m_pPrompt = new Text3dLeaf(".please select start level.");
    return EngineMenuState::Load();
}

bool EngineStateSelectLevel::Initialise()
{
    // A game state of its own: the engine's keeps its file and its entries.
    GameState levelSelect;
    levelSelect.SetName(LEVEL_SELECT_FILE);
    if (!levelSelect.Load())
    {
        // A missing or unreadable file is treated as level 0.
        levelSelect.Set("real_level", 0.0f);
    }
    // For example, a stored 2.7 truncates to 2 and is clamped to between 0 and 99. The menu then
    // lists "level 1" to "level 3", with index 2 selected. A negative value gives only "level 1".
    int reached = std::min(std::max(TruncateToInt(levelSelect.GetFloat("real_level")), 0), MAX_ITEMS - 1);
    SharedPtr<TextMenu> pMenu = new TextMenu;
    for (int number = 1; number <= reached + 1; number++)
    {
        pMenu->AddItem(new Text3dLeaf(("level " + ToString(number)).c_str()));
    }
    pMenu->SetSelected(reached);
    SetMenu(pMenu.GetPtr());
    return true;
}

void EngineStateSelectLevel::Draw()
{
    // The menu is drawn before the camera is applied. The prompt is drawn after it, at half scale
    // and raised by 8.
    glPushMatrix();
    EngineMenuState::Draw();
    m_light.DrawLight();
    if (m_pMenu)
    {
        m_pMenu->Draw();
    }
    glPopMatrix();
    m_pCamera->Update();
    m_pCamera->Draw();
    glPushMatrix();
    glScalef(0.5f, 0.5f, 0.5f);
    glTranslatef(0, 8, 0);
    if (m_pPrompt)
    {
        m_pPrompt->Update();
        m_pPrompt->Draw();
    }
    glPopMatrix();
}

void EngineStateSelectLevel::Red(bool pressed)
{
    if (!pressed || !m_pMenu)
    {
        return;
    }
    // Only the engine's game state changes, and it is not saved here; "gamedata.cfg" is left as it
    // was.
    GetEngine()->GetGameState()->Set("real_level", (float)m_pMenu->Choose());
    GetEngine()->ChangeState(EngineStateShowLevel::Name, Engine::IMMEDIATE_INITIALISE);
}

} // namespace Trevalder
