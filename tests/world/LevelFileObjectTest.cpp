// The small objects of hand-made level files -- the sound source, the
// watcher and the locator -- read from their records and run as the engine
// runs them, and the state-transition table.
#include "engine/Engine.h"
#include "support/EngineFixture.h"
#include "support/FrameStep.h"
#include "support/RecordFile.h"
#include "support/ReportCapture.h"
#include "support/SoundLog.h"
#include "support/TestValues.h"
#include "world/Fsm.h"
#include "world/GameObjectSoundSource.h"
#include "world/GameObjectWatcher.h"
#include "world/Locator.h"
#include "world/Message.h"
#include "world/Player.h"
#include "world/Target.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

typedef std::vector<std::string> Lines;

// The engine in a recording state, which logs every message it is handed
// ("test_a.Message(name)") before passing it to the object it names.
class LevelFileObjectTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        m_pEngine->SetElapsedTime(0);
        Enter("test_a");
    }
    void TearDown() override
    {
        m_pEngine->ClearMessageQueue();
        m_pEngine->ClearGameObjects();
        m_pEngine->SetSoundPlayer(new SoundPlayer);
        EngineFixture::TearDown();
    }

    // An object of the id, read from the record and held by the engine.
    template <class T>
    SharedPtr<T> Hold(T* pObject, int id, const std::string& record)
    {
        SharedPtr<T> p(pObject);
        p->SetId(id);
        EXPECT_TRUE(LoadRecord(p.GetPtr(), record)) << record;
        m_pEngine->HoldGameObject(1, 1, p.GetPtr());
        return p;
    }

    // A target of the id in the state, held by the engine.
    SharedPtr<Target> Watched(int id, State state)
    {
        SharedPtr<Target> p(new Target);
        p->SetId(id);
        p->SetState(state);
        m_pEngine->HoldGameObject(1, 1, p.GetPtr());
        return p;
    }

    // How many messages of the name the state was handed.
    static long Delivered(const std::string& name)
    {
        return std::count(Log().begin(), Log().end(), "test_a.Message(" + name + ")");
    }

    // The engine at time t, delivering what is due.
    void At(double t)
    {
        m_pEngine->SetElapsedTime(t);
        m_pEngine->UpdateMessageQueue();
    }
};

class GameObjectSoundSourceTest : public LevelFileObjectTest
{
};

class GameObjectWatcherTest : public LevelFileObjectTest
{
};

class LocatorTest : public LevelFileObjectTest
{
};

} // namespace

TEST_F(GameObjectSoundSourceTest, PlaysEachPeriodWhileThePlayerIsInRangeAndItsTimerRunsAlways)
{
    SoundLog* pSounds = new SoundLog;
    m_pEngine->SetSoundPlayer(pSounds);
    // A range of radius 4 round the origin, a play every 2 seconds.
    SharedPtr<GameObjectSoundSource> pSource = Hold(new GameObjectSoundSource, 50, "0\n0\n0\n4\nbell.wav\n2\n");
    EXPECT_FALSE(pSource->HasLocation());
    EXPECT_FALSE(pSource->GetBoundingSphere());
    Player* pPlayer = m_pEngine->GetPlayer();
    auto playerAt = [&](float x) { pPlayer->SetOrientation(MakeOrientation(x, 0, 0, 0, 0, 0)); };
    // Frames of 1/32 s: 64 of them make a period exactly.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i)
        {
            StepFrame(1 / 32.0f);
            pSource->Update();
        }
    };
    ResetFrameClock();
    playerAt(3);
    frames(63);
    EXPECT_TRUE(pSounds->volumes.empty());
    frames(1);
    EXPECT_EQ(pSounds->volumes, std::vector<float>({0.25f}));
    frames(64);
    EXPECT_EQ(pSounds->volumes.size(), 2u);

    // Out of range when the period ends: silent, but the timer restarts.
    playerAt(5);
    frames(64);
    playerAt(3);
    frames(63);
    EXPECT_EQ(pSounds->volumes.size(), 2u);
    frames(1);
    EXPECT_EQ(pSounds->volumes.size(), 3u);
    EXPECT_EQ(pSounds->played.back(), m_pEngine->GetConfigValue("data_dir") + m_pEngine->GetConfigValue("slash") + "bell.wav");

    // Out of play, its timer stands.
    pSource->SetState(OUT_OF_PLAY);
    frames(100);
    pSource->SetState(UNKNOWN);
    frames(63);
    EXPECT_EQ(pSounds->volumes.size(), 3u);
    frames(1);
    EXPECT_EQ(pSounds->volumes.size(), 4u);
}

TEST_F(GameObjectWatcherTest, SendsItsMessagesOnEveryFrameTheObjectiveHolds)
{
    // While object 5 is in state 4, a message due a second later.
    SharedPtr<GameObjectWatcher> pWatcher =
        Hold(new GameObjectWatcher, 60, "and\n1\n5\n4\n1\nping\n1\n42\n4\n");
    SharedPtr<Target> pWatched = Watched(5, UNKNOWN);
    EXPECT_FALSE(pWatcher->HasLocation());
    pWatcher->Update();
    pWatched->SetState(VISIBLE);
    for (double t : {0.0, 0.04, 0.08})
    {
        At(t);
        pWatcher->Update();
    }
    pWatched->SetState(UNKNOWN);
    At(0.12);
    pWatcher->Update();
    // Each send waits for its own due time: 1, 1.04 and 1.08.
    const struct
    {
        double t;
        long delivered;
    } due[] = {{1.0, 0}, {1.02, 1}, {1.06, 2}, {1.1, 3}, {2.0, 3}};
    for (const auto& d : due)
    {
        At(d.t);
        EXPECT_EQ(Delivered("ping"), d.delivered) << d.t;
    }

    // Out of play, it watches no more.
    pWatched->SetState(VISIBLE);
    pWatcher->SetState(OUT_OF_PLAY);
    pWatcher->Update();
    At(5);
    EXPECT_EQ(Delivered("ping"), 3);
}

