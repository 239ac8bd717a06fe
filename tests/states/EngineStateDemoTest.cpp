/*
 * Tests the demo screen and the level-completed replay screen on generated levels read from
 * levels2.txt. The base fixture loads the level file plus the title and show-level states, and its
 * teardown clears the singleton level server and its factory so the next test starts empty. InRoom
 * collects the objects of one type from the level's current room. The demo tests cover the order
 * of demo levels, the time limit, a level with no characters, and scoring. The completed-level
 * tests cover replay timing, an unknown crate id and the start button.
 */
#include "states/EngineStateDemo.h"

#include "engine/Camera.h"
#include "foundation/StringUtils.h"
#include "game/CrocHome.h"
#include "game/Stupid.h"
#include "game/TakeableCrate.h"
#include "states/EngineStateLevelCompleted.h"
#include "states/EngineStateShowLevel.h"
#include "states/EngineStateTitle.h"
#include "support/RecordingState.h"
#include "support/ScreenFixture.h"
#include "support/TestLevelFactory.h"
#include "world/Level.h"
#include "world/LevelServeOnFly.h"
#include "world/SingleMoveMemorizer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// 1/32 is exact in binary floating point, so frame times add up with no rounding; 32 steps make
// one second.
const float STEP = 1.0f / 32;

// The screens that play generated levels: the shipped workers file read.
class GeneratedLevelScreens : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        if (IsSkipped())
        {
            return;
        }
        ASSERT_TRUE(Server()->Load("levels2.txt"));
        ASSERT_TRUE(Registered<EngineStateTitle>(EngineStateTitle::Name)->Load());
        ASSERT_TRUE(Registered<EngineStateShowLevel>(EngineStateShowLevel::Name)->Load());
    }
    void TearDown() override
    {
        Server()->Clear();
        // An empty factory is installed so that no test's factory stays in the singleton server.
        Server()->SetLevelFactory(SharedPtr<LevelFactory>());
        ScreenFixture::TearDown();
    }

    static LevelServeOnFly* Server() { return Singleton<LevelServeOnFly>::Instance(); }
    EngineState* Current() const { return m_pEngine->GetCurrentState().GetPtr(); }

    // The objects of a kind in the level's current room, by ascending id.
    template <class T> std::vector<T*> InRoom(Level* pLevel)
    {
        std::vector<T*> objects;
        for (auto& entry : m_pEngine->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId()))
        {
            // The dynamic_cast both filters objects by type and converts them.
            if (T* p = dynamic_cast<T*>(entry.second.GetPtr()))
            {
                objects.push_back(p);
            }
        }
        return objects;
    }
};

class EngineStateDemoTest : public GeneratedLevelScreens
{
protected:
    void SetUp() override
    {
        GeneratedLevelScreens::SetUp();
        m_pDemo = Registered<EngineStateDemo>(EngineStateDemo::Name);
    }
    void ShowDemo() { m_pEngine->ChangeState(EngineStateDemo::Name, Engine::IMMEDIATE_INITIALISE); }

    EngineStateDemo* m_pDemo = 0;
};

TEST_F(EngineStateDemoTest, EachDemoShowsTheNextLevelFromAHundredFollowingOneOfItsCharacters)
{
    // Demo levels count up from 100, one per demo shown, so after two demos the next is 102.
    for (int expected : {100, 101})
    {
        ShowDemo();
        ASSERT_EQ(Current(), m_pDemo);
        Level* pLevel = m_pDemo->GetLevel();
        ASSERT_NE(pLevel, nullptr);
        EXPECT_EQ(pLevel->GetId(), expected);
        EXPECT_EQ(pLevel->GetRoomId(), pLevel->GetStartRoomId());
        EXPECT_EQ(m_pPlayer->GetLevel(), pLevel);
        EXPECT_EQ(m_pPlayer->GetState(), OUT_OF_PLAY);
        EXPECT_TRUE(m_pEngine->IsLetterboxOn());
        std::vector<Npc*> characters = InRoom<Npc>(pLevel);
        Npc* pFollowed = dynamic_cast<Npc*>(m_pDemo->GetCamera()->GetPlayer());
        EXPECT_NE(std::find(characters.begin(), characters.end(), pFollowed), characters.end());
        Frame(STEP);
        m_pEngine->ChangeState(EngineStateTitle::Name, Engine::IMMEDIATE);
        EXPECT_TRUE(m_pEngine->IsLetterboxOn());
    }
    EXPECT_EQ(EngineStateDemo::GetNextDemoLevel(), 102);
}

