/*
 * Tests the title screen: its explosion bursts go off in turn, the demo starts after ten seconds,
 * three characters stand in a row, zero particles leave the screen working, missing letters fail
 * the load, and Red starts a game. The fixture registers recording states as "demo" and
 * "showlevel" so that each switch away from the title is logged. Show loads the title and enters
 * it with immediate initialise. Each Frame(STEP) call advances the screen by 1/32 s.
 */
#include "states/EngineStateTitle.h"

#include "states/EngineStateTextGameOver.h"
#include "support/RecordingState.h"
#include "support/ReportCapture.h"
#include "support/ScreenFixture.h"
#include "world/CharacterGameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// Steps that add up exactly in binary (within the engine's clamp of 0.04).
const float STEP = 1.0f / 32;

class EngineStateTitleTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        if (IsSkipped())
        {
            return;
        }
        m_pTitle = Registered<EngineStateTitle>(EngineStateTitle::Name);
        RecordingState::Register("demo", &m_log);
        RecordingState::Register("showlevel", &m_log);
    }

    void Show()
    {
        ASSERT_TRUE(m_pTitle->Load());
        m_pEngine->ChangeState(EngineStateTitle::Name, Engine::IMMEDIATE_INITIALISE);
    }

    // True while any particle of the burst has not finished.
    static bool AnyParticleLive(const ExplosionEffect& burst)
    {
        for (const ExplosionParticle& particle : burst.GetParticles())
        {
            if (!particle.IsFinished())
            {
                return true;
            }
        }
        return false;
    }

    EngineStateTitle* m_pTitle = 0;
    std::vector<std::string>& m_log = RecordingState::FreshLog();
};

TEST_F(EngineStateTitleTest, BurstsGoOffInTurnFromTheFirstFrame)
{
    Show();
    EXPECT_TRUE(m_pEngine->IsLetterboxOn());
    std::vector<int> started;
    // A burst timer of 0 marks the frame on which a burst starts. Over 43 frames, starts fall on
    // frames 0, 7, …, 42, which is seven starts. The index runs from 1 up through the five bursts
    // and then wraps to 0.
    for (int frame = 0; frame < 43; frame++)
    {
        Frame(STEP);
        if (m_pTitle->GetBurstTimer() == 0)
        {
            started.push_back(m_pTitle->GetBurstIndex());
            EXPECT_TRUE(AnyParticleLive(m_pTitle->GetBurst(m_pTitle->GetBurstIndex())));
        }
    }
    // The first on the first frame, then one every seventh (7/32 s > 0.2 s).
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3, 4, 0, 1, 2}));
}

TEST_F(EngineStateTitleTest, TheDemoComesOnTheFirstFramePastTenSeconds)
{
    Show();
    // 320 frames of 1/32 s add up to exactly 10.0 s, which is not yet past ten seconds, so nothing
    // is logged; the 321st frame is the first one past it.
    for (int frame = 0; frame < 320; frame++)
    {
        Frame(STEP);
    }
    EXPECT_EQ(m_pTitle->GetElapsedTime(), 10.0f);
    EXPECT_TRUE(m_log.empty());
    Frame(STEP);
    // Switched inside the title's draw: the demo's own draw comes next frame.
    EXPECT_EQ(m_log, (std::vector<std::string>{"demo.SetActive(1)", "demo.Initialise", "demo.DrawOverlays",
                                               "demo.Update"}));
}

TEST_F(EngineStateTitleTest, TheCatTheFoxAndTheBirdStandInARow)
{
    Show();
    Frame(STEP);
    const std::vector<SharedPtr<CharacterGameObject>>& characters = m_pTitle->GetCharacters();
    ASSERT_EQ(characters.size(), 3u);
    // The three characters stand 1.3 apart along x, all at y -2 and z 1, as checked after one
    // frame.
    const float xs[] = {-1.25f, 0.05f, 1.35f};
    for (int i = 0; i < 3; i++)
    {
        EXPECT_EQ(characters[i]->GetNumMeshes(), 1) << i;
        VertexBase place = m_pTitle->GetCharacterPlace(i);
        EXPECT_NEAR(place.x, xs[i], 1e-5) << i;
        EXPECT_EQ(place.y, -2.0f);
        EXPECT_EQ(place.z, 1.0f);
    }
}

TEST_F(EngineStateTitleTest, WithoutParticlesTheBurstsNeverShowAndTheScreenWorksOn)
{
    // With zero particles every burst keeps an empty particle list, yet ten frames still add up to
    // 10/32 s of elapsed time.
    m_pEngine->SetConfigValue("egg_num_particles", "0");
    Show();
    for (int frame = 0; frame < 10; frame++)
    {
        Frame(STEP);
    }
    for (int i = 0; i < EngineStateTitle::NUM_BURSTS; i++)
    {
        EXPECT_TRUE(m_pTitle->GetBurst(i).GetParticles().empty());
    }
    EXPECT_EQ(m_pTitle->GetElapsedTime(), 10 * STEP);
}

TEST_F(EngineStateTitleTest, MissingLettersStopTheLoad)
{
    m_pEngine->SetConfigValue("title_comp", "nosuch.comp");
    // The failed load must report this one line.
    EXPECT_EQ(FailureReport([this] { return m_pTitle->Load(); }, 1),
              std::vector<std::string>{"Failed to load title letters."});
}

TEST_F(EngineStateTitleTest, TheStartButtonStartsAGameOnItsPressOrItsRelease)
{
    // The release of a press that ended the game-over text starts a game.
    ASSERT_TRUE(Registered<EngineStateTextGameOver>(EngineStateTextGameOver::Name)->Load());
    ASSERT_TRUE(m_pTitle->Load());
    // The game-over screen takes the Red press and switches to the title, which sees only the
    // release; that release logs the show-level start and plays button120.wav once.
    m_pEngine->ChangeState(EngineStateTextGameOver::Name, Engine::IMMEDIATE);
    m_pEngine->Red(true);
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pTitle);
    EXPECT_TRUE(m_log.empty());
    m_pEngine->Red(false);
    EXPECT_EQ(m_log, (std::vector<std::string>{"showlevel.SetActive(1)", "showlevel.Initialise"}));
    ASSERT_EQ(m_pSounds->played.size(), 1u);
    EXPECT_NE(m_pSounds->played[0].find("button120.wav"), std::string::npos);

    // And a press on the title itself.
    m_pEngine->ChangeState(EngineStateTitle::Name, Engine::IMMEDIATE);
    m_log.clear();
    m_pEngine->Red(true);
    EXPECT_EQ(m_log, (std::vector<std::string>{"showlevel.SetActive(1)", "showlevel.Initialise"}));
}

} // namespace
