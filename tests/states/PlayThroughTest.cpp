// The game played from its title to its second level, in this process as the
// game's own main would run it: a fresh folder holding only the archive and
// the default key map, the engine brought up in the entry point's order,
// frames of 1/30 s, and keys typed through the windowing shell's callbacks.
// What the game writes to standard output is kept and checked in order.
#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "engine/GameState.h"
#include "foundation/File.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFileMem.h"
#include "foundation/StringUtils.h"
#include "game/CrocHome.h"
#include "game/Shed.h"
#include "game/Stupid.h"
#include "game/TakeableCrate.h"
#include "platform/Shell.h"
#include "scene/DrawingStrategies.h"
#include "scene/TextLeaf.h"
#include "scene/TextWriter.h"
#include "states/EngineDeadState.h"
#include "states/EnginePaused.h"
#include "states/EngineRunning.h"
#include "states/EngineStateDemo.h"
#include "states/EngineStateLevelCompleted.h"
#include "states/EngineStateShowLevel.h"
#include "states/EngineStateTextGameOver.h"
#include "states/EngineStateTitle.h"
#include "states/FileCheckState.h"
#include "support/GlContext.h"
#include "support/NamedPipe.h"
#include "support/ReadmeText.h"
#include "support/SoundLog.h"
#include "support/TempDir.h"
#include "world/Level.h"
#include "world/Player.h"
#include "world/SingleMoveMemorizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

const double FRAME = 1.0 / 30;

class PlayThrough : public ::testing::Test
{
protected:
    // The entry point's order: the file check first, the configuration, the
    // data root, "game.cfg", the archive, the window, the font, the GL set-up,
    // the drawing strategies and the sound.
    void SetUp() override
    {
        REQUIRE_GL();
        for (const char* file : {"data.glue", "keymap.cfg"})
        {
            std::filesystem::copy_file(std::string(VORN_BUILD_DIR) + "/" + file, m_dir.Path() + file);
        }
        testing::internal::CaptureStdout();
        m_capturing = true;
        m_pEngine = Engine::Instance();
        engine = m_pEngine;
        m_pEngine->ChangeState(FileCheckState::Name, Engine::IMMEDIATE_INITIALISE);
        ConfigHack();
        File::SetRoot(m_dir.Path(), "/");
    }
    // Only after SetUp: a test writes its "game.cfg" first.
    void Start()
    {
        m_pEngine->LoadConfigFile("./game.cfg");
        m_pEngine->GetTextWriter()->ClearScrollingItems();
        ASSERT_TRUE(FileImplGlue::OpenGlueFile("data.glue", new GlueFileMem));
        ASSERT_TRUE(m_pEngine->LoadFont());
        m_pEngine->SetJoystickEnabled(false);
        m_pEngine->SetViewport(GlContext::WIDTH, GlContext::HEIGHT);
        m_pEngine->InitGl();
        PrepareDrawing(LeafRendering::IMMEDIATE);
        m_pSounds = new SoundLog;
        m_pEngine->SetSoundPlayer(m_pSounds);
    }
    // Started, then Space on the title and Space on the level's number.
    void PlayTheFirstLevel()
    {
        Start();
        ASSERT_TRUE(FramesUntil(EngineStateTitle::Name, 10));
        Type(' ');
        Type(' ');
        ASSERT_TRUE(Current(EngineRunning::Name));
    }
    void TearDown() override
    {
        // The capture always ends here; failures were written into the
        // captured output too.
        const std::vector<std::string>& output = Output();
        if (HasFailure())
        {
            for (const std::string& line : output)
            {
                std::cerr << line << "\n";
            }
        }
        m_pEngine->SetSoundPlayer(SharedPtr<SoundPlayer>());
        m_pEngine->ClearMessageQueue();
        m_pEngine->ClearGameObjects();
        FileImplGlue::CloseGlueFile();
    }

    // What the game wrote to standard output so far, line by line.
    const std::vector<std::string>& Output()
    {
        if (m_capturing)
        {
            std::istringstream all(testing::internal::GetCapturedStdout());
            m_capturing = false;
            for (std::string line; std::getline(all, line);)
            {
                m_output.push_back(line);
            }
        }
        return m_output;
    }