TEST_F(EngineStateDemoTest, KeepsTheTimeLimitReadOnItsFirstFrameThenFadesToTheTitle)
{
    // A limit of 0.0625 is two steps of 1/32. It is changed to 100 after the first frame to show
    // that the first reading is kept: there is no fade at the second frame and a fade by the
    // third.
    m_pEngine->SetConfigValue("demo_time_limit", "0.0625");
    ShowDemo();
    Frame(STEP);
    m_pEngine->SetConfigValue("demo_time_limit", "100");
    Frame(STEP);
    EXPECT_FALSE(m_pEngine->IsFading());
    Frame(STEP);
    EXPECT_TRUE(m_pEngine->IsFading());
    // At 0.04 s per frame, the 80-frame bound allows 3.2 s for the fade to finish.
    for (int frame = 0; frame < 80 && m_pEngine->IsFading(); frame++)
    {
        Frame(0.04f);
    }
    ASSERT_EQ(Current(), Registered<EngineStateTitle>(EngineStateTitle::Name));

    // The next demo keeps the limit read first.
    ShowDemo();
    for (int frame = 0; frame < 3; frame++)
    {
        Frame(STEP);
    }
    EXPECT_TRUE(m_pEngine->IsFading());
}

TEST_F(EngineStateDemoTest, ALevelWithoutCharactersGoesBackToTheTitleAtOnce)
{
    // The meadow levels have no characters to follow, so the demo must hand over to the title
    // inside ChangeState.
    LevelServerWith emptyLevels(new TestLevelFactory("meadow.comp"));
    ShowDemo();
    EXPECT_EQ(Current(), Registered<EngineStateTitle>(EngineStateTitle::Name));
    EXPECT_TRUE(m_pEngine->IsLetterboxOn());
}

TEST_F(EngineStateDemoTest, AStupidHomeInTheDemoScoresAndCompletesNothing)
{
    m_pRunning->GetScore().Reset();
    ShowDemo();
    Level* pLevel = m_pDemo->GetLevel();
    std::vector<Stupid*> stupids = InRoom<Stupid>(pLevel);
    std::vector<CrocHome*> homes = InRoom<CrocHome>(pLevel);
    ASSERT_FALSE(stupids.empty());
    ASSERT_FALSE(homes.empty());
    for (Stupid* pStupid : stupids)
    {
        // Each Stupid is put back in play and then walked into a home. In the demo it must go out
        // of play, with no score, no completion and no save.
        pStupid->SetState(UNKNOWN);
        pStupid->HandleObjectCollision(homes.front());
        EXPECT_EQ(pStupid->GetState(), OUT_OF_PLAY);
    }
    EXPECT_FALSE(m_pEngine->IsLevelCompleted());
    Frame(STEP);
    EXPECT_EQ(Current(), m_pDemo);
    EXPECT_EQ(m_pRunning->GetScore().Get(), 0);
    EXPECT_FALSE(m_saves.Exists("gs.cfg"));
}

class EngineStateLevelCompletedTest : public GeneratedLevelScreens
{
protected:
    void SetUp() override
    {
        GeneratedLevelScreens::SetUp();
        if (IsSkipped())
        {
            return;
        }
        m_pCompleted = Registered<EngineStateLevelCompleted>(EngineStateLevelCompleted::Name);
        SaveLevel("0");
        m_pLevel = Server()->GetLevel(0);
        ASSERT_NE(m_pLevel, nullptr);
        m_pLevel->SetRoomId(m_pLevel->GetStartRoomId());
        HoldCrates();
        // At least five crates are needed, because the largest case replays five drops.
        ASSERT_GE(m_crates.size(), 5u);
        Moves()->Clear();
    }
    void TearDown() override
    {
        Moves()->Clear();
        GeneratedLevelScreens::TearDown();
    }

    static SingleMoveMemorizer* Moves() { return Singleton<SingleMoveMemorizer>::Instance(); }
    void HoldCrates()
    {
        std::vector<TakeableCrate*> crates = InRoom<TakeableCrate>(m_pLevel);
        m_crates.assign(crates.begin(), crates.end());
    }

    // A drop of the crate two units along x from its start.
    void RecordDrop(int id, const Orientation& start)
    {
        Orientation after = start;
        after.x += 2;
        Moves()->AddMove(MemMove(id, start, after));
    }

    // Runs the replay; the frames (from 1) on which each step came and the
    // frame on which it ended.
    void Replay(std::vector<int>* pSteps, int* pDoneFrame)
    {
        // Steps of exactly 1/32 s.
        ResetFrameClock();
        m_pEngine->ChangeState(EngineStateLevelCompleted::Name, Engine::IMMEDIATE);
        int index = m_pCompleted->GetReplayIndex();
        for (int frame = 1; frame <= 200 && !m_pCompleted->IsDone(); frame++)
        {
            Frame(STEP);
            if (m_pCompleted->GetReplayIndex() != index)
            {
                index = m_pCompleted->GetReplayIndex();
                pSteps->push_back(frame);
            }
            *pDoneFrame = frame;
        }
    }

