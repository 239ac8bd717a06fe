/*
 * Tests the intro state: loading reports each missing piece of its file, the overlay appears once
 * its delay of drawn time has passed, Red starts a game, and Blue moves past a caption. SetUp
 * writes the files into the fixture directory: an overlay leaf, a camera function and a caption
 * text. It also points the "intro" config key at intro.txt. Enter writes intro.txt, loads a new
 * state and makes it current with immediate initialise. The tests then advance the clip and
 * overlay timers with StepFrame followed by Draw.
 */
#include "states/EngineStateIntro.h"

#include "engine/SoundPlayer.h"
#include "states/EngineStateShowLevel.h"
#include "support/EngineFixture.h"
#include "support/FrameStep.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/TestLevelFactory.h"
#include "world/ClipLevelCaption.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{
typedef std::vector<std::string> Lines;

class SoundLog : public SoundPlayer
{
public:
    // Records each play as the path, a space and the volume as std::to_string formats it (six
    // decimals, so volume 1 gives "go.wav 1.000000"), and reports success for every play.
    bool PlayWav(const std::string& path, float volume) override
    {
        plays.push_back(path + " " + std::to_string(volume));
        return true;
    }
    std::vector<std::string> plays;
};

class IntroTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        REQUIRE_GL(); // entering a room lights it
        // Scenes are read from the fixture's directory; TearDown releases them before the engine
        // fixture's own teardown runs.
        m_pScenes.reset(new SceneFiles(m_dir.Path()));
        m_dir.Write("sign.leaf", LeafFile(11, "4", 2, UpFacingSquare(-1, 1, 0, -1, 1), false));
        // Both clip entries in IntroLines name this camera function file, and the caption clip
        // also names cap.txt.
        Write("cam.func", {"20", "0", "0", "5", "40", "0", "90", "0", "0", "0", "0", "0"});
        Write("cap.txt", {"3", "12", "19", "2", "Hello there"});
        // Load takes the intro file's name from this config key; the last part of the first test
        // empties it to reach the "no file name" report.
        m_pEngine->SetConfigValue("intro", "intro.txt");
        ResetFrameClock();
    }
    void TearDown() override
    {
        m_pScenes.reset();
        EngineFixture::TearDown();
    }

    // Every file written here starts with a "1" line, so the given lines begin on the file's
    // second line.
    void Write(const std::string& name, const Lines& lines)
    {
        std::string text = "1\n";
        for (const std::string& line : lines)
        {
            text += line + "\n";
        }
        m_dir.Write(name, text);
    }

    // An intro of a caption clip, then a plain clip, the overlay and delay.
    static Lines IntroLines(const std::string& delay)
    {
        // The overlay name and the delay are the last two entries, so dropping two entries from
        // the end leaves no overlay name and dropping one leaves no delay.
        return {"none", "2",
                "cliplevelcaption", "1", "1", "5", "shm_rotate", "cam.func", "cap.txt",
                "cliplevel", "1", "0", "5", "shm_rotate", "cam.func",
                "sign.leaf", delay};
    }

    // A loaded intro made the engine's current state.
    SharedPtr<EngineStateIntro> Enter(const Lines& lines)
    {
        Write("intro.txt", lines);
        SharedPtr<EngineStateIntro> pIntro(new EngineStateIntro);
        // EXPECT rather than ASSERT, so a failed load is recorded but the state is still entered
        // and returned.
        EXPECT_TRUE(pIntro->Load());
        m_pEngine->ChangeState(pIntro, Engine::IMMEDIATE_INITIALISE);
        return pIntro;
    }

    std::unique_ptr<SceneFiles> m_pScenes;
    LevelServerWith m_levels{new TestLevelFactory};
};

TEST_F(IntroTest, EachMissingPieceOfTheIntroIsReported)
{
    const Lines good = IntroLines("2");
    struct Case
    {
        Lines lines; // written as "intro.txt"; none at all when empty
        const char* message;
    };
    // Each case breaks one piece: the empty case gets no file at all; "none" alone has no clip
    // count; the trimmed copies of the good lines stop before the overlay name or the delay; a
    // count of 0 followed by an unknown leaf fails the overlay load.
    const std::vector<Case> cases = {
        {{}, "Couldn't open intro file."},
        {{"none"}, "Expected number of clips in sequence."},
        {Lines(good.begin(), good.end() - 2), "Expected overlay name."},
        {Lines({"none", "0", "nosuch.leaf", "2"}), "Failed to load Intro overlay."},
        {Lines(good.begin(), good.end() - 1), "Expected overlay delay."},
    };
    for (const Case& c : cases)
    {
        // Removed on every pass so that a file left by an earlier case can't satisfy the empty
        // case.
        std::remove((m_dir.Path() + "intro.txt").c_str());
        if (!c.lines.empty())
        {
            Write("intro.txt", c.lines);
        }
        EngineStateIntro intro;
        ReportCapture capture;
        EXPECT_FALSE(intro.Load()) << c.message;
        ASSERT_FALSE(capture.Lines().empty()) << c.message;
        // Only the last reported line is compared, so lines reported before it don't fail the
        // case.
        EXPECT_EQ(capture.Lines().back(), c.message);
    }

    m_pEngine->SetConfigValue("intro", "");
    EngineStateIntro intro;
    ReportCapture capture;
    EXPECT_FALSE(intro.Load());
    // Here the whole capture must be exactly this one line.
    EXPECT_EQ(capture.Lines(), Lines({"No intro file name in config file."}));
}