    void Frame()
    {
        m_time += FRAME;
        m_pEngine->SetElapsedTime(m_time);
        m_pEngine->Draw();
        m_pEngine->Update();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; i++)
        {
            Frame();
        }
    }
    // Frames until the state of that name is current; false after the limit.
    bool FramesUntil(const std::string& name, int limit)
    {
        SharedPtr<EngineState> pState = m_pEngine->GetEngineState(name);
        for (int i = 0; i < limit && m_pEngine->GetCurrentState() != pState; i++)
        {
            Frame();
        }
        return m_pEngine->GetCurrentState() == pState;
    }
    // A key typed: pressed for a frame, then released.
    void Type(char key)
    {
        Trevalder::key(key, true);
        Frame();
        Trevalder::key(key, false);
        Frame();
    }
    // A key held for a number of frames, then released.
    void Hold(char key, int frames)
    {
        Trevalder::key(key, true);
        Frames(frames);
        Trevalder::key(key, false);
    }
    bool Current(const std::string& name) const
    {
        return m_pEngine->GetCurrentState() == m_pEngine->GetEngineState(name);
    }
    std::string ShownLevel()
    {
        EngineStateShowLevel* pShow =
            dynamic_cast<EngineStateShowLevel*>(m_pEngine->GetEngineState(EngineStateShowLevel::Name).GetPtr());
        const TextLeaf* pText = dynamic_cast<const TextLeaf*>(pShow->GetLevelText().GetPtr());
        return pText ? pText->GetText() : "";
    }
    // The objects of a kind in the current level's current room.
    template <class T> std::vector<T*> InRoom()
    {
        std::vector<T*> objects;
        Level* pLevel = ER()->GetLevel();
        for (auto& entry : m_pEngine->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId()))
        {
            if (T* p = dynamic_cast<T*>(entry.second.GetPtr()))
            {
                objects.push_back(p);
            }
        }
        return objects;
    }
    // Forward to the crate ahead of the start, take it, carry it two cells
    // on and drop it there; *pStart is where it stood.
    void CarryTheCrateAhead(TakeableCrate** ppCrate, Orientation* pStart)
    {
        Player* pPlayer = m_pEngine->GetPlayer();
        for (TakeableCrate* p : InRoom<TakeableCrate>())
        {
            if (p->GetOrientation()->x == 0 && p->GetOrientation()->z == 5)
            {
                *ppCrate = p;
            }
        }
        ASSERT_NE(*ppCrate, nullptr);
        *pStart = *(*ppCrate)->GetOrientation();
        // The player lands on the meadow first (after a bounce or two).
        for (int i = 0; i < 60 && pPlayer->IsFalling(); i++)
        {
            Frame();
        }
        ASSERT_FALSE(pPlayer->IsFalling());
        // Landing stops a character on the frame after.
        Frames(2);
        Hold('w', 45);
        Frames(10);
        EXPECT_NEAR(pPlayer->GetOrientation()->z, 3.5f, 0.1f);
        Type('e');
        ASSERT_TRUE(pPlayer->IsCarryingPiece());
        Hold('w', 24);
        Frames(15);
        Type('e');
        ASSERT_FALSE(pPlayer->IsCarryingPiece());
    }
    // The stupid wakes; it is put on the ground-level home (its steering is
    // tested elsewhere) and gets home by itself, which completes the level.
    void SendTheStupidHome(Stupid** ppStupid)
    {
        std::vector<Stupid*> stupids = InRoom<Stupid>();
        ASSERT_EQ(stupids.size(), 1u);
        Stupid* pStupid = stupids[0];
        *ppStupid = pStupid;
        for (int i = 0; i < 90 && pStupid->GetState() != UNKNOWN; i++)
        {
            Frame();
        }
        ASSERT_EQ(pStupid->GetState(), UNKNOWN);
        CrocHome* pHome = 0;
        for (CrocHome* p : InRoom<CrocHome>())
        {
            // A unit above the ground it stands on.
            if (p->GetBoundingSphere()->GetCentre().y <= 1)
            {
                pHome = p;
            }
        }
        ASSERT_NE(pHome, nullptr);
        Orientation onHome = *pStupid->GetOrientation();
        onHome.x = pHome->GetBoundingSphere()->GetCentre().x;
        onHome.z = pHome->GetBoundingSphere()->GetCentre().z;
        pStupid->SetOrientation(onHome);
        ASSERT_TRUE(FramesUntil(EngineStateLevelCompleted::Name, 10));
    }
    // Whether the lines come in this order among the output.
    ::testing::AssertionResult InOrder(const std::vector<std::string>& lines)
    {
        const std::vector<std::string>& output = Output();
        auto at = output.begin();
        for (const std::string& line : lines)
        {
            at = std::find(at, output.end(), line);
            if (at == output.end())
            {
                return ::testing::AssertionFailure() << "missing in order: " << line;
            }
        }
        return ::testing::AssertionSuccess();
    }

    TempDir m_dir;
    Engine* m_pEngine = 0;
    SoundLog* m_pSounds = 0;
    double m_time = 0;
    bool m_capturing = false;
    std::vector<std::string> m_output;
};

