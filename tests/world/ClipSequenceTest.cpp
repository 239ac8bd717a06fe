/*
 * Tests loading and playing cut-scene clip sequences. Helpers build a scene file's lines (the song
 * field, the clip count, then each clip's record). The fixture writes them as versioned text files
 * and loads them into a fresh ClipSequence, and Frame steps the frame clock before each Draw so
 * clip time advances by dt. SetUp writes the camera path and caption files that the generated
 * records name, so a test need only supply its scene. Tests drive sequences directly or through
 * the cut-scene server and state, checking reports, clip indices, levels and engine states.
 */
#include "world/ClipSequence.h"

#include "engine/EngineCutSceneState.h"
#include "engine/RecipientIds.h"
#include "foundation/File.h"
#include "states/EngineRunning.h"
#include "support/EngineFixture.h"
#include "support/FrameStep.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"
#include "support/TestLevelFactory.h"
#include "world/ClipFactory.h"
#include "world/ClipLevelCaption.h"
#include "world/CutSceneServer.h"
#include "world/Message.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{
typedef std::vector<std::string> Lines;

// Concatenates the parts in order; the error cases use it to extend a truncated record by one more
// field.
Lines Join(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts)
    {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// A clip record: a plain clip of a level's room for a duration, looking
// about through "cam.func".
Lines Plain(int level, int room, const std::string& duration)
{
    return {"cliplevel", std::to_string(level), std::to_string(room), duration, "shm_rotate", "cam.func"};
}

// The same record as Plain, but with the caption type and a seventh field naming the caption file,
// which SetUp writes as "cap.txt".
Lines Caption(int level, int room, const std::string& duration)
{
    return {"cliplevelcaption", std::to_string(level), std::to_string(room), duration, "shm_rotate", "cam.func",
            "cap.txt"};
}

// A cut-scene file's lines: the song, the count, the clip records.
Lines Scene(const std::vector<Lines>& clips)
{
    // The count comes from clips.size(), so a generated scene always matches its records;
    // mismatched or truncated headers are written out by hand instead.
    Lines lines = {"none", std::to_string(clips.size())};
    for (const Lines& clip : clips)
    {
        lines.insert(lines.end(), clip.begin(), clip.end());
    }
    return lines;
}

class CutSceneTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        REQUIRE_GL(); // entering a room lights it
        // Twelve values: the period, period offset, multiplier and offset of X, Y and Z in turn,
        // as the shm_rotate function reads them. X holds 5, Y swings by 90 over a 40 s period, and
        // Z, with period 0, is left alone.
        Write("cam.func", {"20", "0", "0", "5", "40", "0", "90", "0", "0", "0", "0", "0"});
        // Box x 3, y 12, width 19, height 2, then the text, in the order the caption load errors
        // name them.
        Write("cap.txt", {"3", "12", "19", "2", "Hello there"});
        // Each test's clip times start from a freshly reset frame clock.
        ResetFrameClock();
    }

    // A versioned text file of the lines.
    void Write(const std::string& name, const Lines& lines)
    {
        // Every file starts with the version line "1". An empty Lines still writes that line,
        // which gives the error cases a caption file holding nothing else.
        std::string text = "1\n";
        for (const std::string& line : lines)
        {
            text += line + "\n";
        }
        m_dir.Write(name, text);
    }

    SharedPtr<ClipSequence> Load(const Lines& lines, bool expectLoaded = true)
    {
        // Always writes to "scene.txt"; the empty-sequence test later sends that same name to the
        // server.
        Write("scene.txt", lines);
        File file;
        file.OpenRead("scene.txt");
        SharedPtr<ClipSequence> pSequence(new ClipSequence);
        // EXPECT rather than ASSERT, and the sequence is returned even when loading fails, so
        // error tests can go on to read the reports.
        EXPECT_EQ(expectLoaded, pSequence->Load(&file));
        return pSequence;
    }

    // One frame of the sequence after a step of dt.
    void Frame(ClipSequence* pSequence, float dt = 0.04f)
    {
        // With the default 0.04 s, a 0.1 s clip has run 0.12 s after its third frame, the first
        // frame past its duration.
        StepFrame(dt);
        pSequence->Draw();
    }

    EngineCutSceneState* CutSceneState()
    {
        // Null if the state registered under that name is not an EngineCutSceneState; callers
        // dereference the result directly.
        return dynamic_cast<EngineCutSceneState*>(m_pEngine->GetEngineState(EngineCutSceneState::Name).GetPtr());
    }
    bool IsCurrent(const std::string& name)
    {
        return m_pEngine->GetCurrentState() == m_pEngine->GetEngineState(name);
    }
    void SendToServer(const std::string& name)
    {
        // The message's name is the scene file name, addressed to the CUT_SCENE recipient; tests
        // read the engine state straight after sending.
        m_pEngine->SendGameMessage(new Message(name, 0, 0, RecipientId::CUT_SCENE, 0));
    }

    // Built with a TestLevelFactory whose built and alive counts show how many levels clips made
    // and still hold.
    LevelServerWith m_levels{new TestLevelFactory};
};

