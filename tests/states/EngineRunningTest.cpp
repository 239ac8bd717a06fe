/*
 * Tests the running state of the engine through a shared fixture that supplies the engine, the
 * player, the game state and a save directory, and each fixture installs its own test level
 * server. Each test sets saved values or game-state keys, calls one of the state's entry points (a
 * new level, a new game, a pad operation, a speed change or a frame), then checks the player, the
 * camera, the control style, the timers and the files written. Most tests are table-driven: a
 * local Case struct pairs inputs with expected results, and each check streams the case's key so a
 * failure names its row. The pad tests swap in a style and a camera that append to one global log.
 * The crate tests use a factory that puts one takeable crate in every level, and a fixture in
 * which the player has already taken it.
 */
#include "states/EngineRunning.h"

#include "ai/CooperationGroup.h"
#include "ai/SingleNotifier.h"
#include "engine/FirstPersonCamera.h"
#include "engine/KeymapPrinter.h"
#include "engine/SimpleTargetCamera.h"
#include "engine/ThirdPersonCameraFixed.h"
#include "game/TakeableCrate.h"
#include "states/ControlStyleDirectionalKeys.h"
#include "states/ControlStyleJoystick.h"
#include "states/ControlStyleMouseCamera.h"
#include "states/ControlStyleMousePickBase.h"
#include "states/ControlStyleRotateKeys.h"
#include "states/EngineDeadState.h"
#include "states/EnginePaused.h"
#include "support/CharacterWorld.h"
#include "support/RecordingState.h"
#include "support/ReportCapture.h"
#include "support/RunningStateFixture.h"
#include "support/TestLevelFactory.h"
#include "world/PieceFootprint.h"
#include "world/SingleMoveMemorizer.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <typeinfo>
#include <vector>

using namespace Trevalder;