TEST_F(PlayThrough, FromTheTitleThroughLevelOneToLevelTwo)
{
    Start();
    ASSERT_TRUE(FramesUntil(EngineStateTitle::Name, 10));
    EXPECT_TRUE(m_pEngine->IsLetterboxOn());

    Type(' ');
    ASSERT_TRUE(Current(EngineStateShowLevel::Name));
    EXPECT_EQ(ShownLevel(), "level  1");
    EXPECT_FALSE(m_pEngine->IsLetterboxOn());

    Type(' ');
    ASSERT_TRUE(Current(EngineRunning::Name));
    EngineRunning* pRunning = ER();
    Player* pPlayer = m_pEngine->GetPlayer();
    ASSERT_EQ(pRunning->GetLevel()->GetId(), 0);
    EXPECT_EQ(pRunning->GetLevelTimer()->GetPowerTime(), 180.0f);

    TakeableCrate* pCrate = 0;
    Orientation start;
    ASSERT_NO_FATAL_FAILURE(CarryTheCrateAhead(&pCrate, &start));
    Orientation dropped = start;
    dropped.z = 7;
    EXPECT_EQ(*pCrate->GetOrientation(), dropped);
    SingleMoveMemorizer* pMoves = Singleton<SingleMoveMemorizer>::Instance();
    ASSERT_EQ(pMoves->Size(), 1);
    EXPECT_EQ(pMoves->GetMove(0).GetId(), pCrate->GetId());
    EXPECT_EQ(pMoves->GetMove(0).GetBefore(), start);
    EXPECT_EQ(pMoves->GetMove(0).GetAfter(), dropped);

    Stupid* pStupid = 0;
    ASSERT_NO_FATAL_FAILURE(SendTheStupidHome(&pStupid));
    EXPECT_EQ(pStupid->GetState(), OUT_OF_PLAY);
    EXPECT_GT(pRunning->GetScore().Get(), 0);

    // The replay: the crate back at its start, then where it was dropped.
    EXPECT_EQ(*pCrate->GetOrientation(), start);
    EXPECT_TRUE(m_pEngine->IsLetterboxOn());
    EXPECT_EQ(pPlayer->GetState(), OUT_OF_PLAY);
    Frame();
    EXPECT_EQ(*pCrate->GetOrientation(), dropped);
    ASSERT_TRUE(FramesUntil(EngineStateShowLevel::Name, 240));
    EXPECT_EQ(ShownLevel(), "level  2");
    EXPECT_NE(m_dir.Read("gs.cfg").find("\nreal_level 1.000000\n"), std::string::npos);
    EXPECT_TRUE(InOrder({"VORN version 1.1", "Loading...", "Config file: saving: camera_style follow",
                         "Config file: saving: control_style rkeys", "Config file: saving: real_level 1.000000"}));

    // Level 2, paused: the controls, the direction keys, and play on.
    Type(' ');
    ASSERT_TRUE(Current(EngineRunning::Name));
    EXPECT_EQ(pRunning->GetLevel()->GetId(), 1);
    EXPECT_EQ(pRunning->GetLevelTimer()->GetPowerTime(), 360.0f);
    Type(' ');
    ASSERT_TRUE(Current(EnginePaused::Name));
    EXPECT_TRUE(m_pEngine->IsFrozen());
    for (char key : {'s', 's'})
    {
        Type(key);
    }
    Type('e');
    for (char key : {'s', 's'})
    {
        Type(key);
    }
    Type('e');
    ASSERT_TRUE(Current(EngineRunning::Name));
    EXPECT_FALSE(m_pEngine->IsFrozen());
    EXPECT_NE(m_dir.Read("gs.cfg").find("\ncontrol_style dirkeys\n"), std::string::npos);
    EXPECT_NE(m_dir.Read("gs.cfg").find("\ncamera_style fixed\n"), std::string::npos);
    Hold('a', 10);
    EXPECT_FLOAT_EQ(pPlayer->GetOrientation()->yRot, 90);
    Frames(10);
    EXPECT_TRUE(Current(EngineRunning::Name));
}

