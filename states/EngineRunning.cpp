/*
 * Implements the running state. Load reads the player speeds, the timer file and the default
 * styles. OnNewGame and OnNewLevel fetch the level for the saved level number and set up the
 * player, camera, style, groups and timer. Each frame, Update runs the base, the style and the
 * camera, then checks for a fall and for the end of the timer; Draw lets the style act before the
 * base draws. Pad and mouse input goes through Route to the style and then to the camera. Other
 * code reaches this state through ER, and game content reaches it through the level session finder
 * installed at start-up.
 */
#include "states/EngineRunning.h"

#include "ai/SingleCooperationGroupManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/FirstPersonCamera.h"
#include "engine/GameState.h"
#include "engine/KeymapPrinter.h"
#include "engine/StateRegistration.h"
#include "engine/ThirdPersonCamera2.h"
#include "engine/ThirdPersonCameraFixed.h"
#include "foundation/File.h"
#include "foundation/ProcessState.h"
#include "scene/TextWriter.h"
#include "scene/TextureServer.h"
#include "states/ControlStyleDirectionalKeys.h"
#include "states/ControlStyleJoystick.h"
#include "states/ControlStyleMousePickBase.h"
#include "states/ControlStyleRotateKeys.h"
#include "states/EngineDeadState.h"
#include "states/EnginePaused.h"
#include "states/EngineStateDemo.h"
#include "world/CharacterControl.h"
#include "world/Level.h"
#include "world/LevelServeOnFly.h"
#include "world/PieceFootprint.h"
#include "world/Platform.h"
#include "world/Player.h"
#include "world/SingleMoveMemorizer.h"

#include <algorithm>
#include <cstdio>