TEST_F(LocatorTest, FiresOnceOnItsObjectUntilRearmed)
{
    // Reacts to object 7; sends "ping" at once.
    SharedPtr<Locator> pLocator = Hold(new Locator, 30, "7\n1\n2\n3\n1.5\n1\nping\n0\n42\n4\n");
    EXPECT_EQ(pLocator->GetReactionId(), 7);
    EXPECT_EQ(pLocator->GetBoundingSphere()->GetCentre(), VertexBase(1, 2, 3));
    SharedPtr<Target> pFive = Watched(5, UNKNOWN);
    SharedPtr<Target> pSeven = Watched(7, UNKNOWN);
    pLocator->HandleObjectCollision(pFive.GetPtr());
    pLocator->HandlePlayerCollision(0);
    pLocator->HandlePlayerCollision(m_pEngine->GetPlayer()); // the player's id is 0
    EXPECT_EQ(Delivered("ping"), 0);
    pLocator->HandleObjectCollision(pSeven.GetPtr());
    EXPECT_EQ(Delivered("ping"), 1);
    EXPECT_EQ(pLocator->GetState(), OUT_OF_PLAY);
    pLocator->HandleObjectCollision(pSeven.GetPtr());
    EXPECT_EQ(Delivered("ping"), 1);

    // A message of code 0 rearms it.
    m_pEngine->SendGameMessage(new Message("rearm", 0, 0, 30, UNKNOWN));
    pLocator->HandleObjectCollision(pSeven.GetPtr());
    EXPECT_EQ(Delivered("ping"), 2);
}

TEST_F(LocatorTest, EachLocatorAnswersItsOwnOrientation)
{
    SharedPtr<Locator> pFirst = Hold(new Locator, 30, "7\n1\n2\n3\n1\n0\n");
    SharedPtr<Locator> pSecond = Hold(new Locator, 31, "7\n4\n5\n6\n1\n0\n");
    Orientation* pFirstPlace = pFirst->GetOrientation();
    Orientation* pSecondPlace = pSecond->GetOrientation();
    EXPECT_TRUE(*pFirstPlace == MakeOrientation(1, 2, 3, 0, 0, 0));
    EXPECT_TRUE(*pSecondPlace == MakeOrientation(4, 5, 6, 0, 0, 0));
    pFirst->SetOrientation(MakeOrientation(-1, 0, 1, 0, 90, 0));
    EXPECT_EQ(pFirst->GetPosition(), VertexBase(-1, 0, 1));
    EXPECT_TRUE(*pFirst->GetOrientation() == MakeOrientation(-1, 0, 1, 0, 0, 0));
    EXPECT_TRUE(*pSecondPlace == MakeOrientation(4, 5, 6, 0, 0, 0));
}

TEST_F(LevelFileObjectTest, BrokenRecordsSayWhatIsMissing)
{
    const struct
    {
        SharedPtr<GameObject> (*make)();
        const char* record;
        Lines report; // the last lines
    } cases[] = {
        {&NewObject<GameObjectSoundSource>, "0\n0\n0\n",
         {"Failed to load bounding sphere radius", "record.txt, Line 3: ", "Failed to load sound source sphere."}},
        {&NewObject<GameObjectSoundSource>, "0\n0\n0\n4\n", {"Expected wav file for sound source."}},
        {&NewObject<GameObjectSoundSource>, "0\n0\n0\n4\nbell.wav\n", {"Expected sound source period."}},
        // The objective's own report, then one line without file and line.
        {&NewObject<GameObjectWatcher>, "any\n", {"Expected operator, e.g. \"and\".", "Failed to load objective."}},
        {&NewObject<GameObjectWatcher>, "or\n1\n5\n", {"Expected state ID in objective.", "Failed to load objective."}},
        {&NewObject<GameObjectWatcher>, "and\n0\n", {"Expected number of messages."}},
        {&NewObject<GameObjectWatcher>, "and\n0\n1\nping\n",
         {"Expected message time interval.", "record.txt, Line 4: ", "Failed to load message."}},
        {&NewObject<Locator>, "", {"Expected locator reaction-object ID."}},
        // The sphere's own report alone.
        {&NewObject<Locator>, "7\n0\n0\n0\n", {"record.txt, Line 4: ", "Failed to load bounding sphere radius"}},
        {&NewObject<Locator>, "7\n0\n0\n0\n1\n", {"Expected number of messages."}},
    };
    for (const auto& c : cases)
    {
        SharedPtr<GameObject> pObject = c.make();
        EXPECT_EQ(FailureReport([&] { return LoadRecord(pObject.GetPtr(), c.record); }, c.report.size()), c.report)
            << pObject->GetTypeName() << " " << c.record;
    }
}

TEST(FsmTest, UnknownPairsLeaveTheStateAsItIs)
{
    Fsm fsm;
    const Message moving("go", 0, 0, 1, MOVING);
    EXPECT_EQ(fsm.GetNewState(VISIBLE, moving), VISIBLE);
    fsm.AddTransition(VISIBLE, MOVING, STATIONARY);
    EXPECT_EQ(fsm.GetNewState(VISIBLE, moving), STATIONARY);
    EXPECT_EQ(fsm.GetNewState(TAKEN, moving), TAKEN);
    EXPECT_EQ(fsm.GetNewState(VISIBLE, Message("stop", 0, 0, 1, DEAD)), VISIBLE);
}