// A new game's first level ends with a new high score, which the game
// state holds unsaved, and Space in the replay starts a new game, which
// loads the game state again: the file was never touched, so the styles
// chosen stay, nothing is reported, and the new game saves them with the
// high score.
TEST_F(PlayThrough, SpaceInTheReplayAfterANewHighScoreKeepsTheStylesChosen)
{
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
    TakeableCrate* pCrate = 0;
    Orientation start;
    ASSERT_NO_FATAL_FAILURE(CarryTheCrateAhead(&pCrate, &start));
    // Paused: the controls, the direction keys (which bring the fixed camera).
    for (char key : {' ', 's', 's', 'e', 's', 's', 'e'})
    {
        Type(key);
    }
    ASSERT_TRUE(Current(EngineRunning::Name));
    const std::string chosen = m_dir.Read("gs.cfg");
    ASSERT_NE(chosen.find("\ncontrol_style dirkeys\n"), std::string::npos);
    ASSERT_NE(chosen.find("\ncamera_style fixed\n"), std::string::npos);

    Stupid* pStupid = 0;
    ASSERT_NO_FATAL_FAILURE(SendTheStupidHome(&pStupid));
    EXPECT_GT(ER()->GetScore().GetHighScore(), 0);
    EXPECT_EQ(m_dir.Read("gs.cfg"), chosen);
    Type(' ');
    ASSERT_TRUE(Current(EngineStateShowLevel::Name));
    const std::string saved = m_dir.Read("gs.cfg");
    EXPECT_NE(saved.find("\ncontrol_style dirkeys\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\ncamera_style fixed\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\nhiscore "), std::string::npos) << saved;
    for (const std::string& line : Output())
    {
        EXPECT_EQ(line.find("Checksum failed"), std::string::npos) << line;
    }
}

// "gs.cfg" holds an older high score; the first level ends with a new one,
// held unsaved, and Space in the replay starts a new game, which loads the
// file again: the high score never goes down, so the new one is shown and
// saved (the rest of that new game: SpaceInTheReplayStartsANewGameAtTheSameLevel).
TEST_F(PlayThrough, SpaceInTheReplayKeepsANewHighScoreOverAnOlderSavedOne)
{
    GameState older;
    older.SetName("gs.cfg");
    older.Set("hiscore", 1.0f);
    ASSERT_TRUE(older.Save());
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
    ASSERT_EQ(ER()->GetScore().GetHighScore(), 1);
    Stupid* pStupid = 0;
    ASSERT_NO_FATAL_FAILURE(SendTheStupidHome(&pStupid));
    const int highScore = ER()->GetScore().GetHighScore();
    ASSERT_GT(highScore, 1);
    ASSERT_NE(m_dir.Read("gs.cfg").find("\nhiscore 1.000000\n"), std::string::npos);

    Type(' ');
    ASSERT_TRUE(Current(EngineStateShowLevel::Name));
    EXPECT_EQ(ER()->GetScore().GetHighScore(), highScore);
    const std::string saved = m_dir.Read("gs.cfg");
    EXPECT_NE(saved.find("\nhiscore " + ToString(static_cast<float>(highScore)) + "\n"), std::string::npos) << saved;
    GameState next; // the next start finds the file valid
    next.SetName("gs.cfg");
    EXPECT_TRUE(next.Load());
    EXPECT_EQ(next.GetFloat("hiscore"), static_cast<float>(highScore));
}

// A "gs.cfg" that is no plain file (a named pipe, which a reader would wait
// on for ever): Space on the title starts the game at once, with the
// defaults; the file is reported and left as it is, and choosing a style
// plays on with it but saves nothing over the file, and says so.
TEST_F(PlayThrough, AGameStateThatCannotBeOpenedIsLeftAndPlayGoesOnWithTheDefaults)
{
    NamedPipe pipe(m_dir.Path() + "gs.cfg");
    ASSERT_TRUE(pipe.IsMade());
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
    EXPECT_EQ(ER()->GetLevel()->GetId(), 0);
    // Paused: the controls, the direction keys.
    for (char key : {' ', 's', 's', 'e', 's', 's', 'e'})
    {
        Type(key);
    }
    ASSERT_TRUE(Current(EngineRunning::Name));
    EXPECT_EQ(m_pEngine->GetGameState()->Get("control_style"), "dirkeys");
    EXPECT_TRUE(pipe.IsUntouched());
    const std::vector<std::string>& output = Output();
    EXPECT_EQ(std::count(output.begin(), output.end(),
                         "Couldn't read config file gs.cfg (not a plain file): it is kept as it is, and the game "
                         "plays on without saving."),
              1);
    EXPECT_GE(std::count(output.begin(), output.end(), "Not saving gs.cfg: it could not be read, so it is kept as it is."),
              1);
    EXPECT_EQ(std::find(output.begin(), output.end(), "Checksum failed for config file gs.cfg"), output.end());
}

