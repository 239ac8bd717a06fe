/*
 * Checks the engine's core services. These are the state registry and state switching (immediate,
 * initialising, fading, push and pop), the frame clock with its clamp and freeze, letterboxing,
 * the fps text and the fade colour. The colour stack, pad and stick forwarding, level completion
 * and the reset of process state are checked too. Most tests use the fixture's recording states
 * test_a, test_b and test_c, which log each call into Log(). Enter makes a state current, and
 * Frame sets the time and then runs a draw and an update. ProbeState and RecordingSoundPlayer read
 * back what the engine set up or asked for.
 */
#include "engine/Engine.h"
#include "engine/ConfigHack.h"
#include "engine/EngineState.h"
#include "engine/SoundPlayer.h"
#include "foundation/ProcessState.h"
#include "scene/TextWriter.h"
#include "support/EngineFixture.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"
#include "world/GameObject.h"
#include "world/Message.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{
typedef std::vector<std::string> Calls;

class EngineSwitchTest : public EngineFixture
{
};

TEST_F(EngineSwitchTest, RegistryFindsStatesByNameAndReplacesAName)
{
    // m_pA is the fixture's test_a; registering a new state under the same name replaces it in the
    // registry.
    EXPECT_EQ(m_pEngine->GetEngineState("test_a").GetPtr(), m_pA);
    EXPECT_FALSE(m_pEngine->GetEngineState("no_such_state"));
    RecordingState* pNew = RecordingState::Register("test_a", &Log());
    EXPECT_EQ(m_pEngine->GetEngineState("test_a").GetPtr(), pNew);
}

TEST_F(EngineSwitchTest, ImmediateSwitchesActivateAndOnlyTheInitialisingOneInitialises)
{
    // IMMEDIATE only activates; IMMEDIATE_INITIALISE also deactivates the old state, then
    // activates and initialises the new one in that order.
    m_pEngine->ChangeState("test_a", Engine::IMMEDIATE);
    EXPECT_EQ(Log(), Calls({"test_a.SetActive(1)"}));
    Log().clear();
    m_pEngine->ChangeState("test_b", Engine::IMMEDIATE_INITIALISE);
    EXPECT_EQ(Log(), Calls({"test_a.SetActive(0)", "test_b.SetActive(1)", "test_b.Initialise"}));
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pB);

    Log().clear();
    // Switching to the state already current logs nothing, and a fade to it does not start.
    m_pEngine->ChangeState("test_b", Engine::IMMEDIATE_INITIALISE);
    m_pEngine->ChangeState("test_b", Engine::FADE);
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(m_pEngine->IsFading());
}

TEST_F(EngineSwitchTest, NestedSwitchInsideActivationInitialisesTheStateFinallyCurrent)
{
    Enter("test_a");
    // Activating test_b switches on to test_c, so Initialise runs only for test_c, the state
    // current once the nested switch returns; test_b never initialises.
    m_pB->OnActivate([this]() { m_pEngine->ChangeState("test_c", Engine::IMMEDIATE); });
    m_pEngine->ChangeState("test_b", Engine::IMMEDIATE_INITIALISE);
    EXPECT_EQ(Log(), Calls({"test_a.SetActive(0)", "test_b.SetActive(1)", "test_b.SetActive(0)",
                            "test_c.SetActive(1)", "test_c.Initialise"}));
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pC);
}

TEST_F(EngineSwitchTest, UnknownNameIsReportedAndLeavesTheCurrentState)
{
    Enter("test_a");
    ReportCapture reports;
    // Both switch kinds to an unknown name report it, start no fade, keep test_a current and call
    // no state.
    m_pEngine->ChangeState("no_such_state", Engine::IMMEDIATE);
    m_pEngine->ChangeState("no_such_state", Engine::FADE);
    EXPECT_TRUE(reports.Has("No engine state named no_such_state"));
    EXPECT_FALSE(m_pEngine->IsFading());
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pA);
    EXPECT_TRUE(Log().empty());
}

TEST_F(EngineSwitchTest, FadeSwitchesInTheDrawOfItsFiftiethFrameWithoutInitialising)
{
    Enter("test_a");
    Frame(1.0);
    // The fade darkens by 0.02 a step of 0.04 s (see the fade colour test), so 50 steps take the
    // level from 1 to 0. The switch happens in the 50th frame's draw and calls no Initialise.
    m_pEngine->ChangeState("test_b", Engine::FADE);
    m_pEngine->ChangeState("test_c", Engine::FADE); // dropped: the first fade wins
    EXPECT_TRUE(m_pEngine->IsFading());
    double t = 1.0;
    for (int frame = 1; frame < 50; frame++)
    {
        t += 0.04;
        Frame(t);
    }
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pA);
    Log().clear();
    t += 0.04;
    // Sets the time and draws directly instead of calling Frame, so no Update follows the switch
    // and the log holds only the draw calls.
    m_pEngine->SetElapsedTime(t);
    m_pEngine->Draw();
    EXPECT_EQ(Log(), Calls({"test_a.SetActive(0)", "test_b.SetActive(1)", "test_b.Draw",
                            "test_b.DrawOverlays"}));
    EXPECT_FALSE(m_pEngine->IsFading());
}