namespace
{

class RunningState : public RunningStateFixture
{
protected:
    // Every level the tests of this fixture load comes from a TestLevelFactory over meadow.comp,
    // installed through this member for the fixture's lifetime.
    LevelServerWith m_levels{new TestLevelFactory("meadow.comp")};
};

// True only for a non-null pointer whose dynamic type is Expected itself, so a subclass does not
// match. For example, a ControlStyleMousePickBase fails Exactly<ControlStyleRotateKeys>. The null
// check comes first because typeid of a dereferenced null pointer to a polymorphic type throws.
template <class Expected, class Base> bool Exactly(Base* p)
{
    return p && typeid(*p) == typeid(Expected);
}

TEST_F(RunningState, LoadsTheTimerAndTheFootprintAndInstallsTheKeysAndTheFollowCameraUnsaved)
{
    // Right after fixture setup, before any new game or level, these are the defaults: rotate
    // keys, the follow camera, not first person, no gs.cfg written, the footprint texture loaded
    // and a run speed of 12.
    EXPECT_TRUE(Exactly<ControlStyleRotateKeys>(m_pRunning->GetControlStyle()));
    EXPECT_TRUE(Exactly<ThirdPersonCamera2>(m_pRunning->GetCamera().GetPtr()));
    EXPECT_FALSE(m_pRunning->IsFirstPerson());
    EXPECT_EQ(m_pRunning->GetCamera()->GetPlayer(), m_pPlayer);
    EXPECT_FALSE(m_saves.Exists("gs.cfg"));
    EXPECT_NE(PieceFootprint::GetTexture(), nullptr);
    EXPECT_EQ(m_pRunning->GetCurrentRunSpeed(), 12.0f);

    struct Case
    {
        const char* file;
        const char* report;
    };
    // Each case points the powertimer config key at a file that is not a usable timer. Load must
    // return false, and only the last reported line is compared, so earlier lines may vary.
    for (const Case& c : {Case{"nothing.txt", "Bad timer file."}, Case{"player.txt", "Failed to load timer."}})
    {
        m_pEngine->SetConfigValue("powertimer", c.file);
        // Made inside the loop so each case starts with a fresh capture.
        ReportCapture capture;
        EXPECT_FALSE(m_pRunning->Load()) << c.file;
        ASSERT_FALSE(capture.Lines().empty());
        EXPECT_EQ(capture.Lines().back(), c.report);
    }
}

TEST_F(RunningState, TheLevelTimerGrowsWithTheSavedLevelUpToFiveTimes)
{
    struct Case
    {
        const char* saved;
        float seconds;
        int level;
    };
    // The expected time is 180 seconds per level step, capped at five times: level 0 gives 180, 1
    // gives 360, 3 gives 720, and 4 and above give 900. Negative numbers, words, values beyond int
    // such as 3000000000, "nan" and the int minimum all read as level 0, so 180.
    const std::vector<Case> cases = {
        {"0", 180, 0},   {"1", 360, 1},           {"3", 720, 3},
        {"4", 900, 4},   {"9", 900, 9},           {"2147483520", 900, 2147483520},
        // Anything but a level number is level 0.
        {"-2", 180, 0},  {"two", 180, 0},         {"3000000000", 180, 0},
        {"nan", 180, 0}, {"-2147483648", 180, 0},
    };
    for (const Case& c : cases)
    {
        // Saving the level before each OnNewLevel makes each case read its own saved value rather
        // than the level left by the previous case.
        SaveLevel(c.saved);
        m_pRunning->OnNewLevel();
        EXPECT_EQ(m_pRunning->GetLevelTimer()->GetPowerTime(), c.seconds) << c.saved;
        EXPECT_EQ(m_pRunning->GetLevelTimer()->GetRemainingTime(), c.seconds) << c.saved;
        ASSERT_NE(m_pRunning->GetLevel(), nullptr);
        EXPECT_EQ(m_pRunning->GetLevel()->GetId(), c.level) << c.saved;
    }
}

TEST_F(RunningState, APlayerBelowMinus80IsBackAtTheStartStandingStill)
{
    SaveLevel("0");
    m_pRunning->OnNewLevel();
    Level* pLevel = m_pRunning->GetLevel();
    pLevel->SetStartOrientation(MakeOrientation(3, 1, 4, 0, 90, 0));
    pLevel->SetRoomId(1);

    // A height of exactly -80 is not below the limit, so the player is left alone and keeps a
    // forward velocity of 5.
    Place(m_pPlayer, 10, -80.0f, 10);
    m_pPlayer->SetForwardVel(5);
    m_pRunning->PlayerFellOffWorldTest();
    EXPECT_EQ(m_pPlayer->GetHeight(), -80.0f);
    EXPECT_EQ(m_pPlayer->GetForwardVel(), 5.0f);

    // Just below the limit, the player is put back at the level's start orientation, with both
    // velocities zeroed and falling cleared, while the room id stays 1.
    Place(m_pPlayer, 10, -80.01f, 10);
    m_pPlayer->SetYRotateVel(30);
    m_pPlayer->SetFalling(true);
    m_pRunning->PlayerFellOffWorldTest();
    EXPECT_EQ(*m_pPlayer->GetOrientation(), MakeOrientation(3, 1, 4, 0, 90, 0));
    EXPECT_EQ(m_pPlayer->GetForwardVel(), 0.0f);
    EXPECT_EQ(m_pPlayer->GetYRotateVel(), 0.0f);
    EXPECT_FALSE(m_pPlayer->IsFalling());
    EXPECT_EQ(pLevel->GetRoomId(), 1);
}

TEST_F(RunningState, TheTimerRunningOutEndsTheGameInThatFrame)
{
    std::vector<std::string>& log = RecordingState::FreshLog();
    RecordingState::Register(EngineDeadState::Name, &log);
    m_pEngine->SetViewport(GlContext::WIDTH, GlContext::HEIGHT);
    SaveLevel("0");
    m_pRunning->OnNewLevel();
    m_pEngine->ChangeState(EngineRunning::Name, Engine::IMMEDIATE);
    // With 0.05 s of power and frames of 0.04 s, the first frame leaves 0.01 s and the second
    // reaches zero.
    m_pRunning->GetLevelTimer()->SetPowerTime(0.05f);
    m_pPlayer->SetForwardVel(3);

    // Each frame advances the clock, draws, then updates. The switch to the dead state must
    // already show after the Update of the frame in which the timer ran out.
    auto frame = [this]() {
        StepFrame(0.04f);
        m_pEngine->Draw();
        m_pEngine->Update();
    };
    frame();
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pRunning);
    EXPECT_GT(m_pRunning->GetLevelTimer()->Get(), 0.0f);
    // Cleared so that only the calls made during the second frame are compared.
    log.clear();
    frame();
    EXPECT_EQ(m_pRunning->GetLevelTimer()->Get(), 0.0f);
    EXPECT_EQ(m_pEngine->GetCurrentState(), m_pEngine->GetEngineState(EngineDeadState::Name));
    EXPECT_EQ(log, (std::vector<std::string>{"dead.SetActive(1)", "dead.Initialise"}));
    EXPECT_EQ(m_pPlayer->GetForwardVel(), 0.0f);
}