// A level won without a crate moved: the replay has no drop to show, and
// shows the level from above, looking at a shed, for its five seconds
// before the next level is announced.
TEST_F(PlayThrough, ALevelWonWithNoDropShowsTheLevelFromAboveForFiveSeconds)
{
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
    Stupid* pStupid = 0;
    ASSERT_NO_FATAL_FAILURE(SendTheStupidHome(&pStupid));
    EXPECT_EQ(Singleton<SingleMoveMemorizer>::Instance()->Size(), 0);
    EngineStateLevelCompleted* pReplay = dynamic_cast<EngineStateLevelCompleted*>(m_pEngine->GetCurrentState().GetPtr());
    ASSERT_NE(pReplay, nullptr);
    std::vector<VertexBase> sheds;
    for (Shed* pShed : InRoom<Shed>())
    {
        sheds.push_back(pShed->GetOrientation()->GetVertex());
    }
    ASSERT_FALSE(sheds.empty());

    // Frames of the level drawn: between the letterbox's bars, hardly a
    // black pixel.
    int drawn = 0;
    for (int frame = 0; frame < 300 && !pReplay->IsDone(); frame++)
    {
        Frame();
        if (pReplay->IsDone())
        {
            break;
        }
        ASSERT_NE(std::find(sheds.begin(), sheds.end(), pReplay->GetCamera()->GetLookAtPos()), sheds.end());
        int black = 0, band = 0;
        for (int y = GlContext::HEIGHT / 4; y < GlContext::HEIGHT * 3 / 4; y += 8)
        {
            for (int x = 0; x < GlContext::WIDTH; x += 8, band++)
            {
                GlContext::Rgb pixel = GlContext::ReadPixel(x, y);
                black += pixel.r + pixel.g + pixel.b < 30;
            }
        }
        ASSERT_LT(black, band / 10) << "frame " << frame;
        drawn++;
    }
    EXPECT_TRUE(pReplay->IsDone());
    // Five seconds of frames of 1/30 s, the first step on the first.
    EXPECT_GE(drawn, 150);
    EXPECT_LE(drawn, 152);
    ASSERT_TRUE(FramesUntil(EngineStateShowLevel::Name, 90));
    EXPECT_EQ(ShownLevel(), "level  2");
}

// The README's "Saved progress": a completed level's "real_level" and its
// new high score, held meanwhile, reach "gs.cfg" when the replay ends and
// the next level is announced, not before.
TEST_F(PlayThrough, TheLevelReachedAndTheHighScoreAreSavedWhenTheReplayEnds)
{
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
    Stupid* pStupid = 0;
    ASSERT_NO_FATAL_FAILURE(SendTheStupidHome(&pStupid));
    const int highScore = ER()->GetScore().GetHighScore();
    EXPECT_GT(highScore, 0);
    const std::string replaying = m_dir.Read("gs.cfg");
    EXPECT_EQ(replaying.find("real_level"), std::string::npos) << replaying;
    EXPECT_EQ(replaying.find("hiscore"), std::string::npos) << replaying;
    ASSERT_TRUE(FramesUntil(EngineStateShowLevel::Name, 240));
    const std::string saved = m_dir.Read("gs.cfg");
    EXPECT_NE(saved.find("\nreal_level 1.000000\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\nhiscore " + std::to_string(highScore) + ".000000\n"), std::string::npos) << saved;
}

// The README's "Saved progress": quitting during the replay after a win
// (Ctrl+Q, or the window closed) saves what the replay's end would have
// saved: the level reached and the new high score, in a file the next start
// finds valid.
class QuitDuringTheReplay : public PlayThrough, public ::testing::WithParamInterface<bool>
{
};