TEST_F(EngineSwitchTest, FadeDropsPadAndLevelCompletionButNotKeysOrMouse)
{
    Enter("test_a");
    RecordingState::Register("level_comp", &Log());
    m_pEngine->ChangeState("test_b", Engine::FADE);
    Log().clear();
    // During a fade, pad buttons, the stick and level completion are dropped; keys and mouse still
    // reach test_a, and the mouse buttons (true, false, true) log as "101".
    m_pEngine->Red(true);
    m_pEngine->PlusLeft(true);
    m_pEngine->JoyX(0.5f);
    m_pEngine->LevelCompleted();
    m_pEngine->OnKey('q', true);
    m_pEngine->MousePos(3, 4);
    m_pEngine->MouseButton(true, false, true);
    EXPECT_EQ(Log(), Calls({"test_a.OnKey(q,1)", "test_a.MousePos(3,4)", "test_a.MouseButton(101)"}));
    EXPECT_FALSE(m_pEngine->IsLevelCompleted());
}

TEST_F(EngineSwitchTest, ImmediateSwitchDuringAFadeSwitchesAtOnceAndEndsTheFade)
{
    Enter("test_a");
    Frame(1.0);
    m_pEngine->ChangeState("test_b", Engine::FADE);
    m_pEngine->ChangeState("test_c", Engine::IMMEDIATE);
    EXPECT_FALSE(m_pEngine->IsFading());
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pC);
    // Sixty more frames, more than the 50 the dropped fade needed, and test_c is still current.
    for (int frame = 1; frame <= 60; frame++)
    {
        Frame(1.0 + frame * 0.04);
    }
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pC);
    m_pEngine->Red(true); // the pad works again
    EXPECT_EQ(Log().back(), "test_c.Red(1)");
}

TEST_F(EngineSwitchTest, LoadEngineStatesStopsAtTheFirstStateThatFails)
{
    // Named to come first in the registry, ahead of the game's own states.
    RecordingState* p1 = RecordingState::Register("0load_1", &Log());
    RecordingState* p2 = RecordingState::Register("0load_2", &Log());
    RecordingState::Register("0load_3", &Log());
    // test_b fails to load, so 0load_3 is never asked to load.
    p2->SetLoadResult(false);
    EXPECT_FALSE(m_pEngine->LoadEngineStates());
    EXPECT_EQ(Log(), Calls({"0load_1.Load", "0load_2.Load"}));
    (void)p1;
}

TEST_F(EngineSwitchTest, PushAndPopStateReturnToThePushedState)
{
    Enter("test_a");
    // Push switches with initialisation; Pop returns to test_a and initialises it again.
    m_pEngine->PushState("test_b");
    m_pEngine->PopState();
    EXPECT_EQ(Log(), Calls({"test_a.SetActive(0)", "test_b.SetActive(1)", "test_b.Initialise",
                            "test_b.SetActive(0)", "test_a.SetActive(1)", "test_a.Initialise"}));
}

class EngineFrameTest : public EngineFixture
{
};

TEST_F(EngineFrameTest, StepIsClampedAndNeverNegative)
{
    // The first call sets the base time. The jump to 10 s is clamped to a step of 0.04. The next
    // 0.01 s passes unclamped. Going back to 9 s gives a step of 0 while the elapsed time still
    // becomes 9.
    m_pEngine->SetElapsedTime(0);
    m_pEngine->SetElapsedTime(10.0);
    EXPECT_FLOAT_EQ(m_pEngine->GetDeltaTime(), 0.04f);
    m_pEngine->SetElapsedTime(10.01);
    EXPECT_NEAR(m_pEngine->GetDeltaTime(), 0.01f, 1e-6);
    m_pEngine->SetElapsedTime(9.0);
    EXPECT_EQ(m_pEngine->GetDeltaTime(), 0.0f);
    EXPECT_EQ(m_pEngine->GetElapsedTime(), 9.0);
}

