/*
 * Tests the game-over state that a level enters when its timer runs out. PlayUntilTheTimeIsUp
 * starts a new game, enters the running state, starts a level and zeroes the timer, so a single
 * frame reaches the dead state. That state saves the follow camera, turns the letterbox on and
 * draws the level without stepping it. After its time it fades to the game-over text, and the text
 * hands over to the title. The load test breaks one configuration value at a time and checks which
 * failure report appears.
 */
#include "states/EngineDeadState.h"

#include "engine/ThirdPersonCamera2.h"
#include "foundation/FileImplGlue.h"
#include "states/EngineStateTextGameOver.h"
#include "states/EngineStateTitle.h"
#include "support/ReportCapture.h"
#include "support/ScreenFixture.h"
#include "support/TestLevelFactory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <typeinfo>
#include <vector>

using namespace Trevalder;

namespace
{

// One frame of 1/32 s.
const float STEP = 1.0f / 32;

class EngineDeadStateTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // A skipped screen fixture returns before any state is registered, leaving the state
        // pointers null.
        if (IsSkipped())
        {
            return;
        }
        m_pDead = Registered<EngineDeadState>(EngineDeadState::Name);
        m_pText = Registered<EngineStateTextGameOver>(EngineStateTextGameOver::Name);
        ASSERT_TRUE(m_pDead->Load());
        ASSERT_TRUE(m_pText->Load());
        ASSERT_TRUE(Registered<EngineStateTitle>(EngineStateTitle::Name)->Load());
    }

    // A level in play whose timer has just run out.
    void PlayUntilTheTimeIsUp()
    {
        m_pRunning->OnNewGame();
        m_pEngine->ChangeState(EngineRunning::Name, Engine::IMMEDIATE);
        m_pRunning->OnNewLevel();
        // With the timer at zero, the next frame ends the level.
        m_pRunning->GetLevelTimer()->SetPowerTime(0);
        Frame(STEP);
        ASSERT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pDead);
    }

    EngineDeadState* m_pDead = 0;
    EngineStateTextGameOver* m_pText = 0;
    LevelServerWith m_levels{new TestLevelFactory("meadow.comp")};
};

TEST_F(EngineDeadStateTest, AfterAnyGameOverTheFollowCameraIsSavedAndTheLevelStandsStill)
{
    // Whatever camera style was in play, the game over leaves the follow camera saved and in use.
    for (CameraEnum camera : {CAMERA_FIRST_PERSON, CAMERA_FIXED, CAMERA_FOLLOW})
    {
        SCOPED_TRACE(camera);
        m_pRunning->SetCameraStyle(camera);
        PlayUntilTheTimeIsUp();
        EXPECT_EQ(m_pGameState->Get("camera_style"), "follow");
        // The choice is written to the save file, not only held in the game state.
        EXPECT_NE(m_saves.Read("gs.cfg").find("camera_style follow"), std::string::npos);
        ASSERT_NE(m_pRunning->GetCamera(), nullptr);
        EXPECT_EQ(typeid(*m_pRunning->GetCamera()), typeid(ThirdPersonCamera2));
        EXPECT_TRUE(m_pEngine->IsLetterboxOn());

        // Drawn, never stepped: a player sent walking stays where it is.
        Orientation before = *m_pPlayer->GetOrientation();
        // A forward velocity of 4 would move the player if the level were stepped.
        m_pPlayer->SetForwardVel(4);
        Frame(STEP);
        Frame(STEP);
        EXPECT_EQ(*m_pPlayer->GetOrientation(), before);
        EXPECT_FALSE(m_pEngine->IsFading());
        // The start button does nothing here.
        m_pEngine->Red(true);
        EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pDead);
        // Going to the title between rounds lets the next round start a new game; the letterbox is
        // still on afterwards.
        m_pEngine->ChangeState(EngineStateTitle::Name, Engine::IMMEDIATE);
        EXPECT_TRUE(m_pEngine->IsLetterboxOn());
    }
}

TEST_F(EngineDeadStateTest, FadesToTheGameOverTextAfterItsTimeAndTheTextToTheTitle)
{
    // A text time of 0.0625 is two frames; the states are loaded again so they read the changed
    // values.
    m_pEngine->SetConfigValue("game_over_max", "0");
    m_pEngine->SetConfigValue("game_over_text_time", "0.0625");
    ASSERT_TRUE(m_pDead->Load());
    ASSERT_TRUE(m_pText->Load());
    PlayUntilTheTimeIsUp();
    Frame(STEP);
    EXPECT_TRUE(m_pEngine->IsFading());
    // The fade takes two seconds.
    for (int frame = 0; frame < 64 && m_pEngine->IsFading(); frame++)
    {
        Frame(STEP);
    }
    // Shown from the frame that ended the fade.
    ASSERT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pText);
    // An elapsed time of one STEP shows that the text's timer counted the frame that ended the
    // fade.
    EXPECT_EQ(m_pText->GetElapsedTime(), STEP);
    EXPECT_TRUE(m_pEngine->IsLetterboxOn());
    Frame(STEP);
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pText);
    // The second frame brings the elapsed time to 2 * STEP = 0.0625, the configured text time, so
    // the title follows.
    Frame(STEP);
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), Registered<EngineStateTitle>(EngineStateTitle::Name));
}

TEST_F(EngineDeadStateTest, EachMissingPieceOfTheGameOverStopsTheLoad)
{
    struct Case
    {
        const char* key;
        const char* value;
        const char* report; // none: the picture's own lines only
    };
    const std::vector<Case> cases = {
        {"game_over_comp", "nosuch.comp", "Failed to load Game Over state."},
        {"game_over_bg", "nosuch.bmp", nullptr},
        {"game_over_func_type", "nosuch", "Bad function type for Game Over text."},
        {"game_over_func_file", "nosuch.func", "Couldn't open Game Over function file."},
        {"game_over_func_file", "english-set_key_text.tex3", "Failed to load Game Over text function."},
        {"game_over_text_time", "0", "No Game Over text time."},
        {"game_over_text_time", "", "No Game Over text time."},
        {"game_over_text_time", "soon", "No Game Over text time."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        // Each case calls ConfigHack and then breaks a single key.
        ConfigHack();
        m_pEngine->SetConfigValue(c.key, c.value);
        ReportCapture capture;
        // The && runs the text state's Load only when the dead state's Load succeeds.
        EXPECT_FALSE(m_pDead->Load() && m_pText->Load());
        for (const char* message : {"Failed to load Game Over state.", "Bad function type for Game Over text.",
                                    "Couldn't open Game Over function file.",
                                    "Failed to load Game Over text function.", "No Game Over text time."})
        {
            // Each of the five messages must appear exactly when it is the case's report, so a
            // case with no report expects none of them.
            EXPECT_EQ(capture.Has(message), c.report && std::string(c.report) == message) << message;
        }
    }

    // Without any letter to build.
    ConfigHack();
    // With the glue file closed there are no letters to build, and the text state's Load fails
    // with that single report.
    FileImplGlue::CloseGlueFile();
    EXPECT_EQ(FailureReport([this] { return m_pText->Load(); }, 1),
              std::vector<std::string>{"Failed to load Game Over letters."});
}

} // namespace