TEST_P(QuitDuringTheReplay, KeepsTheWin)
{
    const bool byCtrlQ = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
    Stupid* pStupid = 0;
    ASSERT_NO_FATAL_FAILURE(SendTheStupidHome(&pStupid));
    const int highScore = ER()->GetScore().GetHighScore();
    ASSERT_GT(highScore, 0);
    Frames(30);
    ASSERT_TRUE(Current(EngineStateLevelCompleted::Name));
    ASSERT_EQ(m_dir.Read("gs.cfg").find("real_level"), std::string::npos);
    if (byCtrlQ)
    {
        Trevalder::key(QUIT_KEY, true);
    }
    else
    {
        closed();
    }
    // The toolkit's close-down after Ctrl+Q closes the window too.
    closed();

    GameState next;
    next.SetName("gs.cfg");
    EXPECT_TRUE(next.Load());
    EXPECT_EQ(next.GetFloat("real_level"), 1.0f);
    EXPECT_EQ(next.GetFloat("hiscore"), static_cast<float>(highScore));
    EXPECT_EQ(std::count(Output().begin(), Output().end(), "Config file: saving: real_level 1.000000"), 1);
}

INSTANTIATE_TEST_SUITE_P(CtrlQOrTheWindowClosed, QuitDuringTheReplay, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "CtrlQ" : "WindowClosed";
                         });

// Quitting once the replay is over saves nothing more: its end saved the
// level reached once, and the next level is not counted by the quit.
TEST_F(PlayThrough, QuittingAfterTheReplayCountsNothingMore)
{
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
    Stupid* pStupid = 0;
    ASSERT_NO_FATAL_FAILURE(SendTheStupidHome(&pStupid));
    for (int i = 0; i < 240 && !dynamic_cast<EngineStateLevelCompleted*>(m_pEngine->GetCurrentState().GetPtr())->IsDone(); i++)
    {
        Frame();
    }
    ASSERT_TRUE(Current(EngineStateLevelCompleted::Name)); // the fade to the next level runs
    closed();
    ASSERT_TRUE(FramesUntil(EngineStateShowLevel::Name, 90));
    closed();
    EXPECT_NE(m_dir.Read("gs.cfg").find("\nreal_level 1.000000\n"), std::string::npos);
    EXPECT_EQ(std::count(Output().begin(), Output().end(), "Config file: saving: real_level 1.000000"), 1);
}

// The README's "How a level is won": Space during the replay starts a new
// game at the same level, announced again, and the win is not counted.
TEST_F(PlayThrough, SpaceInTheReplayStartsANewGameAtTheSameLevel)
{
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
    Stupid* pStupid = 0;
    ASSERT_NO_FATAL_FAILURE(SendTheStupidHome(&pStupid));
    Type(' ');
    ASSERT_TRUE(Current(EngineStateShowLevel::Name));
    EXPECT_EQ(ShownLevel(), "level  1");
    EXPECT_EQ(m_pEngine->GetGameState()->GetFloat("real_level"), 0.0f);
    EXPECT_EQ(m_dir.Read("gs.cfg").find("\nreal_level 1"), std::string::npos);
    Type(' ');
    ASSERT_TRUE(Current(EngineRunning::Name));
    EXPECT_EQ(ER()->GetLevel()->GetId(), 0);
    EXPECT_EQ(ER()->GetScore().Get(), 0);
}

// The README's "game.cfg" example, written beside the game as it stands
// there (its indented block under "Saved progress"), gives level 1 its time.
TEST_F(PlayThrough, TheReadmesGameCfgExampleSetsTheLevelTime)
{
    std::string example;
    for (const std::string& line : ReadmeSection("Saved progress"))
    {
        if (line.compare(0, 4, "    ") == 0)
        {
            example += line.substr(4) + "\n";
        }
        else if (!example.empty())
        {
            break;
        }
    }
    ASSERT_NE(example.find("level_time"), std::string::npos) << example;
    m_dir.Write("game.cfg", example);
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
    EXPECT_EQ(ER()->GetLevelTimer()->GetPowerTime(), 60.0f);
}

