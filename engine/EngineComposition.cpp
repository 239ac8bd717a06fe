// The engine's composition: the one engine source that reaches the folders
// above it.  It builds the parts the engine owns (the player, the special
// recipients under their ids, the sky, the lens flare, the earthquake, the
// text writer), loads the data set in its order, starts a game and switches
// to the states the engine chooses by itself ("showlevel", "running",
// "level_comp").  The rest of the engine knows these parts by name only.
#include "engine/Engine.h"

#include "engine/ClientReceiveThread.h"
#include "engine/EngineState.h"
#include "engine/GameState.h"
#include "engine/Keymap.h"
#include "engine/KeymapPrinter.h"
#include "engine/RecipientIds.h"
#include "engine/SoundPlayer.h"
#include "foundation/ClientSocket.h"
#include "foundation/ConfigFile.h"
#include "foundation/Mutex.h"
#include "game/ChickBehaviour.h"
#include "game/PowerUpRecipients.h"
#include "game/PowerUpServer.h"
#include "scene/BlockShadow.h"
#include "scene/DayNightSky.h"
#include "scene/Earthquake.h"
#include "scene/Lensflare.h"
#include "scene/Number.h"
#include "scene/Shadow.h"
#include "scene/TextFactory.h"
#include "scene/TextWriter.h"
#include "scene/TextureServer.h"
#include "scene/TexturedQuad.h"
#include "states/EngineRunning.h"
#include "states/EngineStateLevelCompleted.h"
#include "states/EngineStateShowLevel.h"
#include "world/Body.h"
#include "world/CharacterControl.h"
#include "world/CharacterManager.h"
#include "world/CutSceneServer.h"
#include "world/LevelServeOnFly.h"
#include "world/MessageQueue.h"
#include "world/MessageSerializer.h"
#include "world/Player.h"
#include "world/SoundServer.h"
#include "world/SpecialRecipient.h"