TEST_F(RunningState, ANewGameTakesTheControlStyleFromTheGameState)
{
    const KeymapPrinter::Mode KEYS = KeymapPrinter::KEYBOARD, STICK = KeymapPrinter::JOYSTICK;
    struct Case
    {
        const char* saved;
        bool joystick;
        // A pointer to one instantiation of Exactly, so each row names the exact type it expects.
        bool (*isStyle)(ControlStyle*);
        const char* savedAfter;
        KeymapPrinter::Mode keyHelpBefore, keyHelpAfter;
    };
    // Keyboard styles set the key help to KEYBOARD and the joystick style sets it to JOYSTICK. A
    // saved "joystick" with the joystick disabled falls back to rotate keys and rewrites the saved
    // name to "rkeys".
    const std::vector<Case> cases = {
        {"rkeys", false, &Exactly<ControlStyleRotateKeys, ControlStyle>, "rkeys", STICK, KEYS},
        {"dirkeys", false, &Exactly<ControlStyleDirectionalKeys, ControlStyle>, "dirkeys", STICK, KEYS},
        {"joystick", true, &Exactly<ControlStyleJoystick, ControlStyle>, "joystick", KEYS, STICK},
        {"joystick", false, &Exactly<ControlStyleRotateKeys, ControlStyle>, "rkeys", STICK, KEYS},
        // The mouse leaves the key help as it was.
        {"mouse", false, &Exactly<ControlStyleMousePickBase, ControlStyle>, "mouse", STICK, STICK},
        {"mouse", false, &Exactly<ControlStyleMousePickBase, ControlStyle>, "mouse", KEYS, KEYS},
        // An unknown name keeps the style in place.
        {"wasd", false, &Exactly<ControlStyleMouseCamera, ControlStyle>, "wasd", STICK, STICK},
    };
    KeymapPrinter* pKeyHelp = Singleton<KeymapPrinter>::Instance();
    for (const Case& c : cases)
    {
        // Each case starts from a mouse-camera style, so the unknown-name row can tell a kept
        // style from a new one. keyHelpBefore is set opposite to the expected mode wherever a
        // change is expected.
        m_pRunning->SetControlStyle(new ControlStyleMouseCamera);
        pKeyHelp->SetMode(c.keyHelpBefore);
        m_pEngine->SetJoystickEnabled(c.joystick);
        m_pGameState->Set("control_style", std::string(c.saved));
        m_pRunning->OnNewGame();
        EXPECT_TRUE(c.isStyle(m_pRunning->GetControlStyle())) << c.saved;
        EXPECT_EQ(m_pGameState->Get("control_style"), c.savedAfter) << c.saved;
        EXPECT_EQ(pKeyHelp->GetMode(), c.keyHelpAfter) << c.saved;
    }
}

TEST_F(RunningState, ANewGameTakesTheCameraFromTheGameStateButNeverABirdsEye)
{
    struct Case
    {
        const char* saved;
        bool (*isCamera)(Camera*);
        bool firstPerson;
    };
    // In every row the saved camera_style is left unchanged; only follow, vorn_cam and fixed
    // replace the camera.
    const std::vector<Case> cases = {
        {"follow", &Exactly<ThirdPersonCamera2, Camera>, false},
        {"vorn_cam", &Exactly<FirstPersonCamera, Camera>, true},
        {"fixed", &Exactly<ThirdPersonCameraFixed, Camera>, false},
        // Kept as they were: the camera in place and its first-person flag.
        {"birds_eye", &Exactly<SimpleTargetCamera, Camera>, true},
        {"zoom", &Exactly<SimpleTargetCamera, Camera>, true},
    };
    for (const Case& c : cases)
    {
        // Starting each case with the first-person flag on and a SimpleTargetCamera lets the last
        // two rows show that both are left untouched.
        m_pRunning->SetCameraStyle(CAMERA_FIRST_PERSON);
        m_pRunning->SetCameraStyle(new SimpleTargetCamera);
        m_pGameState->Set("camera_style", std::string(c.saved));
        m_pRunning->OnNewGame();
        Camera* pCamera = m_pRunning->GetCamera().GetPtr();
        EXPECT_TRUE(c.isCamera(pCamera)) << c.saved;
        // Whichever camera results, it must be attached to the player.
        EXPECT_EQ(pCamera->GetPlayer(), m_pPlayer) << c.saved;
        EXPECT_EQ(m_pRunning->IsFirstPerson(), c.firstPerson) << c.saved;
        EXPECT_EQ(m_pGameState->Get("camera_style"), c.saved) << c.saved;
    }
}