namespace Trevalder
{

std::string EngineRunning::Name = "running";
const float EngineRunning::FALL_LIMIT = -80.0f;

namespace
{
bool registered = RegisterStartUpState<EngineRunning>();

// The group of movers the player belongs to.
const char* const PLAYER_GROUP = "name";
} // namespace

EngineRunning::EngineRunning()
    : m_firstPerson(false), m_runSpeed(0), m_walkSpeed(0), m_walkAccel(0), m_currentRunSpeed(0), m_turnVel(0),
      m_pLevelTimer(new PowerGuage)
{
    m_showControls = 1;
}

EngineRunning::~EngineRunning()
{
}

EngineRunning* ER()
{
    // dynamic_cast gives null when the state registered under this name is not an EngineRunning,
    // so callers test the result.
    return dynamic_cast<EngineRunning*>(Engine::Instance()->GetEngineState(EngineRunning::Name).GetPtr());
}

namespace
{
LevelSession* FindLevelSession()
{
    // The running state is itself the level session handed to game content.
    return ER();
}

// Game content finds the level session through the running state.
void InstallLevelSession()
{
    LevelSession::SetFinder(&FindLevelSession);
}
// The constant exists so that the install runs during static initialisation.
const bool s_sessionInstalled = ProcessState::RunAtStartUp(&InstallLevelSession);
} // namespace

int EngineRunning::GetSavedLevel()
{
    GameState* pGameState = Engine::Instance()->GetGameState();
    // Without a game state, the level is 0.
    float saved = pGameState ? pGameState->GetFloat("real_level") : 0;
    // Nothing but a level number a level can be built for: no negative
    // number (a list index in the workers) and none whose successor (the
    // timer's multiple) would not fit in an int.
    if (!(saved >= 0) || saved >= 2147483648.0f)
    {
        return 0;
    }
    return static_cast<int>(saved);
}

Level* EngineRunning::FetchLevel()
{
    // Every caller in this file but OnNewGame tests the level for null before using it.
    return Singleton<LevelServeOnFly>::Instance()->GetLevel(GetSavedLevel());
}

// Loading and set-up

bool EngineRunning::Load()
{
    Engine* pEngine = GetEngine();
    // m_currentRunSpeed starts at the run speed below, and MultPlayerSpeed and RestorePlayerSpeed
    // change it from there.
    m_runSpeed = pEngine->GetConfigFloat("player_fwd_vel_run");
    m_walkSpeed = pEngine->GetConfigFloat("player_fwd_vel_walk");
    m_walkAccel = pEngine->GetConfigFloat("player_walk_accel");
    m_currentRunSpeed = m_runSpeed;
    m_turnVel = pEngine->GetConfigFloat("player_rot_vel");
    // This resets the score.
    Initialise();

    PieceFootprint::SetTexture(TextureServer::Instance()->Get("diag.bmp", ""));

    // Never without a style: these stand until the game state names its own.
    SetControlStyle(new ControlStyleRotateKeys);
    SetCameraStyle(new ThirdPersonCamera2);
    // The flag matches the follow camera just installed.
    m_firstPerson = false;

    File file(true, true);
    if (!file.OpenRead(pEngine->GetConfigValue("powertimer"), false))
    {
        pEngine->ReportError("Bad timer file.");
        return false;
    }
    if (!m_pLevelTimer->Load(&file))
    {
        pEngine->ReportError("Failed to load timer.");
        return false;
    }
    return true;
}

bool EngineRunning::Initialise()
{
    m_score.Init();
    return true;
}

void EngineRunning::OnNewGame()
{
    // The styles are read back before the level is fetched. Either one stays as it is when the
    // game state names none.
    SetControlStyleFromConfig();
    SetCameraStyleFromConfig();
    m_pLevel = FetchLevel();
    // Takeables are reset for a new game, not for each level.
    ResetTakeables();
    m_score.Reset();
    GetPlayer()->SetState(UNKNOWN);
}

void EngineRunning::OnNewLevel()
{
    Player* pPlayer = GetPlayer();
    // The carrier starts idle.  A crate carried when the level restarts rests
    // where it was taken from again, so this comes before the graph is built
    // round the resting crates.
    pPlayer->ResetPieceMover();
    Level* pLevel = FetchLevel();
    m_pLevel = pLevel;
    pPlayer->SetLevel(pLevel);
    if (pLevel)
    {
        pLevel->SetRoomId(pLevel->GetStartRoomId());
        RecalcVisGraph(pLevel);
        // SetPlayerRoom sets the room id again, enters each object in play and resets the camera.
        SetPlayerRoom(pLevel->GetStartRoomId());
        pPlayer->SetOrientation(pLevel->GetStartOrientation());
    }
    // The player's motion is cleared whether or not a level was found.
    StopPlayer();
    pPlayer->SetActionIdle();
    if (SharedPtr<Camera> pCamera = GetCamera())
    {
        // The camera takes the player's start orientation before it resets.
        pCamera->SetOrientation(*pPlayer->GetOrientation());
        pCamera->SetPlayer(pPlayer);
        pCamera->Reset();
    }
    if (m_pControlStyle)
    {
        // Each style's Reset puts its own state back; the rotating keys, for one, stop walking and
        // reread the speeds.
        m_pControlStyle->Reset();
    }
    ResetAis();
    SingleCooperationGroupManager* pGroups = Singleton<SingleCooperationGroupManager>::Instance();
    // All groups are cleared, and the player joins PLAYER_GROUP in a fresh set.
    pGroups->ClearAllGroups();
    pGroups->JoinOrCreateGroup(pPlayer, PLAYER_GROUP);
    Singleton<SingleMoveMemorizer>::Instance()->Clear();

    Engine* pEngine = GetEngine();
    // In floats: no level number's successor overflows.
    float multiple = std::min(static_cast<float>(GetSavedLevel()) + 1.0f, pEngine->GetConfigFloat("max_time_mult"));
    // Example: saved level 2 with a max_time_mult of 5 gives three times level_time, and level 9
    // gives five times.
    m_pLevelTimer->SetPowerTime(pEngine->GetConfigFloat("level_time") * multiple);
}

void EngineRunning::SetActive(bool active)
{
    // The level is fetched on exit too, so m_pLevel follows the saved level number.
    m_pLevel = FetchLevel();
    if (!active)
    {
        return;
    }
    if (m_pLevel)
    {
        // The level's song starts on every activation, and CallbackSongFinished replays it
        // whenever it ends.
        GetEngine()->PlaySong(m_pLevel->GetMusicFilename());
    }
    GetPlayer()->SetState(UNKNOWN);
}

void EngineRunning::CallbackSongFinished(const std::string&)
{
    if (m_pLevel)
    {
        GetEngine()->PlaySong(m_pLevel->GetMusicFilename());
    }
}

// Styles

void EngineRunning::StopPlayer()
{
    Player* pPlayer = GetPlayer();
    // Forward speed, forward acceleration and turn rate are all zeroed, so a change of style or
    // camera carries no motion over from the old one.
    pPlayer->SetForwardVel(0);
    pPlayer->SetForwardAccel(0);
    pPlayer->SetYRotateVel(0);
}

void EngineRunning::SetControlStyle(ControlStyleEnum style)
{
    StopPlayer();
    ControlStyle* pStyle = 0;
    switch (style)
    {
    case CONTROL_ROTATE_KEYS:
        pStyle = new ControlStyleRotateKeys;
        break;
    case CONTROL_MOUSE:
        pStyle = new ControlStyleMousePickBase;
        break;
    case CONTROL_JOYSTICK:
        pStyle = new ControlStyleJoystick;
        break;
    case CONTROL_DIRECTIONAL_KEYS:
        pStyle = new ControlStyleDirectionalKeys;
        break;
    default:
        // An unknown value changes nothing and saves nothing.
        return;
    }
    // The style is saved by name; SetControlStyleFromConfig reads it back on a new game.
    GetEngine()->GetGameState()->Set("control_style", ControlStyleName(style));
    SetControlStyle(pStyle);
    if (style != CONTROL_MOUSE)
    {
        // The mouse style leaves the key help in whatever mode it was already in.
        Singleton<KeymapPrinter>::Instance()->SetMode(style == CONTROL_JOYSTICK ? KeymapPrinter::JOYSTICK
                                                                                : KeymapPrinter::KEYBOARD);
    }
}

void EngineRunning::SetControlStyle(ControlStyle* pStyle)
{
    // The smart pointer takes the new style and lets go of the old one. A null style is stored as
    // it is, with no Reset.
    m_pControlStyle = pStyle;
    if (m_pControlStyle)
    {
        m_pControlStyle->Reset();
    }
}

void EngineRunning::SetControlStyleFromConfig()
{
    ControlStyleEnum style;
    if (!ControlStyleFromName(GetEngine()->GetGameState()->Get("control_style"), &style))
    {
        // An unreadable name keeps the current style.
        return;
    }
    if (style == CONTROL_JOYSTICK && !GetEngine()->IsJoystickEnabled())
    {
        // A saved joystick style falls back to the rotating keys when no joystick is enabled, and
        // SetControlStyle then saves that fallback.
        style = CONTROL_ROTATE_KEYS;
    }
    SetControlStyle(style);
}

void EngineRunning::SetCameraStyle(CameraEnum camera)
{
    StopPlayer();
    Camera* pCamera = 0;
    switch (camera)
    {
    case CAMERA_BIRDS_EYE:
    case CAMERA_FOLLOW:
        // A bird's eye gets the follow camera but is saved under its own name, which
        // SetCameraStyleFromConfig then skips.
        pCamera = new ThirdPersonCamera2;
        break;
    case CAMERA_FIRST_PERSON:
        pCamera = new FirstPersonCamera;
        break;
    case CAMERA_FIXED:
        pCamera = new ThirdPersonCameraFixed;
        break;
    default:
        return;
    }
    GetEngine()->GetGameState()->Set("camera_style", CameraStyleName(camera));
    SetCameraStyle(pCamera);
    // Only the first-person camera keeps DrawPlayer from drawing the player's model.
    m_firstPerson = camera == CAMERA_FIRST_PERSON;
}

void EngineRunning::SetCameraStyle(Camera* pCamera)
{
    m_pCamera = pCamera;
    if (m_pCamera)
    {
        // The new camera is tied to the player and reads its configuration before it resets.
        m_pCamera->SetPlayer(GetPlayer());
        m_pCamera->GetConfigValues();
        m_pCamera->Reset();
    }
}

void EngineRunning::SetCameraStyleFromConfig()
{
    CameraEnum camera;
    // A bird's eye is never read back: it is the follow camera by another
    // name.
    if (CameraStyleFromName(GetEngine()->GetGameState()->Get("camera_style"), &camera) &&
        camera != CAMERA_BIRDS_EYE)
    {
        SetCameraStyle(camera);
    }
}

SharedPtr<Camera> EngineRunning::GetCamera()
{
    return m_pCamera;
}

// The frame

void EngineRunning::Update()
{
    // The base update runs first, then the style and then the camera, so the camera sees what the
    // style changed.
    EngineRunningBase::Update();
    if (m_pControlStyle)
    {
        m_pControlStyle->Update();
    }
    if (SharedPtr<Camera> pCamera = GetCamera())
    {
        pCamera->Update();
    }
    PlayerFellOffWorldTest();
    if (m_pLevelTimer->Get() <= 0)
    {
        // The engine is asked for game over on every frame in which the timer is at or below zero.
        GetEngine()->GameOver();
    }
}

void EngineRunning::PlayerFellOffWorldTest()
{
    Player* pPlayer = GetPlayer();
    // Example: a height of -80 is kept, while -80.5 puts the player back at the level's start
    // orientation.
    if (!m_pLevel || pPlayer->GetHeight() >= FALL_LIMIT)
    {
        return;
    }
    pPlayer->SetOrientation(m_pLevel->GetStartOrientation());
    // Standing first: a character drops a forward velocity set in the air.
    pPlayer->SetFalling(false);
    pPlayer->SetForwardVel(0);
    pPlayer->SetYRotateVel(0);
    // No platform is left active for the player after the move.
    pPlayer->SetActivePlatform(0);
}

void EngineRunning::GameOver()
{
    Player* pPlayer = GetPlayer();
    pPlayer->SetActionIdle();
    pPlayer->SetForwardVel(0);
    pPlayer->SetYRotateVel(0);
    GetEngine()->ChangeState(EngineDeadState::Name, Engine::IMMEDIATE_INITIALISE);
}

void EngineRunning::Draw()
{
    if (m_pControlStyle)
    {
        // The style draws before the frame; the mouse style handles its click here, through the
        // back buffer, before the scene is drawn.
        m_pControlStyle->Draw();
    }
    EngineRunningBase::Draw();
}

void EngineRunning::DoCameraWork()
{
    SharedPtr<Camera> pCamera = GetCamera();
    if (!pCamera)
    {
        return;
    }
    // A second update in the frame: the view follows the player's move of
    // this frame.
    pCamera->Update();
    ViewThrough(pCamera.GetPtr());
}

void EngineRunning::DrawPlayer()
{
    if (!m_firstPerson)
    {
        // In first person the model is skipped, but the piece footprint is still drawn.
        EngineRunningBase::DrawPlayer();
    }
    GetPlayer()->DrawPieceFootprint();
}

void EngineRunning::DrawOverlays()
{
    m_score.Draw();
    m_pLevelTimer->Draw();
    GetEngine()->Fps();
}

void EngineRunning::ShowStats()
{
    TextWriter* pWriter = GetEngine()->GetTextWriter();
    char line[100];
    // The 100-byte buffer serves both lines, and snprintf cuts anything longer.
    std::snprintf(line, sizeof line, "Polygons: %d, drawn: %d", m_pLevel ? m_pLevel->GetNumberOfPolygons() : 0,
                  m_polygonCount);
    pWriter->ScrollPrint(line);
    Player* pPlayer = GetPlayer();
    if (Platform* pPlatform = pPlayer->GetPlatform())
    {
        std::snprintf(line, sizeof line, "ACTIVE PLATFORM: %d", pPlatform->GetId());
        pWriter->ScrollPrint(line);
    }
    else
    {
        pWriter->ScrollPrint("No active platform");
    }
    pWriter->ScrollPrint(pPlayer->IsFalling() ? "Player IS FALLING" : "Player is not falling");
}

// Game content's hooks

void EngineRunning::IncreaseScore(int points)
{
    m_score.Set(m_score.Get() + points);
}

void EngineRunning::IncreaseLevelTime(float seconds)
{
    m_pLevelTimer->IncreaseTime(seconds);
}

void EngineRunning::ArriveThroughPortal(const Orientation& arrival, int roomId)
{
    if (SharedPtr<Camera> pCamera = GetCamera())
    {
        // The camera takes the arrival orientation before SetPlayerRoom resets it.
        pCamera->SetOrientation(arrival);
    }
    SetPlayerRoom(roomId);
}

bool EngineRunning::IsPlayCounted() const
{
    Engine* pEngine = Engine::Instance();
    // The test is made only against the demo state, so play counts while paused or dead as well.
    return pEngine->GetCurrentState() != pEngine->GetEngineState(EngineStateDemo::Name);
}

void EngineRunning::MultPlayerSpeed(float factor)
{
    float old = m_currentRunSpeed;
    m_currentRunSpeed *= factor;
    Player* pPlayer = GetPlayer();
    // The speed changes only while the player moves at exactly the old run speed. Example: with a
    // run speed of 10 and a factor of 2, a player at 10 goes to 20, while one walking at 4 stays
    // at 4.
    if (pPlayer->GetForwardVel() == old)
    {
        pPlayer->SetForwardVel(m_currentRunSpeed);
    }
}

void EngineRunning::RestorePlayerSpeed()
{
    float old = m_currentRunSpeed;
    m_currentRunSpeed = m_runSpeed;
    Player* pPlayer = GetPlayer();
    if (pPlayer->GetForwardVel() == old)
    {
        // The same exact-match rule applies as in MultPlayerSpeed, so a player at the multiplied
        // speed goes back to the run speed.
        pPlayer->SetForwardVel(m_currentRunSpeed);
    }
}

void EngineRunning::SetPlayerRoom(int roomId)
{
    if (!m_pLevel)
    {
        return;
    }
    // The objects are fetched for the level and room before the room id changes. Out-of-play
    // objects get the level but no room entry call.
    Engine::GameObjectMap objects = GetEngine()->GetGameObjects(m_pLevel->GetId(), roomId);
    m_pLevel->SetRoomId(roomId);
    for (const auto& entry : objects)
    {
        GameObject* pObject = entry.second.GetPtr();
        pObject->SetLevel(m_pLevel);
        if (pObject->GetState() != OUT_OF_PLAY)
        {
            pObject->OnRoomEntry();
        }
    }
    if (SharedPtr<Camera> pCamera = GetCamera())
    {
        pCamera->Reset();
    }
}

void EngineRunning::ExtractPlayerFromWall()
{
    CharacterControl::ExtractCharacterFromWall(GetPlayer());
}

void EngineRunning::DrawHeart(int n)
{
    // Hearts are laid five to a row. Example: heart 7 gives a row of 2 and a column of 4, so its
    // quad is 11, 5, 13, 7.
    const float row = 2.0f * (n / 5);
    const float column = 2.0f * (n % 5);
    m_heartQuad.Draw(13 - row, column + 1, 15 - row, column + 3);
}

// The pad

template <class... Parameters, class... Arguments>
void EngineRunning::Route(void (ControlStyle::*pStyleOperation)(Parameters...),
                          void (Camera::*pCameraOperation)(Parameters...), Arguments... arguments)
{
    // One input goes to the style and then to the camera with the same arguments; either is
    // skipped when it is absent.
    if (m_pControlStyle)
    {
        (m_pControlStyle.GetPtr()->*pStyleOperation)(arguments...);
    }
    if (SharedPtr<Camera> pCamera = GetCamera())
    {
        (pCamera.GetPtr()->*pCameraOperation)(arguments...);
    }
}

void EngineRunning::Red(bool pressed)
{
    if (!pressed)
    {
        return;
    }
    // The style and the camera see the stick centred before the pause.
    JoyX(0);
    JoyY(0);
    GetEngine()->ChangeState(EnginePaused::Name, Engine::IMMEDIATE);
}

void EngineRunning::Blue(bool pressed) { Route(&ControlStyle::Blue, &Camera::Blue, pressed); }
void EngineRunning::Green(bool pressed) { Route(&ControlStyle::Green, &Camera::Green, pressed); }
void EngineRunning::YellowUp(bool pressed) { Route(&ControlStyle::YellowUp, &Camera::YellowUp, pressed); }
void EngineRunning::Z(bool pressed) { Route(&ControlStyle::Z, &Camera::Z, pressed); }
void EngineRunning::PlusUp(bool pressed) { Route(&ControlStyle::PlusUp, &Camera::PlusUp, pressed); }
void EngineRunning::PlusDown(bool pressed) { Route(&ControlStyle::PlusDown, &Camera::PlusDown, pressed); }
void EngineRunning::PlusLeft(bool pressed) { Route(&ControlStyle::PlusLeft, &Camera::PlusLeft, pressed); }
void EngineRunning::PlusRight(bool pressed) { Route(&ControlStyle::PlusRight, &Camera::PlusRight, pressed); }
void EngineRunning::JoyX(float x) { Route(&ControlStyle::JoyX, &Camera::JoyX, x); }
void EngineRunning::JoyY(float y) { Route(&ControlStyle::JoyY, &Camera::JoyY, y); }
// The mouse position and button reach the camera as well as the style.
void EngineRunning::MousePos(int x, int y) { Route(&ControlStyle::MousePos, &Camera::MousePos, x, y); }
void EngineRunning::MouseButton(bool down, bool ctrl, bool shift)
{
    Route(&ControlStyle::MouseButton, &Camera::MouseButton, down, ctrl, shift);
}

} // namespace Trevalder
