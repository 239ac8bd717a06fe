// The engine's data load and its clean-up.
#include "engine/Engine.h"

#include "engine/GameState.h"
#include "engine/Keymap.h"
#include "engine/KeymapPrinter.h"
#include "scene/BlockShadow.h"
#include "scene/DayNightSky.h"
#include "scene/Number.h"
#include "scene/Shadow.h"
#include "scene/TextFactory.h"
#include "scene/TextureServer.h"
#include "world/Body.h"
#include "world/CharacterControl.h"
#include "world/CharacterManager.h"
#include "world/LevelServeOnFly.h"
#include "world/Player.h"
#include "world/SpecialRecipient.h"

namespace Trevalder
{

bool Engine::LoadCharacters(const std::string& name)
{
    // Character data goes to the shared character manager, which CleanUp clears.
    return CharacterManager::Instance()->LoadCharacters(name);
}

bool Engine::Load()
{
    // Each step that fails reports its line; nothing after it is loaded.
    Body::s_g = GetConfigFloat("gravity");
    // The text factory is set up before the first check that can fail, and a later failure does
    // not undo it.
    Singleton<SingleTextFactory>::Instance()->Init();
    if (!Singleton<KeymapPrinter>::Instance()->Init())
    {
        ReportError("Failed to load key printer.");
        return false;
    }
    // Key display is on only for the exact value "y".
    m_showKeys = GetConfigValue("show_keys") == "y";
    if (!LoadCharacters(GetConfigValue("characters")))
    {
        ReportError("Failed to load characters.");
        return false;
    }
    if (!m_pPlayer->Load(GetConfigValue("player_file")))
    {
        ReportError("Failed to load player from file " + GetConfigValue("player_file"));
        return false;
    }
    if (!Singleton<LevelServeOnFly>::Instance()->Load(GetConfigValue("levels")))
    {
        ReportError("Couldn't load levels.");
        return false;
    }
    // The start level id only has to be present here; it is not matched against the loaded levels.
    if (GetConfigValue("start_level").empty())
    {
        ReportError("No start level ID in config file.");
        return false;
    }
    // Neither the engine states nor the sky get a report at this level when they fail.
    if (!LoadEngineStates())
    {
        return false;
    }
    if (!Shadow::Init())
    {
        ReportError("Failed to load shadow.");
        return false;
    }
    if (!BasicShadow::Init())
    {
        ReportError("Failed to load basic shadow.");
        return false;
    }
    if (!BlockShadow::Init())
    {
        ReportError("Failed to load block shadow.");
        return false;
    }
    if (!m_pKeymap->Load(GetConfigValue("keymapfile")))
    {
        ReportError("Failed to load keymap.");
        return false;
    }
    if (!Number3d::Init())
    {
        ReportError("Failed to load 3D numbers.");
        return false;
    }
    if (!m_pSky->Init())
    {
        return false;
    }
    // Character controls are set up only after every loader above has succeeded.
    CharacterControl::Init();
    // The special recipients load one at a time; the first failure ends Load with the remaining
    // ones unloaded.
    for (SpecialRecipientMap::iterator it = m_specialRecipients.begin();
         it != m_specialRecipients.end(); ++it)
    {
        if (!it->second->Load())
        {
            ReportError("Failed to load special recipient.");
            return false;
        }
    }
    return true;
}

bool Engine::ReLoad()
{
    // Nothing is released before loading again, so each step runs a second time over what is
    // already loaded.
    return Load();
}

void Engine::CleanUp()
{
    // Nulling the pointer makes the destructor's later delete do nothing.
    delete m_pGameState;
    m_pGameState = 0;
    // The engine's own Clear runs before the shared texture, character and level servers are
    // emptied.
    Clear();
    TextureServer::Instance()->Clear();
    CharacterManager::Instance()->Clear();
    Singleton<LevelServeOnFly>::Instance()->Clear();
}

} // namespace Trevalder