// Each choice is saved at once, the control style first: the game-state file
// is written (and echoed) twice.
TEST_F(RunningState, ANewGameSavesTheControlStyleThenTheCamera)
{
    // A saved joystick style while the joystick is disabled forces the fallback to rkeys, which is
    // the change that gets saved.
    m_pGameState->Set("control_style", std::string("joystick"));
    m_pGameState->Set("camera_style", std::string("fixed"));
    m_pEngine->SetJoystickEnabled(false);
    m_pPlayer->SetForwardVel(3);
    m_pPlayer->SetYRotateVel(20);
    // gtest's internal stdout capture collects the echo that each game-state write prints.
    testing::internal::CaptureStdout();
    m_pRunning->OnNewGame();
    std::string echoed = testing::internal::GetCapturedStdout();

    std::vector<std::string> saves;
    std::istringstream lines(echoed);
    // Only lines that start with "Config file: saving: " count. A camera_style line opens a new
    // entry, and camera_style and control_style lines append the text after the 21-character
    // prefix. For example, "...saving: camera_style fixed" followed by "...saving: control_style
    // rkeys" builds "save camera_style fixed control_style rkeys", one entry per file write.
    for (std::string line; std::getline(lines, line);)
    {
        // rfind with a start position of 0 is a starts-with test.
        if (line.rfind("Config file: saving: ", 0) == 0)
        {
            if (line.find("camera_style") != std::string::npos)
            {
                saves.push_back("save");
            }
            if (line.find("control_style") != std::string::npos || line.find("camera_style") != std::string::npos)
            {
                saves.back() += " " + line.substr(21);
            }
        }
    }
    EXPECT_EQ(saves, (std::vector<std::string>{"save camera_style fixed control_style rkeys",
                                               "save camera_style fixed control_style rkeys"}));
    // The file on disk holds the rewritten style, not the saved "joystick".
    EXPECT_EQ(m_saves.Read("gs.cfg").find("control_style rkeys") != std::string::npos, true);
    // A choice stops the player.
    EXPECT_EQ(m_pPlayer->GetForwardVel(), 0.0f);
    EXPECT_EQ(m_pPlayer->GetYRotateVel(), 0.0f);
}

// A style and a camera that log the pad operations they are given.
std::vector<std::string> g_log;
std::string Entry(const std::string& who, const std::string& operation, float value)
{
    std::ostringstream os;
    os << who << "." << operation << "(" << value << ")";
    return os.str();
}