namespace Trevalder
{

Engine::Engine()
    : m_time(0), m_deltaTime(0), m_maxDeltaTime(0.04f), m_pTextWriter(0), m_fading(0),
      m_fadeLevel(0), m_pConfig(new ConfigFile), m_clearR(0.5f), m_clearG(0.0f), m_clearB(1.0f),
      m_pGameState(0), m_pCaptionQuad(new TexturedQuad), m_pMessageQueue(new MessageQueue), m_windowX(0), m_windowY(0),
      m_letterbox(0), m_fadeR(1.0f), m_fadeG(1.0f), m_fadeB(1.0f), m_joystickEnabled(0),
      m_lastPlusLeft(0), m_lastPlusRight(0), m_joystickZeroZone(0), m_pKeymap(new Keymap),
      m_frozen(0), m_freezeTime(0), m_showKeys(0), m_showStats(0), m_pSky(new DayNightSky),
      m_pLensflare(new Lensflare), m_pNetworkLock(new Mutex), m_pEarthquake(new Earthquake), m_levelCompleted(0)
{
    // The letterbox starts off; the cut-scene state switches it on only while it plays.
    SetLetterbox(false);
    m_pGameState = new GameState;
    m_pTextWriter = new TextWriter;
    // The player is built empty here and filled only by Load, from "player_file".
    m_pPlayer = new Player;
    m_levelCompleted = 0;

    // ProcessMessage looks up these ids before it checks the player or the current state, so a
    // game object held under one of these ids never gets its messages.
    m_specialRecipients[RecipientId::SOUND] = new SoundServer;
    m_specialRecipients[RecipientId::CUT_SCENE] = new CutSceneServer;
    m_specialRecipients[RecipientId::POWER_TIMER] = new PowerUpServer;
    m_specialRecipients[RecipientId::HEALTH] = new PowerUpHealth;
    m_specialRecipients[RecipientId::MAX_HEALTH] = new PowerUpMaxHealth;
    m_specialRecipients[RecipientId::FLIGHT] = new PowerUpFlight;
    m_specialRecipients[RecipientId::SPEED] = new PowerUpSpeed;
    m_specialRecipients[RecipientId::EARTHQUAKE] = new EarthquakeServer;
    m_specialRecipients[RecipientId::AMMUNITION] = new PowerUpAmmo;

    // Reports go to the engine's own sink from here on.
    SetErrorSink(&m_sink);
}

Engine::~Engine()
{
    // A sink set later by someone else is left in place; only the engine's own is unset, because
    // m_sink goes away with the engine.
    if (GetErrorSink() == &m_sink)
    {
        SetErrorSink(0);
    }
    // The states may still reach the engine while they go.
    m_pCurrentState = 0;
    m_pPendingState = 0;
    m_stateStack.clear();
    m_states.clear();
    delete m_pGameState;
    delete m_pTextWriter;
}

void Engine::ShowLevelCompleted()
{
    // Messages addressed neither to a special recipient nor to the player go to the current state,
    // so anything still waiting from the level would otherwise reach the completed-level screen.
    ClearMessageQueue();
    PlayWav(GetConfigValue("wav_completed"), 1.0f);
    ChangeState(EngineStateLevelCompleted::Name, IMMEDIATE);
    // The flag is cleared only after the switch has been made.
    m_levelCompleted = 0;
}

// The argument is not used: every game starts from "gs.cfg", at level 0 with no score.
void Engine::StartGame(const std::string&)
{
    m_pGameState->SetName("gs.cfg");
    // Saved values load first and then start_level and score are forced to 0, so every other saved
    // value carries over into the new game.
    m_pGameState->Load();
    m_pGameState->Set("start_level", 0.0f);
    m_pGameState->Set("score", 0.0f);
    // The show-level screen is entered and initialised before the queue is emptied, so delayed
    // messages queued up to and during that switch are dropped too.
    ChangeState(EngineStateShowLevel::Name, IMMEDIATE_INITIALISE);
    ClearMessageQueue();
    // Every held object is set back to UNKNOWN; the objects stay registered.
    ResetGameObjects();
    // Whatever is registered as "running" is initialised; only the running
    // state itself has a new game to set up.
    SharedPtr<EngineState> pRegistered = GetEngineState(EngineRunning::Name);
    if (pRegistered)
    {
        pRegistered->Initialise();
    }
    if (EngineRunning* pRunning = ER())
    {
        pRunning->OnNewGame();
    }
    // The day starts at the configured hour, for example 6 for "start_time_of_day" = 6, and at 0
    // when the key is absent.
    m_pSky->SetHour(GetConfigFloat("start_time_of_day"));
    ClearScrollingLines();
    m_levelCompleted = 0;
}

bool Engine::LoadCharacters(const std::string& name)
{
    // Characters go to the shared character manager, which CleanUp empties.
    return CharacterManager::Instance()->LoadCharacters(name);
}

bool Engine::Load()
{
    // Each step that fails reports its line; nothing after it is loaded.
    Body::s_g = GetConfigFloat("gravity");
    // The chick behaviour and the text factory are set up before the first check that can fail,
    // and a later failure does not undo them.
    ChickBehaviour::Init();
    Singleton<SingleTextFactory>::Instance()->Init();
    if (!Singleton<KeymapPrinter>::Instance()->Init())
    {
        ReportError("Failed to load key printer.");
        return false;
    }
    // Only the exact value "y" turns the key display on.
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
    // Only the presence of the id is checked here, not whether it names a loaded level.
    if (GetConfigValue("start_level").empty())
    {
        ReportError("No start level ID in config file.");
        return false;
    }
    // A failure here returns with no report from this function.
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
    // As with the engine states, a failing sky adds no report here.
    if (!m_pSky->Init())
    {
        return false;
    }
    // Reached only when every earlier step has passed.
    CharacterControl::Init();
    // Each special recipient built in the constructor is loaded in turn; the first failure ends
    // Load and leaves the rest unloaded.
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
    // Runs the full load again with nothing cleared first, so what a reload leaves behind depends
    // on how each Init and Load behaves on a second call.
    return Load();
}

void Engine::CleanUp()
{
    // The pointer is nulled so that the destructor's later delete does nothing.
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