TEST_F(EngineFrameTest, ConfiguredMaximumStepReplacesTheStartValue)
{
    // max_delta_t from the configuration replaces the starting clamp of 0.04.
    m_dir.Write("game.cfg", "1\nmax_delta_t 0.03333\n");
    ASSERT_TRUE(m_pEngine->LoadConfigFile("game.cfg"));
    m_pEngine->SetElapsedTime(0);
    m_pEngine->SetElapsedTime(10.0);
    EXPECT_FLOAT_EQ(m_pEngine->GetDeltaTime(), 0.03333f);
}

TEST_F(EngineFrameTest, UnfreezingGoesBackToTheFreezeTimeWithAZeroStep)
{
    // Frozen at 5 s and moved to 7 s; unfreezing puts the clock back to 5 with a zero step.
    m_pEngine->SetElapsedTime(5.0);
    m_pEngine->Freeze(true);
    EXPECT_TRUE(m_pEngine->IsFrozen());
    m_pEngine->SetElapsedTime(7.0);
    m_pEngine->Freeze(false);
    EXPECT_FALSE(m_pEngine->IsFrozen());
    EXPECT_EQ(m_pEngine->GetElapsedTime(), 5.0);
    EXPECT_EQ(m_pEngine->GetDeltaTime(), 0.0f);
}

TEST_F(EngineFrameTest, FrameDrawsBeforeItUpdates)
{
    Enter("test_a");
    Frame(1.0);
    // Frame runs Draw, which draws the state and then its overlays, before Update.
    EXPECT_EQ(Log(), Calls({"test_a.Draw", "test_a.DrawOverlays", "test_a.Update"}));
}

TEST_F(EngineFrameTest, ViewportKeepsAHeightOfAtLeastOne)
{
    // A height of 0 is stored as 1.
    m_pEngine->SetViewport(640, 0);
    EXPECT_EQ(m_pEngine->GetWindowX(), 640);
    EXPECT_EQ(m_pEngine->GetWindowY(), 1);
}

// Reads back, while it draws, what the engine set up for it.
class ProbeState : public EngineState
{
public:
    void Draw() override
    {
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetFloatv(GL_CURRENT_COLOR, colour);
        // Read inside Draw, so the values are those the engine set for the state, not those left
        // after the frame.
        aspect = ProjectionAspect();
    }
    // The width-to-height ratio of the current perspective projection.
    static float ProjectionAspect()
    {
        GLfloat m[16];
        glGetFloatv(GL_PROJECTION_MATRIX, m);
        // A perspective matrix has m[0] = f / aspect and m[5] = f, so m[5] / m[0] gives the
        // aspect.
        return m[5] / m[0];
    }
    GLint viewport[4] = {0, 0, 0, 0};
    GLfloat colour[4] = {0, 0, 0, 0};
    float aspect = 0;
};

TEST_F(EngineFrameTest, LetterboxNarrowsTheViewToABandForOneFrame)
{
    REQUIRE_GL();
    ProbeState* pProbe = new ProbeState;
    m_pEngine->RegisterEngineState("test_probe", pProbe);
    m_pEngine->ChangeState("test_probe", Engine::IMMEDIATE);
    m_pEngine->SetViewport(640, 480);
    // At 640x480, the letterbox band starts 60 up and is 360 tall, leaving 60 above and below.
    // After the draw, the full 480-high view and the 640/480 = 1.5 aspect are back, and turning
    // letterbox off gives the full height during the draw.
    m_pEngine->SetLetterbox(true);
    m_pEngine->Draw();
    EXPECT_EQ(pProbe->viewport[1], 60);
    EXPECT_EQ(pProbe->viewport[3], 360);
    EXPECT_NEAR(pProbe->aspect, 1.8f, 1e-4);
    GLint after[4];
    glGetIntegerv(GL_VIEWPORT, after);
    EXPECT_EQ(after[1], 0);
    EXPECT_EQ(after[3], 480);
    EXPECT_NEAR(ProbeState::ProjectionAspect(), 1.5f, 1e-4);
    m_pEngine->SetLetterbox(false);
    m_pEngine->Draw();
    EXPECT_EQ(pProbe->viewport[3], 480);
}

// The frame rate is the number of frames counted in the last whole second
// of engine time: 0 until one has passed.
TEST_F(EngineFrameTest, FpsCountsTheFramesOfTheLastWholeSecond)
{
    Enter("test_a");
    // A reference to the writer's list, so each Fps call's output is seen without fetching it
    // again.
    const auto& shown = m_pEngine->GetTextWriter()->GetScrollingItems();
    // Three frames before one second has passed all show 0; at 1.1 s those three are counted.
    for (double t : {0.1, 0.5, 0.9})
    {
        m_pEngine->SetElapsedTime(t);
        m_pEngine->Fps();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), "fps: 0") << t;
    }
    m_pEngine->SetElapsedTime(1.1);
    m_pEngine->Fps();
    EXPECT_EQ(shown.back(), "fps: 3");
    EXPECT_EQ(shown.size(), 1u); // the state's scroll text was cleared first
}