// Each TREVALDER_PAD_* list macro is handed the logging macro, which generates one override per
// pad button and per axis that logs under "style".
class LoggingStyle : public ControlStyle
{
public:
// Only the button name is used, stringised by #Button; the FUNCTION and number arguments are
// ignored.
#define TREVALDER_LOG_BUTTON(Button, FUNCTION, number) \
    void Button(bool p) override { g_log.push_back(Entry("style", #Button, p)); }
#define TREVALDER_LOG_AXIS(Axis) \
    void Axis(float v) override { g_log.push_back(Entry("style", #Axis, v)); }
    TREVALDER_PAD_BUTTONS(TREVALDER_LOG_BUTTON)
    TREVALDER_PAD_AXES(TREVALDER_LOG_AXIS)
    void MousePos(int x, int y) override { g_log.push_back(Entry("style", "MousePos", x * 10 + y)); }
    // Packs the three flags as decimal digits, so (true, false, true) logs 101.
    void MouseButton(bool d, bool c, bool s) override { g_log.push_back(Entry("style", "MouseButton", d * 100 + c * 10 + s)); }
};

// Same as LoggingStyle, but logs under "camera". The macros are undefined and redefined so that
// the same list macros produce camera entries, then undefined again so they do not leak past this
// class.
class LoggingCamera : public Camera
{
public:
    void Draw() override {}
    void DrawRotation() override {}
#undef TREVALDER_LOG_BUTTON
#undef TREVALDER_LOG_AXIS
#define TREVALDER_LOG_BUTTON(Button, FUNCTION, number) \
    void Button(bool p) override { g_log.push_back(Entry("camera", #Button, p)); }
#define TREVALDER_LOG_AXIS(Axis) \
    void Axis(float v) override { g_log.push_back(Entry("camera", #Axis, v)); }
    TREVALDER_PAD_BUTTONS(TREVALDER_LOG_BUTTON)
    TREVALDER_PAD_AXES(TREVALDER_LOG_AXIS)
#undef TREVALDER_LOG_BUTTON
#undef TREVALDER_LOG_AXIS
    void MousePos(int x, int y) override { g_log.push_back(Entry("camera", "MousePos", x * 10 + y)); }
    void MouseButton(bool d, bool c, bool s) override { g_log.push_back(Entry("camera", "MouseButton", d * 100 + c * 10 + s)); }
};

class RunningStatePad : public RunningState
{
protected:
    void SetUp() override
    {
        RunningState::SetUp();
        // A skipped base setup leaves nothing to configure, so this returns before touching
        // m_pRunning.
        if (IsSkipped())
        {
            return;
        }
        // Both doubles are installed before the level loads and the state becomes current. The log
        // is cleared last so that calls made during setup are not counted.
        m_pRunning->SetControlStyle(new LoggingStyle);
        m_pRunning->SetCameraStyle(new LoggingCamera);
        SaveLevel("0");
        m_pRunning->OnNewLevel();
        m_pEngine->ChangeState(EngineRunning::Name, Engine::IMMEDIATE);
        g_log.clear();
    }
};

// Each operation must reach the style first and the camera second, once each, with its value
// unchanged.
TEST_F(RunningStatePad, TheStyleGetsEachOperationBeforeTheCamera)
{
    struct Case
    {
        std::function<void(EngineRunning*)> call;
        std::string style;
    };
    const std::vector<Case> cases = {
        {[](EngineRunning* p) { p->Blue(true); }, "Blue(1)"},
        {[](EngineRunning* p) { p->Green(false); }, "Green(0)"},
        {[](EngineRunning* p) { p->YellowUp(true); }, "YellowUp(1)"},
        {[](EngineRunning* p) { p->Z(true); }, "Z(1)"},
        {[](EngineRunning* p) { p->PlusUp(true); }, "PlusUp(1)"},
        {[](EngineRunning* p) { p->PlusDown(false); }, "PlusDown(0)"},
        {[](EngineRunning* p) { p->PlusLeft(true); }, "PlusLeft(1)"},
        {[](EngineRunning* p) { p->PlusRight(true); }, "PlusRight(1)"},
        {[](EngineRunning* p) { p->JoyX(0.5f); }, "JoyX(0.5)"},
        {[](EngineRunning* p) { p->JoyY(-0.25f); }, "JoyY(-0.25)"},
        {[](EngineRunning* p) { p->MousePos(3, 4); }, "MousePos(34)"},
        {[](EngineRunning* p) { p->MouseButton(true, false, true); }, "MouseButton(101)"},
    };
    for (const Case& c : cases)
    {
        g_log.clear();
        c.call(m_pRunning);
        EXPECT_EQ(g_log, (std::vector<std::string>{"style." + c.style, "camera." + c.style}));
    }
    g_log.clear();
    // These three Yellow directions must reach neither the style nor the camera.
    m_pRunning->YellowDown(true);
    m_pRunning->YellowLeft(true);
    m_pRunning->YellowRight(true);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(RunningStatePad, TheStartButtonPausesOnItsPressWithTheStickCentred)
{
    // Red is called on the engine, not the state. A release does nothing: no log entries and no
    // change of state.
    m_pEngine->Red(false);
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pRunning);

    // A press first centres the stick by sending JoyX(0) and JoyY(0) to the style then the camera,
    // and only then pauses.
    m_pEngine->Red(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"style.JoyX(0)", "camera.JoyX(0)", "style.JoyY(0)", "camera.JoyY(0)"}));
    EXPECT_EQ(m_pEngine->GetCurrentState(), m_pEngine->GetEngineState(EnginePaused::Name));
}

// An object of a room that counts its entries.
class Visitor : public GameObject
{
public:
    // Counts how many times the state enters this object's room; the test expects 1 for an object
    // in play and 0 for one out of play.
    void OnRoomEntry() override { ++entries; }
    void Draw() override {}
    // A default-constructed sphere is enough for these tests; it is never sized.
    const BoundingSphere* GetBoundingSphere() const override { return &m_sphere; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "visitor"; }
    int entries = 0;

private:
    BoundingSphere m_sphere;
};

TEST_F(RunningState, ANewLevelStartsThePlayerAfresh)
{
    SaveLevel("2");
    Level* pLevel = m_levels.Server()->GetLevel(2);
    pLevel->SetStartOrientation(MakeOrientation(5, 0, -5, 0, 270, 0));
    SharedPtr<Visitor> pInPlay(new Visitor), pOutOfPlay(new Visitor);
    pInPlay->SetId(201);
    pOutOfPlay->SetId(202);
    pOutOfPlay->SetState(OUT_OF_PLAY);
    m_pEngine->HoldGameObject(2, 0, pInPlay);
    m_pEngine->HoldGameObject(2, 0, pOutOfPlay);

    Place(m_pPlayer, 1, 2, 3, 45);
    m_pPlayer->SetForwardVel(4);
    m_pPlayer->SetForwardAccel(1);
    m_pPlayer->SetYRotateVel(200);
    // One remembered move is added before the new level, so its clearing is visible.
    Singleton<SingleMoveMemorizer>::Instance()->AddMove(MemMove(101, Orientation(), Orientation()));
    // Reset by the new level to 540, which is 180 × (2 + 1) for level 2.
    m_pRunning->GetLevelTimer()->SetPowerTime(10);
    m_pRunning->OnNewLevel();

    EXPECT_EQ(m_pRunning->GetLevel(), pLevel);
    EXPECT_EQ(m_pPlayer->GetLevel(), pLevel);
    EXPECT_EQ(pLevel->GetRoomId(), 0);
    EXPECT_EQ(*m_pPlayer->GetOrientation(), MakeOrientation(5, 0, -5, 0, 270, 0));
    EXPECT_EQ(m_pPlayer->GetForwardVel(), 0.0f);
    EXPECT_EQ(m_pPlayer->GetForwardAccel(), 0.0f);
    EXPECT_EQ(m_pPlayer->GetYRotateVel(), 0.0f);
    // The room's objects in play were entered.
    EXPECT_EQ(pInPlay->entries, 1);
    EXPECT_EQ(pOutOfPlay->entries, 0);
    EXPECT_EQ(pOutOfPlay->GetLevel(), pLevel);

    SharedPtr<Camera> pCamera = m_pRunning->GetCamera();
    EXPECT_EQ(pCamera->GetPlayer(), m_pPlayer);
    EXPECT_EQ(Singleton<SingleMoveMemorizer>::Instance()->Size(), 0);
    ASSERT_NE(CooperationGroup::Of(m_pPlayer), nullptr);
    // After a new level, the player is the only member of its cooperation group.
    EXPECT_EQ(CooperationGroup::Of(m_pPlayer)->GetMembers(), (std::vector<PieceMover*>{m_pPlayer}));
    EXPECT_EQ(EngineRunningVisGraph::GetVisibilityGraph()->GetLevel(), pLevel);
    EXPECT_EQ(m_pRunning->GetLevelTimer()->GetPowerTime(), 540.0f);
}

TEST_F(RunningState, TheSpeedPowerUpChangesARunningPlayersSpeedAtOnce)
{
    // 12 is the default run speed, so the player counts as running and takes the new speed at
    // once: 12 × 2 = 24.
    m_pPlayer->SetForwardVel(12);
    m_pRunning->MultPlayerSpeed(2);
    EXPECT_EQ(m_pRunning->GetCurrentRunSpeed(), 24.0f);
    EXPECT_EQ(m_pPlayer->GetForwardVel(), 24.0f);
    m_pRunning->RestorePlayerSpeed();
    EXPECT_EQ(m_pRunning->GetCurrentRunSpeed(), 12.0f);
    EXPECT_EQ(m_pPlayer->GetForwardVel(), 12.0f);

    // A walking player keeps walking.
    m_pPlayer->SetForwardVel(4);
    m_pRunning->MultPlayerSpeed(2);
    EXPECT_EQ(m_pRunning->GetCurrentRunSpeed(), 24.0f);
    EXPECT_EQ(m_pPlayer->GetForwardVel(), 4.0f);
    m_pRunning->RestorePlayerSpeed();
    EXPECT_EQ(m_pPlayer->GetForwardVel(), 4.0f);
}

// Levels of the meadow with one crate of our data, 2 x 2 x 2, resting at
// (4, 0, 4).
class CrateMeadowFactory : public TestLevelFactory
{
public:
    CrateMeadowFactory() : TestLevelFactory("meadow.comp") {}
    // Builds the usual meadow level and adds a crate with id levelId × 1000 + 101, so level 0
    // holds crate 101 and level 1 holds crate 1101. Its current and start orientations are both
    // PLACE, so any reset returns it there.
    SharedPtr<Level> Create(int levelId) override
    {
        SharedPtr<Level> pLevel = TestLevelFactory::Create(levelId);
        SharedPtr<TakeableCrate> pCrate(new TakeableCrate);
        pCrate->SetId(levelId * 1000 + 101);
        pCrate->SetLevel(pLevel.GetPtr());
        pCrate->SetSolid(SolidComponent::LoadSolid("crate.comp"));
        pCrate->SetOrientation(PLACE);
        pCrate->SetStartOrientation(PLACE);
        pLevel->AddGameObject(pCrate);
        return pLevel;
    }
    static inline const Orientation PLACE = MakeOrientation(4, 0, 4, 0, 0, 0);
};

// Derives from RunningStateFixture rather than RunningState, so the crate factory is the only
// level server installed.
class RunningStateCrate : public RunningStateFixture
{
protected:
    void SetUp() override
    {
        RunningStateFixture::SetUp();
        if (IsSkipped())
        {
            return;
        }
        SaveLevel("0");
        m_pRunning->OnNewLevel();
        // The dynamic_cast checks that id 101 really is the factory's crate.
        m_pCrate = dynamic_cast<TakeableCrate*>(m_pEngine->GetGameObject(101).GetPtr());
        ASSERT_NE(m_pCrate, nullptr);
        // The node count with the crate resting is stored, so tests can compare the rebuilt graph
        // against it.
        m_nodesWithCrate = Graph()->GetNumNodes();
        ASSERT_TRUE(m_pPlayer->ActionTakePiece(m_pCrate));
        // The take is reported through the notifier, and setup then requires the graph to have
        // lost nodes, which shows the take reached it.
        Singleton<SingleNotifier>::Instance()->NotifyPieceTaken(m_pCrate, m_pPlayer);
        ASSERT_LT(Graph()->GetNumNodes(), m_nodesWithCrate);
    }
    static SharedPtr<VisibilityGraph> Graph() { return EngineRunningVisGraph::GetVisibilityGraph(); }

    LevelServerWith m_levels{new CrateMeadowFactory};
    // Borrowed from the engine's shared pointer; the fixture never deletes it.
    TakeableCrate* m_pCrate = 0;
    int m_nodesWithCrate = 0;
};

TEST_F(RunningStateCrate, ARestartSetsACarriedCrateDownWhereItWasTakenBeforeTheGraphIsBuilt)
{
    // Restarting the same level must set the crate back down at PLACE, in state UNKNOWN, before
    // the graph is rebuilt, so the node count matches the count taken with the crate resting.
    m_pRunning->OnNewLevel();
    EXPECT_FALSE(m_pPlayer->IsCarryingPiece());
    EXPECT_EQ(m_pCrate->GetState(), UNKNOWN);
    EXPECT_EQ(*m_pCrate->GetOrientation(), CrateMeadowFactory::PLACE);
    EXPECT_EQ(Graph()->GetNumNodes(), m_nodesWithCrate);
    // Takeable again, and drawn.
    EXPECT_NE(m_pCrate->GetCollisionVol(), nullptr);
    EXPECT_TRUE(m_pPlayer->ActionTakePiece(m_pCrate));
}

TEST_F(RunningStateCrate, ACrateCarriedIntoTheNextLevelIsLetGoOfUntouched)
{
    // The next level replaces this one and every object in it; the crate
    // lives on only in the carrier's hands.
    SaveLevel("1");
    m_pRunning->OnNewLevel();
    EXPECT_FALSE(m_pPlayer->IsCarryingPiece());
    EXPECT_EQ(m_pRunning->GetLevel()->GetId(), 1);
    // 1101 is level 1's own crate, built fresh by the factory.
    EXPECT_NE(m_pEngine->GetGameObject(1101), nullptr);
}

} // namespace