TEST_F(CutSceneTest, EachBadRecordReportsWhatIsMissing)
{
    // A cliplevel record complete up to its duration "2", and a caption record complete up to its
    // camera file; the cases extend these one field at a time.
    const Lines clipStart = {"none", "1", "cliplevel", "1", "0", "2"};
    const Lines captionStart = {"none", "1", "cliplevelcaption", "1", "0", "2", "shm_rotate", "cam.func"};
    struct Case
    {
        Lines scene;
        Lines captionFile; // written as "short.txt"
        const char* message;
    };
    // Each scene stops one value earlier than the next case's. Each message is the report for the
    // first missing field and is checked against the last line reported.
    const std::vector<Case> cases = {
        {{}, {}, "Expected MIDI filename."},
        {{"none"}, {}, "Expected number of clips in sequence."},
        {{"none", "1"}, {}, "Expected clip type name."},
        {{"none", "1", "ClipLevel"}, {}, "Bad clip type name."},
        {{"none", "1", "cliplevel"}, {}, "Expected level ID."},
        {{"none", "1", "cliplevel", "1"}, {}, "Expected room ID."},
        {{"none", "1", "cliplevel", "1", "0"}, {}, "Expected clip duration."},
        {clipStart, {}, "Expected path function name."},
        {Join({clipStart, {"spiral"}}), {}, "Bad path function name."},
        {Join({clipStart, {"shm_rotate"}}), {}, "Expected file name of camera function data."},
        {Join({clipStart, {"shm_rotate", "nosuch.func"}}), {}, "Couldn't open camera path data file."},
        {captionStart, {}, "Expected caption box filename."},
        {Join({captionStart, {"nosuch.txt"}}), {}, "Couldn't open caption file."},
        {Join({captionStart, {"short.txt"}}), {}, "Expected caption box x pos."},
        {Join({captionStart, {"short.txt"}}), {"3"}, "Expected caption box y pos."},
        {Join({captionStart, {"short.txt"}}), {"3", "12"}, "Expected caption box width."},
        {Join({captionStart, {"short.txt"}}), {"3", "12", "19"}, "Expected caption box height."},
        {Join({captionStart, {"short.txt"}}), {"3", "12", "19", "2"}, "Expected caption box text."},
        // A good clip does not save a bad one after it.
        {Scene({Plain(1, 0, "2"), {"cliplevelcaption"}}), {}, "Expected level ID."},
    };
    for (const Case& c : cases)
    {
        // Rewritten for each case; for most cases it holds only the version line.
        Write("short.txt", c.captionFile);
        ReportCapture capture;
        SharedPtr<ClipSequence> pSequence = Load(c.scene, false);
        // ASSERT so that back() is never read on an empty report list.
        ASSERT_FALSE(capture.Lines().empty()) << c.message;
        EXPECT_EQ(capture.Lines().back(), c.message);
    }
    // The caption file's own problems are reported against it.
    Write("short.txt", {});
    ReportCapture capture;
    Load(Join({captionStart, {"short.txt"}}), false);
    ASSERT_GE(capture.Lines().size(), 2u);
    // The next-to-last line must begin with the caption file's name, since rfind at position 0
    // matches only a prefix; the last line is the "Expected caption box x pos." report.
    EXPECT_EQ(capture.Lines()[capture.Lines().size() - 2].rfind("short.txt", 0), 0u);
}

TEST_F(CutSceneTest, AClipOfALevelTheServerCannotMakeFails)
{
    // An empty factory leaves the server unable to build level 1, so the clip fails and so does
    // the whole load.
    LevelServerWith::Server()->SetLevelFactory(SharedPtr<LevelFactory>());
    ReportCapture capture;
    Load(Scene({Plain(1, 0, "2")}), false);
    EXPECT_EQ(capture.Lines().back(), "Failed to load clip level.");
}

TEST_F(CutSceneTest, TypeNamesAreMatchedWhole)
{
    EXPECT_TRUE(dynamic_cast<ClipLevel*>(ClipFactory::CreateClip("cliplevel").GetPtr()));
    EXPECT_TRUE(dynamic_cast<ClipLevelCaption*>(ClipFactory::CreateClip("cliplevelcaption").GetPtr()));
    // Wrong case, a trailing space, a prefix, a longer name and the empty name are all rejected;
    // only the two exact lower-case names build clips.
    for (const char* name : {"ClipLevel", "cliplevel ", "clip", "cliplevelcaptions", ""})
    {
        EXPECT_FALSE(ClipFactory::CreateClip(name)) << name;
    }
}