TEST_F(EngineFrameTest, FadeDarkensTheColourUnderEverythingDrawn)
{
    REQUIRE_GL();
    ProbeState* pProbe = new ProbeState;
    m_pEngine->RegisterEngineState("test_probe", pProbe);
    m_pEngine->ChangeState("test_probe", Engine::IMMEDIATE);
    // The fade starts at 1.0 s from the probe state; drawing at 1.04 s gives red 0.98 while alpha
    // stays 1.
    m_pEngine->SetElapsedTime(1.0);
    m_pEngine->ChangeState("test_a", Engine::FADE);
    m_pEngine->SetElapsedTime(1.04); // one step of 0.04: the level falls by 0.02
    m_pEngine->Draw();
    EXPECT_NEAR(pProbe->colour[0], 0.98f, 1e-5);
    EXPECT_NEAR(pProbe->colour[3], 1.0f, 1e-5);
}

TEST_F(EngineFrameTest, ColourStackMultipliesAndRestores)
{
    REQUIRE_GL();
    GLfloat c[4];
    // PushColour multiplies onto the current colour: red 0.5, then 0.5 × 0.5 = 0.25, with green 1
    // × 0.5 and alpha 1 × 0.5. PushAbsColour sets its values outright. Two pops return to the
    // first push, and the last pop returns to white.
    m_pEngine->PushColour(0.5f, 0.5f, 0.5f, 1);
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_NEAR(c[0], 0.5f, 1e-6);
    m_pEngine->PushColour(0.5f, 1, 1, 0.5f);
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_NEAR(c[0], 0.25f, 1e-6);
    EXPECT_NEAR(c[1], 0.5f, 1e-6);
    EXPECT_NEAR(c[3], 0.5f, 1e-6);
    m_pEngine->PushAbsColour(0.1f, 0.2f, 0.3f, 0.4f);
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_NEAR(c[2], 0.3f, 1e-6);
    m_pEngine->PopColour();
    m_pEngine->PopColour();
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_NEAR(c[0], 0.5f, 1e-6);
    EXPECT_NEAR(c[3], 1.0f, 1e-6);
    m_pEngine->PopColour();
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_NEAR(c[0], 1.0f, 1e-6);
    EXPECT_NEAR(c[1], 1.0f, 1e-6);
}

class EnginePadTest : public EngineFixture
{
};

TEST_F(EnginePadTest, EachButtonReachesTheCurrentState)
{
    Enter("test_a");
    m_pEngine->Red(true);
    m_pEngine->Blue(false);
    m_pEngine->Green(true);
    m_pEngine->YellowUp(true);
    m_pEngine->YellowDown(true);
    m_pEngine->YellowLeft(true);
    m_pEngine->YellowRight(true);
    m_pEngine->Z(true);
    m_pEngine->PlusUp(true);
    m_pEngine->PlusDown(true);
    EXPECT_EQ(Log(), Calls({"test_a.Red(1)", "test_a.Blue(0)", "test_a.Green(1)", "test_a.YellowUp(1)",
                            "test_a.YellowDown(1)", "test_a.YellowLeft(1)", "test_a.YellowRight(1)",
                            "test_a.Z(1)", "test_a.PlusUp(1)", "test_a.PlusDown(1)"}));
}

TEST_F(EnginePadTest, PlusLeftAndRightPassOnlyChanges)
{
    Enter("test_a");
    // The repeated true is dropped, and the first PlusRight(false) matches the starting value, so
    // four of the six calls pass.
    m_pEngine->PlusLeft(true);
    m_pEngine->PlusLeft(true);
    m_pEngine->PlusLeft(false);
    m_pEngine->PlusLeft(true);
    m_pEngine->PlusRight(false); // the remembered value starts false
    m_pEngine->PlusRight(true);
    EXPECT_EQ(Log(), Calls({"test_a.PlusLeft(1)", "test_a.PlusLeft(0)", "test_a.PlusLeft(1)",
                            "test_a.PlusRight(1)"}));
}