    EngineStateLevelCompleted* m_pCompleted = 0;
    Level* m_pLevel = 0;
    // Held: the next level's building lets go of the level's own.
    std::vector<SharedPtr<TakeableCrate>> m_crates;
};

TEST_F(EngineStateLevelCompletedTest, ReplaysTheDropsInFiveSecondsAndSavesTheNextLevel)
{
    struct Case
    {
        int drops;
        std::vector<int> steps; // frames of 1/32 s
        int doneFrame;
    };
    // The first step on the first frame, then one each time more than 5/n
    // seconds have passed; the end 5/n seconds after the last step.  With
    // no drop, one step shows the level for the five seconds.
    const std::vector<Case> cases = {
        {0, {1}, 162},
        {1, {1}, 162},
        {5, {1, 34, 67, 100, 133}, 166},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.drops);
        SaveLevel("0");
        m_pEngine->ChangeState(EngineStateTitle::Name, Engine::IMMEDIATE);
        Moves()->Clear();
        for (int i = 0; i < c.drops; i++)
        {
            RecordDrop(m_crates[i]->GetId(), *m_crates[i]->GetOrientation());
            // Where the player left it.
            Orientation elsewhere = *m_crates[i]->GetOrientation();
            // Moved away from where the drop ended, so the replay has to put each crate at the
            // move's after orientation.
            elsewhere.z += 7;
            m_crates[i]->SetOrientation(elsewhere);
        }
        std::vector<int> steps;
        int doneFrame = 0;
        Replay(&steps, &doneFrame);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(doneFrame, c.doneFrame);
        EXPECT_TRUE(m_pEngine->IsLetterboxOn());
        EXPECT_EQ(m_pPlayer->GetState(), OUT_OF_PLAY);
        for (int i = 0; i < c.drops; i++)
        {
            EXPECT_EQ(*m_crates[i]->GetOrientation(), Moves()->GetMove(i).GetAfter()) << i;
        }
        // The next level was built at once: the completed level's crates are gone.
        EXPECT_EQ(m_pEngine->GetGameObject(m_crates[0]->GetId()), SharedPtr<GameObject>());
        // real_level is stored as a float string, so the next level 1 appears as "1.000000".
        EXPECT_EQ(m_pGameState->Get("real_level"), ToString(1.0f));
        EXPECT_NE(m_saves.Read("gs.cfg").find("real_level 1.000000\n"), std::string::npos);
        EXPECT_TRUE(m_pEngine->IsFading());
        for (int frame = 0; frame < 80 && m_pEngine->IsFading(); frame++)
        {
            Frame(0.04f);
        }
        EXPECT_EQ(Current(), Registered<EngineStateShowLevel>(EngineStateShowLevel::Name));
        // Level 0's room is restored and its crates are held again, because building the next
        // level let go of the old ones.
        m_pLevel = Server()->GetLevel(0);
        m_pLevel->SetRoomId(m_pLevel->GetStartRoomId());
        HoldCrates();
    }
}

TEST_F(EngineStateLevelCompletedTest, AStepOfAnUnknownCrateMovesNothingAndTheStartButtonStartsAgain)
{
    Orientation start = *m_crates[0]->GetOrientation();
    // The first recorded step names id 9999, which matches no object, so the first frame advances
    // the index without moving the crate.
    RecordDrop(9999, start);
    RecordDrop(m_crates[0]->GetId(), start);
    m_pEngine->ChangeState(EngineStateLevelCompleted::Name, Engine::IMMEDIATE);
    Frame(STEP);
    EXPECT_EQ(m_pCompleted->GetReplayIndex(), 1);
    EXPECT_EQ(*m_crates[0]->GetOrientation(), start);
    // With two moves, the wait is more than 2.5 s, which is 80 frames, so 81 frames are allowed.
    for (int frame = 0; frame < 81 && m_pCompleted->GetReplayIndex() < 2; frame++)
    {
        Frame(STEP);
    }
    EXPECT_EQ(*m_crates[0]->GetOrientation(), Moves()->GetMove(1).GetAfter());
    EXPECT_EQ(m_pCompleted->GetCamera()->GetLookAtPos(), Moves()->GetMove(1).GetAfter().GetVertex());

    // The start button during the replay: a new game at the completed level.
    m_pRunning->GetScore().Set(50);
    // Pressing Red during the replay starts a new game at the completed level: the score and
    // real_level are reset, and the show-level screen follows.
    m_pEngine->Red(true);
    EXPECT_EQ(Current(), Registered<EngineStateShowLevel>(EngineStateShowLevel::Name));
    EXPECT_EQ(m_pRunning->GetScore().Get(), 0);
    EXPECT_EQ(m_pGameState->GetFloat("real_level"), 0.0f);
}

} // namespace