// The README: "restart level ... The crates stay where you moved them;
// only a game over puts them back where they stood when the level began",
// and after a game over "A new game started there plays that level afresh:
// every crate is back where it stood".  In level 1 a crate carried and
// dropped stays where it was dropped through a restart, and after the time
// runs out, Space on the title and Space on the level's number, it stands
// where it stood at the start again.
TEST_F(PlayThrough, RestartLevelKeepsTheCratesWhereAGameOverPutsThemBack)
{
    const std::vector<std::string> kept =
        ReadmeWords("The pause menu", "\\*\\*(restart level)\\*\\*: asks first .*? The crates stay where you moved "
                                      "them; only a (game over) puts them back where they stood when the level began");
    const std::vector<std::string> afresh =
        ReadmeWords("The game", "A new game started there plays that level afresh: every crate is back where it "
                                "stood when the level began \\(\\*\\*(restart level)\\*\\* on the pause menu keeps the "
                                "crates where you moved them\\)");
    ASSERT_EQ(kept.size() + afresh.size(), 3u) << "README.md no longer says what becomes of the crates";
    m_dir.Write("game.cfg", "1\n\ngame_over_max 1\ngame_over_text_time 1\n");
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
    TakeableCrate* pCrate = 0;
    Orientation start;
    ASSERT_NO_FATAL_FAILURE(CarryTheCrateAhead(&pCrate, &start));
    const Orientation dropped = *pCrate->GetOrientation();
    ASSERT_FALSE(dropped == start);
    // Where the level's crates stand: one where the crate was dropped, or
    // one where it stood.
    auto cratesAt = [&](const Orientation& at) {
        const std::vector<TakeableCrate*> crates = InRoom<TakeableCrate>();
        return std::count_if(crates.begin(), crates.end(),
                             [&](TakeableCrate* p) { return *p->GetOrientation() == at; });
    };

    // Paused: restart level, yes restart; the level's number, then Space.
    for (char key : {' ', 's', 'e', 's', 'e'})
    {
        Type(key);
    }
    ASSERT_TRUE(FramesUntil(EngineStateShowLevel::Name, 90));
    Type(' ');
    ASSERT_TRUE(Current(EngineRunning::Name));
    EXPECT_EQ(cratesAt(dropped), 1);
    EXPECT_EQ(cratesAt(start), 0);

    // The time runs out: the game over, the title, Space and Space.
    ER()->GetLevelTimer()->SetPowerTime(0.05f);
    ASSERT_TRUE(FramesUntil(EngineDeadState::Name, 30));
    ASSERT_TRUE(FramesUntil(EngineStateTitle::Name, 200));
    Type(' ');
    Type(' ');
    ASSERT_TRUE(Current(EngineRunning::Name));
    EXPECT_EQ(ER()->GetLevel()->GetId(), 0);
    EXPECT_EQ(cratesAt(start), 1);
    EXPECT_EQ(cratesAt(dropped), 0);
}

TEST_F(PlayThrough, TheTimeRunsOutThenAnIdleTitleShowsTheDemo)
{
    // Short times where the game lets them be set.
    m_dir.Write("game.cfg", "1\n\nlevel_time 2\ngame_over_max 1\ngame_over_text_time 1\ndemo_time_limit 2\n");
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstLevel());
    ASSERT_TRUE(FramesUntil(EngineDeadState::Name, 70));
    EXPECT_TRUE(m_pEngine->IsLetterboxOn());
    EXPECT_NE(m_dir.Read("gs.cfg").find("\ncamera_style follow\n"), std::string::npos);
    // A second, then the two-second fade.
    ASSERT_TRUE(FramesUntil(EngineStateTextGameOver::Name, 100));
    EXPECT_TRUE(m_pEngine->IsLetterboxOn());
    EXPECT_EQ(dynamic_cast<const TextLeaf*>(
                  dynamic_cast<EngineStateTextGameOver*>(m_pEngine->GetCurrentState().GetPtr())->GetText().GetPtr())
                  ->GetText(),
              ".game over.");
    ASSERT_TRUE(FramesUntil(EngineStateTitle::Name, 40));
    // The level reached stays: nothing was completed.
    EXPECT_EQ(m_pEngine->GetGameState()->GetFloat("real_level"), 0.0f);

    // Left alone, the title gives way to the demo of level 100, and the
    // demo to the title.
    ASSERT_TRUE(FramesUntil(EngineStateDemo::Name, 310));
    EngineStateDemo* pDemo = dynamic_cast<EngineStateDemo*>(m_pEngine->GetCurrentState().GetPtr());
    EXPECT_EQ(pDemo->GetLevel()->GetId(), 100);
    ASSERT_TRUE(FramesUntil(EngineStateTitle::Name, 130));
}

} // namespace