TEST_F(EnginePadTest, StickValuesInsideTheDeadZoneBecomeZero)
{
    // With a zone of 0.2, the values 0.19 and -0.1 become 0, while -0.2 on the edge passes
    // unchanged.
    m_dir.Write("game.cfg", "1\njoystick_zero_zone 0.2\n");
    ASSERT_TRUE(m_pEngine->LoadConfigFile("game.cfg"));
    Enter("test_a");
    m_pEngine->JoyX(0.19f);
    m_pEngine->JoyX(-0.2f);
    m_pEngine->JoyY(0.5f);
    m_pEngine->JoyY(-0.1f);
    EXPECT_EQ(Log(), Calls({"test_a.JoyX(0)", "test_a.JoyX(-0.2)", "test_a.JoyY(0.5)", "test_a.JoyY(0)"}));
}

// A silent player that remembers what it was asked to play.
class RecordingSoundPlayer : public SoundPlayer
{
public:
    bool PlayWav(const std::string& path, float volume) override
    {
        // std::to_string prints six decimals, so volume 1 logs as "1.000000".
        calls.push_back("wav " + path + " " + std::to_string(volume));
        return true;
    }
    bool PlaySong(const std::string& path) override
    {
        calls.push_back("song " + path);
        return true;
    }
    std::vector<std::string> calls;
};

TEST_F(EnginePadTest, LevelCompletedSwitchesAtTheEndOfTheNextUpdate)
{
    RecordingState::Register("level_comp", &Log());
    RecordingSoundPlayer* pSound = new RecordingSoundPlayer;
    m_pEngine->SetSoundPlayer(pSound);
    m_pEngine->SetConfigValue("wav_completed", "done.wav");
    Enter("test_a");
    // Completion only sets a flag. The next Update runs the state's update first, then switches to
    // level_comp, plays wav_completed at volume 1 and clears the flag.
    m_pEngine->LevelCompleted();
    EXPECT_TRUE(m_pEngine->IsLevelCompleted());
    m_pEngine->Update();
    EXPECT_EQ(Log(), Calls({"test_a.Update", "test_a.SetActive(0)", "level_comp.SetActive(1)"}));
    EXPECT_FALSE(m_pEngine->IsLevelCompleted());
    EXPECT_EQ(pSound->calls, Calls({"wav done.wav 1.000000"}));
    // Removes the recording player so it does not stay installed in the engine after the test.
    m_pEngine->SetSoundPlayer(SharedPtr<SoundPlayer>());
}

TEST_F(EnginePadTest, ReportsScrollAndGoToStandardOutput)
{
    testing::internal::CaptureStdout();
    // The report is written to standard output followed by a newline.
    ReportError("a report");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "a report\n");
}

// A reset of the process state, which only the tests make.
class EngineResetTest : public EngineFixture
{
protected:
    class HeldObject : public GameObject
    {
    public:
        // A minimal object that exists only to be held by the engine and released by the reset.
        void Draw() override {}
        const BoundingSphere* GetBoundingSphere() const override { return 0; }
        void CreateBoundingSphere(const Matrix&) override {}
        const char* GetTypeName() const override { return "held"; }
    };
};

TEST_F(EngineResetTest, EverythingGoesBackAsTheProgramStartedWithTheStatesMadeAtStartUp)
{
    const char* const startUpStates[] = {"cutscene", "pick",         "filecheck",  "title",
                                         "demo",     "showlevel",    "running",    "paused",
                                         "dead",     "textgameover", "level_comp", "selectlevel"};
    ConfigHack();
    Enter("test_a");
    m_pEngine->SetElapsedTime(3.0);
    // A message due later and a held object give the reset pending state to clear.
    m_pEngine->SendGameMessage(new Message("later", 5.0f, 0, 1, 0));
    SharedPtr<GameObject> pObject = new HeldObject;
    pObject->SetId(77);
    m_pEngine->HoldGameObject(1, 1, pObject);

    ProcessState::ResetAll();

    EXPECT_EQ("", m_pEngine->GetConfigValue("glue")) << "no configuration until the defaults are written";
    EXPECT_FALSE(m_pEngine->GetCurrentState());
    EXPECT_FALSE(m_pEngine->GetEngineState("test_a"));
    for (const char* name : startUpStates)
    {
        EXPECT_TRUE(m_pEngine->GetEngineState(name)) << name;
    }
    EXPECT_FALSE(m_pEngine->GetEngineState("intro")) << "named, never registered";
    EXPECT_TRUE(m_pEngine->GetGameObjects().empty());
    EXPECT_EQ(0.0, m_pEngine->GetElapsedTime());
    m_pEngine->SetElapsedTime(10.0);
    EXPECT_FLOAT_EQ(0.04f, m_pEngine->GetDeltaTime()) << "the clamp before any configuration";
    // A count of 1 means only the test's own pointer still holds the object.
    EXPECT_EQ(1, pObject->GetRefCount()) << "the engine let go of the object";
}

} // namespace