// An empty sequence loads but has nothing to play: nothing to start, no
// clip or level to hand out, and the pad reaches nothing.  The server does
// not play it, and a cut-scene state given one ends at once.
TEST_F(CutSceneTest, ASequenceWithoutClipsIsNeverPlayed)
{
    SharedPtr<ClipSequence> pSequence = Load(Scene({}));
    EXPECT_TRUE(pSequence->IsEmpty());
    EXPECT_FALSE(pSequence->Start());
    EXPECT_FALSE(pSequence->GetCurrentClip());
    EXPECT_EQ(pSequence->GetLevel(), nullptr);
    Frame(pSequence.GetPtr());
    pSequence->DrawOverlays();
    pSequence->Blue(true);
    pSequence->Red(true);
    pSequence->Green(true);
    pSequence->JoyX(1);
    pSequence->JoyY(1);
    // An empty sequence never reports finished, even though nothing in it can play.
    EXPECT_FALSE(pSequence->IsFinished());

    Enter("test_a");
    // "scene.txt" still holds the empty scene written by Load, so the server declines it and the
    // game state and letterbox stay unchanged.
    SendToServer("scene.txt");
    EXPECT_TRUE(IsCurrent("test_a"));
    EXPECT_FALSE(m_pEngine->IsLetterboxOn());

    CutSceneState()->SetSequence(pSequence);
    // Forced in: initialising turns the letterbox on, and the first Draw finds nothing to play,
    // returns to EngineRunning and turns it off.
    m_pEngine->ChangeState(EngineCutSceneState::Name, Engine::IMMEDIATE_INITIALISE);
    EXPECT_TRUE(m_pEngine->IsLetterboxOn());
    CutSceneState()->Draw();
    EXPECT_TRUE(IsCurrent(EngineRunning::Name));
    EXPECT_FALSE(m_pEngine->IsLetterboxOn());
}

TEST_F(CutSceneTest, ACaptionClipOutlastsItsDurationUntilBlue)
{
    // A 0.1 s caption clip before a plain one: ten 0.04 s frames run it to 0.4 s without moving
    // on.
    SharedPtr<ClipSequence> pSequence = Load(Scene({Caption(1, 0, "0.1"), Plain(1, 1, "1")}));
    ASSERT_TRUE(pSequence->Start());
    for (int i = 0; i < 10; ++i)
    {
        Frame(pSequence.GetPtr());
    }
    EXPECT_EQ(pSequence->GetCurrentIndex(), 0);
    EXPECT_GT(pSequence->GetCurrentClip()->GetElapsedTime(), 0.35f); // its own time ran on
    // Red, Green and the stick do not dismiss a caption.
    pSequence->Red(true);
    pSequence->Green(true);
    pSequence->JoyX(1);
    Frame(pSequence.GetPtr());
    EXPECT_EQ(pSequence->GetCurrentIndex(), 0);

    pSequence->Blue(false); // a release dismisses it too
    Frame(pSequence.GetPtr());
    EXPECT_EQ(pSequence->GetCurrentIndex(), 1);
    EXPECT_FALSE(pSequence->IsFinished());
    // Started again, the caption is back up.
    ASSERT_TRUE(pSequence->Start());
    Frame(pSequence.GetPtr());
    EXPECT_EQ(pSequence->GetCurrentIndex(), 0);
}

// Each clip lasts 0.1 s, three frames of 0.04 s: the sequence moves on at
// frames 3 and 6 and has finished at frame 9, still on its third clip.
TEST_F(CutSceneTest, ThreeClipsFinishOnTheFrameTheThirdEnds)
{
    SharedPtr<ClipSequence> pSequence = Load(Scene({Plain(1, 0, "0.1"), Plain(1, 1, "0.1"), Plain(1, 0, "0.1")}));
    ASSERT_TRUE(pSequence->Start());
    std::vector<int> indices;
    for (int frame = 1; frame <= 8; ++frame)
    {
        Frame(pSequence.GetPtr());
        indices.push_back(pSequence->GetCurrentIndex());
        EXPECT_FALSE(pSequence->IsFinished()) << frame;
    }
    EXPECT_EQ(indices, std::vector<int>({0, 0, 1, 1, 1, 2, 2, 2}));
    Frame(pSequence.GetPtr());
    EXPECT_TRUE(pSequence->IsFinished());
    EXPECT_EQ(pSequence->GetCurrentIndex(), 2);
    // Each clip showed its own room while it played.
    EXPECT_EQ(pSequence->GetLevel()->GetRoomId(), 0);
}