TEST_F(IntroTest, TheIntroIsNamedButNotRegistered)
{
    EXPECT_EQ(EngineStateIntro::Name, "intro");
    // The state has a name, but the engine holds no state under it, which is why Enter builds the
    // state and passes it to ChangeState itself.
    EXPECT_FALSE(m_pEngine->GetEngineState("intro"));
}

TEST_F(IntroTest, TheOverlayShowsOnceItsDelayOfDrawnTimeHasPassed)
{
    SharedPtr<EngineStateIntro> pNow = Enter(IntroLines("0"));
    EXPECT_TRUE(pNow->IsOverlayShown()); // from the first overlay pass

    // With a 0.1 s delay and 0.04 s frames, drawn time is 0.04 and then 0.08, both short of the
    // delay, and reaches 0.12 on the third frame, when the overlay first shows.
    SharedPtr<EngineStateIntro> pLater = Enter(IntroLines("0.1"));
    EXPECT_EQ(pLater->GetOwnSequence(), pLater->GetSequence());
    EXPECT_TRUE(m_pEngine->IsLetterboxOn());
    for (int frame = 1; frame <= 3; ++frame)
    {
        StepFrame(0.04f);
        pLater->Draw();
        EXPECT_EQ(pLater->IsOverlayShown(), frame == 3) << frame;
    }
    // Clear hides the overlay and empties the intro's own sequence.
    pLater->Clear();
    EXPECT_FALSE(pLater->IsOverlayShown());
    EXPECT_TRUE(pLater->GetOwnSequence()->IsEmpty());
}

// Red starts a game on a release too, a press the intro never saw.
TEST_F(IntroTest, RedReleasedAloneStartsAGame)
{
    SharedPtr<EngineStateIntro> pIntro = Enter(IntroLines("2"));
    SoundLog* pSound = new SoundLog;
    m_pEngine->SetSoundPlayer(pSound);
    m_pEngine->SetConfigValue("start_wav", "go.wav");
    // A release with no press before it still starts the game: the engine moves to the show-level
    // state, plays start_wav once at volume 1, and turns the letterbox off.
    pIntro->Red(false);
    EXPECT_EQ(m_pEngine->GetCurrentState(), m_pEngine->GetEngineState(EngineStateShowLevel::Name));
    ASSERT_EQ(pSound->plays.size(), 1u);
    EXPECT_NE(pSound->plays[0].find("go.wav 1.000000"), std::string::npos) << pSound->plays[0];
    EXPECT_FALSE(m_pEngine->IsLetterboxOn());
    m_pEngine->SetSoundPlayer(SharedPtr<SoundPlayer>());
}

// Blue on the caption clip dismisses the caption and the intro moves on;
// on the plain clip it would end a cut scene, but not the intro.
TEST_F(IntroTest, BlueAdvancesPastACaptionButEndsNothing)
{
    SharedPtr<EngineStateIntro> pIntro = Enter(IntroLines("2"));
    SharedPtr<ClipSequence> pSequence = pIntro->GetSequence();
    // The first clip must be the caption clip for the Blue check below to mean anything.
    ASSERT_TRUE(dynamic_cast<ClipLevelCaption*>(pSequence->GetCurrentClip().GetPtr()));
    StepFrame(0.04f);
    pIntro->Draw();
    EXPECT_EQ(pSequence->GetCurrentIndex(), 0);
    // Blue is routed through the engine to the current state; the clip index moves from 0 to 1
    // only on the Draw that follows.
    m_pEngine->Blue(true);
    StepFrame(0.04f);
    pIntro->Draw();
    EXPECT_EQ(pSequence->GetCurrentIndex(), 1);

    // A press and release on the plain clip leave the intro current, the index at 1, the sequence
    // unfinished and the letterbox on.
    m_pEngine->Blue(true);
    m_pEngine->Blue(false);
    StepFrame(0.04f);
    m_pEngine->Draw();
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), pIntro.GetPtr());
    EXPECT_EQ(pSequence->GetCurrentIndex(), 1);
    EXPECT_FALSE(pSequence->IsFinished());
    EXPECT_TRUE(m_pEngine->IsLetterboxOn());
}
} // namespace