// The server plays a named cut scene letterboxed in the "cutscene" state;
// Blue pressed on a plain clip ends it and the game runs again.
TEST_F(CutSceneTest, TheServerPlaysTheSceneAndBlueOnAPlainClipEndsIt)
{
    // Two 5 s clips, so neither ends by time during the test.
    Write("play.txt", Scene({Plain(1, 0, "5"), Plain(1, 1, "5")}));
    Enter("test_a");
    SendToServer("play.txt");
    ASSERT_TRUE(IsCurrent(EngineCutSceneState::Name));
    EXPECT_TRUE(m_pEngine->IsLetterboxOn());
    SharedPtr<ClipSequence> pSequence = CutSceneState()->GetSequence();
    ASSERT_TRUE(pSequence);
    EXPECT_EQ(pSequence->GetNumClips(), 2);
    EXPECT_EQ(pSequence->GetCurrentIndex(), 0);
    EXPECT_EQ(CutSceneState()->GetLevel(), pSequence->GetLevel());
    EXPECT_EQ(m_pEngine->GetPlayer()->GetLevel(), pSequence->GetLevel());
    // The state's camera is the very camera path object of the current clip.
    EXPECT_EQ(CutSceneState()->GetCamera().GetPtr(), pSequence->GetCurrentClip()->GetCameraPath().GetPtr());

    // A plain clip ignores a Blue release and ends the scene only on a press, unlike a caption
    // clip, which a release also dismisses.
    CutSceneState()->Blue(false);
    EXPECT_TRUE(IsCurrent(EngineCutSceneState::Name));
    CutSceneState()->Blue(true);
    EXPECT_TRUE(IsCurrent(EngineRunning::Name));
    EXPECT_FALSE(m_pEngine->IsLetterboxOn());
}

// The level server keeps one level, yet a scene of two levels shows both:
// each clip holds its own.
TEST_F(CutSceneTest, AClipKeepsItsLevelWhenTheServerMovesOn)
{
    SharedPtr<ClipSequence> pSequence = Load(Scene({Plain(1, 0, "0.1"), Plain(2, 1, "0.1")}));
    // Loading builds both levels up front; the server then holds level 2, so level 1 stays alive
    // only through its clip.
    EXPECT_EQ(m_levels->built, 2);
    EXPECT_EQ(m_levels->alive, 2);
    EXPECT_EQ(LevelServerWith::Server()->GetLevel(2)->GetId(), 2);
    ASSERT_TRUE(pSequence->Start());
    EXPECT_EQ(pSequence->GetLevel()->GetId(), 1);
    Frame(pSequence.GetPtr());
    EXPECT_EQ(pSequence->GetLevel()->GetRoomId(), 0);
    // Four frames in all, 0.16 s, pass the first clip's 0.1 s and bring in level 2, room 1.
    for (int i = 0; i < 3; ++i)
    {
        Frame(pSequence.GetPtr());
    }
    EXPECT_EQ(pSequence->GetLevel()->GetId(), 2);
    EXPECT_EQ(pSequence->GetLevel()->GetRoomId(), 1);
    // Clearing drops the clips' hold, leaving only the server's level.
    pSequence->Clear();
    EXPECT_EQ(m_levels->alive, 1); // the server's
}

TEST_F(CutSceneTest, TheServerTakesOnlyABareFileName)
{
    Write("play.txt", Scene({Plain(1, 0, "5")}));
    m_dir.Write("sub/play.txt", "1\nnone\n0\n");
    Enter("test_a");
    // Parent steps, subdirectories with either slash, a rooted name and the dot names are each
    // refused with exactly one report, even though "sub/play.txt" exists.
    for (const char* name : {"../play.txt", "sub/play.txt", "sub\\play.txt", "/play.txt", "..", "."})
    {
        ReportCapture capture;
        SendToServer(name);
        EXPECT_TRUE(IsCurrent("test_a")) << name;
        EXPECT_EQ(capture.Lines(), Lines({"Cut scene file name is not a bare file name."})) << name;
    }
    // No refused name reached loading, so no level was built.
    EXPECT_EQ(m_levels->built, 0);
    ReportCapture capture;
    // A bare name passes the check; a missing file then fails at the first field, the song name.
    SendToServer("missing.txt");
    EXPECT_TRUE(capture.Has("Expected MIDI filename."));
    EXPECT_TRUE(IsCurrent("test_a"));
}
} // namespace
