#include "engine/Engine.h"
#include "engine/RecipientIds.h"
#include "engine/SoundPlayer.h"
#include "support/EngineFixture.h"
#include "support/WaitFor.h"
#include "world/GameObject.h"
#include "world/Level.h"
#include "world/Message.h"
#include "world/Player.h"
#include "world/SpecialRecipient.h"

#include "foundation/ServerSocket.h"
#include "world/MessageSerializer.h"
#include "world/State.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

using namespace Trevalder;

namespace
{
typedef std::vector<std::string> Calls;

// A game object that remembers the codes it received.
class CountingObject : public GameObject
{
public:
    explicit CountingObject(int id) { SetId(id); }
    void ReceiveMessage(const Message& m) override
    {
        codes.push_back(m.GetCode());
        GameObject::ReceiveMessage(m);
    }
    void Draw() override {}
    const BoundingSphere* GetBoundingSphere() const override { return 0; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "counting"; }
    std::vector<int> codes;
};

class SoundLog : public SoundPlayer
{
public:
    bool PlayWav(const std::string& path, float volume) override
    {
        paths.push_back(path);
        volumes.push_back(volume);
        return true;
    }
    std::vector<std::string> paths;
    std::vector<float> volumes;
};

class EngineMessagesTest : public EngineFixture
{
protected:
    SharedPtr<Message> Send(const std::string& name, float delay, int recipient, int code = 0)
    {
        SharedPtr<Message> pMessage(new Message(name, delay, 1, recipient, code));
        m_pEngine->SendGameMessage(pMessage);
        return pMessage;
    }
};

TEST_F(EngineMessagesTest, NoDelayIsHandledInsideTheSend)
{
    Enter("test_a");
    Send("now", 0, 5);
    EXPECT_EQ(Log(), Calls({"test_a.Message(now)"}));
}

TEST_F(EngineMessagesTest, DelayedMessageIsDeliveredOnlyOnceTimeIsStrictlyPastItsDueTime)
{
    Enter("test_a");
    m_pEngine->SetElapsedTime(10.0);
    SharedPtr<Message> pMessage = Send("later", 0.5f, 5);
    EXPECT_FLOAT_EQ(pMessage->GetRealTime(), 10.5f);
    m_pEngine->SetElapsedTime(10.5);
    m_pEngine->UpdateMessageQueue();
    EXPECT_TRUE(Log().empty());
    m_pEngine->SetElapsedTime(10.51);
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(Log(), Calls({"test_a.Message(later)"}));
}

TEST_F(EngineMessagesTest, EarlierDueTimeIsDeliveredFirst)
{
    Enter("test_a");
    m_pEngine->SetElapsedTime(1.0);
    Send("two", 2.0f, 5);
    Send("one", 1.0f, 5);
    m_pEngine->SetElapsedTime(5.0);
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(Log(), Calls({"test_a.Message(one)", "test_a.Message(two)"}));
}

TEST_F(EngineMessagesTest, FrozenEngineHoldsDelayedMessagesButNotImmediateOnes)
{
    Enter("test_a");
    m_pEngine->SetElapsedTime(1.0);
    Send("held", 0.1f, 5);
    m_pEngine->Freeze(true);
    m_pEngine->SetElapsedTime(9.0);
    m_pEngine->UpdateMessageQueue();
    Send("now", 0, 5);
    EXPECT_EQ(Log(), Calls({"test_a.Message(now)"}));
    m_pEngine->Freeze(false); // back to 1.0
    m_pEngine->SetElapsedTime(1.2);
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(Log().back(), "test_a.Message(held)");
}

TEST_F(EngineMessagesTest, RecipientIdChoosesTheRoad)
{
    Enter("test_a");
    SharedPtr<CountingObject> pObject(new CountingObject(5));
    m_pEngine->HoldGameObject(1, 1, pObject);
    SoundLog* pSound = new SoundLog;
    m_pEngine->SetSoundPlayer(pSound);

    Send("button117.wav", 0, RecipientId::SOUND, 7);
    Send("to player", 0, RecipientId::PLAYER, 9);
    Send("to five", 0, 5, 4);
    Send("to nobody", 0, -1, 3);
    Send("not special", 0, -998, 3);

    EXPECT_EQ(pSound->paths, Calls({"button117.wav"})); // at full volume
    EXPECT_EQ(pSound->volumes, std::vector<float>({1.0f}));
    EXPECT_EQ(m_pEngine->GetPlayer()->GetState(), 9);
    EXPECT_EQ(pObject->codes, std::vector<int>({4}));
    EXPECT_EQ(pObject->GetState(), 4);
    // Every id but a special one and 0 goes through the current state.
    EXPECT_EQ(Log(), Calls({"test_a.Message(to five)", "test_a.Message(to nobody)",
                            "test_a.Message(not special)"}));
    for (const auto& entry : m_pEngine->GetSpecialRecipients())
    {
        EXPECT_EQ(entry.second->GetState(), 0) << entry.first;
    }
    m_pEngine->SetSoundPlayer(SharedPtr<SoundPlayer>());
}

TEST_F(EngineMessagesTest, SpecialRecipientsAreTheNineFixedIds)
{
    std::vector<int> ids;
    for (const auto& entry : m_pEngine->GetSpecialRecipients())
    {
        ids.push_back(entry.first);
        EXPECT_EQ(entry.second->GetId(), 0);
    }
    EXPECT_EQ(ids, std::vector<int>({RecipientId::SOUND, RecipientId::CUT_SCENE, RecipientId::POWER_TIMER,
                                     RecipientId::HEALTH, RecipientId::MAX_HEALTH, RecipientId::FLIGHT,
                                     RecipientId::SPEED, RecipientId::EARTHQUAKE, RecipientId::AMMUNITION}));
}

TEST_F(EngineMessagesTest, ResendingAWaitingMessageQueuesACopy)
{
    Enter("test_a");
    m_pEngine->SetElapsedTime(1.0);
    SharedPtr<Message> pMessage = Send("again", 1.0f, 5);
    m_pEngine->SetElapsedTime(1.5);
    m_pEngine->SendGameMessage(pMessage);
    EXPECT_FLOAT_EQ(pMessage->GetRealTime(), 2.0f); // the waiting one keeps its time
    m_pEngine->SetElapsedTime(2.1);
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(Log(), Calls({"test_a.Message(again)"}));
    m_pEngine->SetElapsedTime(2.6);
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(Log(), Calls({"test_a.Message(again)", "test_a.Message(again)"}));
    // Delivered, the original may be sent again itself.
    m_pEngine->SendGameMessage(pMessage);
    EXPECT_TRUE(pMessage->IsQueued());
}

TEST_F(EngineMessagesTest, ClearMessagesKeepsOtherRecipientsInOrder)
{
    Enter("test_a");
    m_pEngine->SetElapsedTime(1.0);
    Send("a12", 1.0f, 12);
    Send("b7", 2.0f, 7);
    Send("c12", 3.0f, 12);
    Send("d8", 4.0f, 8);
    m_pEngine->ClearMessages(12);
    m_pEngine->SetElapsedTime(10.0);
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(Log(), Calls({"test_a.Message(b7)", "test_a.Message(d8)"}));
    Send("e", 1.0f, 5);
    m_pEngine->ClearMessageQueue();
    m_pEngine->SetElapsedTime(20.0);
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(Log().size(), 2u);
}

class EngineGameObjectsTest : public EngineFixture
{
};

TEST_F(EngineGameObjectsTest, RoomMapIsMadeOnFirstRequest)
{
    EXPECT_TRUE(m_pEngine->GetGameObjects(3, 7).empty());
    SharedPtr<CountingObject> pObject(new CountingObject(4));
    m_pEngine->GetGameObjects(3, 7)[4] = pObject;
    EXPECT_EQ(m_pEngine->GetGameObjects(3, 7).size(), 1u);
    EXPECT_FALSE(m_pEngine->GetGameObject(4)); // not held in the map of all objects
}

TEST_F(EngineGameObjectsTest, HoldingASecondObjectOfAnIdReplacesTheFirst)
{
    SharedPtr<CountingObject> pFirst(new CountingObject(5));
    SharedPtr<CountingObject> pSecond(new CountingObject(5));
    m_pEngine->HoldGameObject(1, 2, pFirst);
    m_pEngine->HoldGameObject(1, 2, pSecond);
    EXPECT_EQ(m_pEngine->GetGameObject(5).GetPtr(), pSecond.GetPtr());
    EXPECT_EQ(m_pEngine->GetGameObjects(1, 2)[5].GetPtr(), pSecond.GetPtr());
    EXPECT_FALSE(m_pEngine->GetGameObject(6));
}

TEST_F(EngineGameObjectsTest, ChangeRoomMovesTheObjectWithinItsLevel)
{
    Level level;
    level.SetId(1);
    SharedPtr<CountingObject> pObject(new CountingObject(9));
    pObject->SetLevel(&level);
    pObject->SetRoomId(1);
    m_pEngine->HoldGameObject(1, 1, pObject);
    m_pEngine->GameObjectChangeRoom(9, 2);
    m_pEngine->GameObjectChangeRoom(1234, 2); // not held: ignored
    EXPECT_EQ(pObject->GetRoomId(), 2);
    EXPECT_EQ(m_pEngine->GetGameObjects(1, 1).count(9), 0u);
    EXPECT_EQ(m_pEngine->GetGameObjects(1, 2).count(9), 1u);
    EXPECT_EQ(m_pEngine->GetGameObject(9).GetPtr(), pObject.GetPtr());
    m_pEngine->ClearGameObjects();
    EXPECT_FALSE(m_pEngine->GetGameObject(9));
    EXPECT_TRUE(m_pEngine->GetGameObjects(1, 2).empty());
}

TEST_F(EngineGameObjectsTest, GameOverTellsTheStateAndResetsEveryObject)
{
    Enter("test_a");
    SharedPtr<CountingObject> pObject(new CountingObject(3));
    pObject->SetState(MOVING);
    m_pEngine->HoldGameObject(1, 1, pObject);
    m_pEngine->GameOver();
    EXPECT_EQ(Log(), Calls({"test_a.GameOver"}));
    EXPECT_EQ(pObject->GetState(), UNKNOWN);
}

} // namespace

namespace
{
// Remembers the thread on which each message reached it.
class ThreadNotingObject : public CountingObject
{
public:
    explicit ThreadNotingObject(int id) : CountingObject(id) {}
    void ReceiveMessage(const Message& m) override
    {
        threads.push_back(std::this_thread::get_id());
        CountingObject::ReceiveMessage(m);
    }
    std::vector<std::thread::id> threads;
};

class EngineNetworkTest : public EngineFixture
{
protected:
    // Hands the messages over from a thread of their own, as the receive
    // thread does.
    void ReceiveOnAnotherThread(std::vector<SharedPtr<Message>> messages)
    {
        std::thread receiver([this, &messages]() {
            for (SharedPtr<Message>& pMessage : messages)
            {
                m_pEngine->NetworkReceiveMessage(pMessage);
            }
            messages.clear();
        });
        receiver.join();
    }

    // Points the client at a fresh loop-back server.
    void ConfigureServer(const ServerSocket& server)
    {
        m_pEngine->SetConfigValue("servername", "127.0.0.1");
        m_pEngine->SetConfigValue("serverport", std::to_string(server.GetPort()).c_str());
    }
};

TEST_F(EngineNetworkTest, MessagesFromAnotherThreadAreDeliveredOnTheMainThread)
{
    Enter("test_a");
    m_pEngine->HoldGameObject(1, 1, new CountingObject(5));
    ReceiveOnAnotherThread({new Message("net now", 0, 9, 5, 1), new Message("net later", 1.0f, 9, 5, 1)});
    EXPECT_TRUE(Log().empty()); // nothing reaches the state on the sender's thread
    m_pEngine->SetElapsedTime(3.0);
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(Log(), Calls({"test_a.Message(net now)"}));
    m_pEngine->SetElapsedTime(4.5);
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(Log(), Calls({"test_a.Message(net now)", "test_a.Message(net later)"}));
}

// The peer is not trusted: it may reach the player and the objects in play
// with a state and a finite delay, and nothing else.
TEST_F(EngineNetworkTest, OnlyMessagesToPlayOnThePlayerOrAHeldObjectAreDelivered)
{
    Enter("test_a");
    SharedPtr<CountingObject> pObject(new CountingObject(5));
    m_pEngine->HoldGameObject(1, 1, pObject);
    SoundLog* pSound = new SoundLog;
    m_pEngine->SetSoundPlayer(pSound);
    m_pEngine->GetPlayer()->SetState(UNKNOWN);
    const float inf = std::numeric_limits<float>::infinity();
    const int droppedBefore = m_pEngine->NetworkMessagesDropped();
    ReceiveOnAnotherThread({
        new Message("object", 0, 9, 5, MOVING),                // delivered
        new Message("player", 0, 9, 0, DEAD),                  // delivered
        new Message("beep.wav", 0, 9, RecipientId::SOUND, 0),  // special recipient
        new Message("cutscene1.txt", 0, 9, RecipientId::CUT_SCENE, 0), // special recipient
        new Message("nobody", 0, 9, 77, MOVING),               // no such object
        new Message("unknown negative", 0, 9, -5, MOVING),     // no such object
        new Message("code too high", 0, 9, 5, NUM_STATES),     // not a state
        new Message("private code", 0, 9, 0, 10001),           // not a state
        new Message("negative code", 0, 9, 5, -1),            // not a state
        new Message("forever", inf, 9, 5, TAKEN),              // endless delay
        new Message("huge", 3e38f, 9, 5, TAKEN),               // longer than an hour
        new Message("an hour on", 3600.5f, 9, 5, TAKEN),       // longer than an hour
        new Message("never", std::nanf(""), 9, 5, TAKEN),      // no delay at all
        new Message("later", 0.5f, 9, 5, STATIONARY),          // delivered later
    });
    m_pEngine->SetElapsedTime(1.0);
    m_pEngine->UpdateMessageQueue();
    m_pEngine->SetElapsedTime(100.0);
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(pObject->codes, std::vector<int>({MOVING, STATIONARY}));
    EXPECT_EQ(m_pEngine->NetworkMessagesQueued(), 0); // nothing refused waits
    EXPECT_EQ(m_pEngine->NetworkMessagesDropped() - droppedBefore, 11); // and every one refused is counted
    EXPECT_EQ(m_pEngine->GetPlayer()->GetState(), DEAD);
    EXPECT_TRUE(pSound->paths.empty());
    EXPECT_EQ(Log(), Calls({"test_a.Message(object)", "test_a.Message(later)"}));
    EXPECT_EQ(m_pEngine->GetCurrentState().GetPtr(), m_pA); // no cut scene began
    m_pEngine->SetSoundPlayer(SharedPtr<SoundPlayer>());
}

// Ten thousand messages handed over at once: a thousand wait for the main
// thread, and every one dropped at the hand-over is counted.
TEST_F(EngineNetworkTest, AtMostAThousandMessagesWaitForTheMainThread)
{
    const int droppedBefore = m_pEngine->NetworkMessagesDropped();
    std::vector<SharedPtr<Message>> flood;
    for (int i = 0; i < 10000; ++i)
    {
        flood.push_back(new Message("flood", 0, 9, 0, 0));
    }
    ReceiveOnAnotherThread(flood);
    EXPECT_EQ(m_pEngine->NetworkMessagesWaiting(), Engine::MAX_NETWORK_MESSAGES);
    EXPECT_EQ(m_pEngine->NetworkMessagesDropped() - droppedBefore, 9000);
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(m_pEngine->NetworkMessagesWaiting(), 0);
    EXPECT_EQ(m_pEngine->NetworkMessagesDropped() - droppedBefore, 9000); // the thousand were delivered
}

// A peer floods the delayed queue through a real socket: 10,000 messages,
// half of them due in 3e38 seconds and half in half an hour.  Only those
// within the hour are queued, at most a thousand at once (the rest dropped
// and counted), while the game's own delayed messages, more than a thousand
// of them, are all queued and delivered when due.
class EngineNetworkFloodTest : public EngineNetworkTest
{
protected:
    void SetUp() override
    {
        EngineNetworkTest::SetUp();
        m_pStateBefore = m_pEngine->GetCurrentState();
        m_timeBefore = m_pEngine->GetElapsedTime();
        m_serverBefore = {m_pEngine->GetConfigValue("servername"), m_pEngine->GetConfigValue("serverport")};
    }
    void TearDown() override
    {
        if (m_pPeer)
        {
            m_pPeer->Close();
        }
        m_server.Close();
        EXPECT_TRUE(WaitFor([this]() { return !m_pEngine->IsNetworkReceiving(); }));
        m_pEngine->UpdateMessageQueue(); // hands over what is still waiting
        m_pEngine->ClearMessages(OBJECT);
        m_pEngine->ClearMessages(OWN);
        m_pEngine->RemoveGameObject(OBJECT);
        m_pEngine->SetConfigValue("servername", m_serverBefore.first.c_str());
        m_pEngine->SetConfigValue("serverport", m_serverBefore.second.c_str());
        m_pEngine->SetElapsedTime(m_timeBefore);
        m_pEngine->ChangeState(m_pStateBefore, Engine::IMMEDIATE);
        EngineNetworkTest::TearDown();
    }

    // The peer writes the messages; each batch is handed over at once.
    void Flood(int count, float delay)
    {
        MessageSerializer writer(m_pPeer);
        for (int i = 0; i < count; ++i)
        {
            ASSERT_TRUE(writer.WriteMessage(new Message("net", delay, 3, OBJECT, MOVING)));
        }
        ASSERT_TRUE(WaitFor([this, count]() { return m_pEngine->NetworkMessagesWaiting() == count; }));
        m_pEngine->UpdateMessageQueue();
    }
    // The game's own messages, due in five seconds.
    void SendOwn(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            m_pEngine->SendGameMessage(new Message("own", 5.0f, 1, OWN, 0));
        }
    }
    int Delivered(const std::string& name)
    {
        return static_cast<int>(std::count(Log().begin(), Log().end(), "test_a.Message(" + name + ")"));
    }

    static const int OBJECT = 5; // the held object the peer may reach
    static const int OWN = 6;    // the game's own messages go here
    ServerSocket m_server{0};
    SharedPtr<Socket> m_pPeer;
    SharedPtr<EngineState> m_pStateBefore;
    double m_timeBefore = 0;
    std::pair<std::string, std::string> m_serverBefore;
};

TEST_F(EngineNetworkFloodTest, APeerQueuesAtMostAThousandWhileTheGamesOwnArriveOnTime)
{
    Enter("test_a");
    m_pEngine->HoldGameObject(1, 1, new CountingObject(OBJECT));
    ASSERT_TRUE(m_server.IsListening());
    ConfigureServer(m_server);
    ASSERT_TRUE(m_pEngine->NetworkInit());
    m_pPeer = new Socket(m_server.Accept());
    ASSERT_GE(m_pPeer->GetDescriptor(), 0);

    m_pEngine->SetElapsedTime(10.0);
    const int droppedBefore = m_pEngine->NetworkMessagesDropped();
    SendOwn(1200);
    // In batches of 500, below the hand-over's own limit.
    for (int batch = 0; batch < 10; ++batch)
    {
        ASSERT_NO_FATAL_FAILURE(Flood(500, 3e38f));
        ASSERT_NO_FATAL_FAILURE(Flood(500, 1800.0f));
        EXPECT_LE(m_pEngine->NetworkMessagesQueued(), Engine::MAX_NETWORK_MESSAGES_QUEUED);
    }
    EXPECT_EQ(m_pEngine->NetworkMessagesQueued(), 1000);
    // Those due in 3e38 seconds are refused, and of the rest all but the
    // thousand queued are dropped: every one is counted.
    EXPECT_EQ(m_pEngine->NetworkMessagesDropped() - droppedBefore, 5000 + 4000);
    SendOwn(1200);

    m_pEngine->SetElapsedTime(14.99);
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(Delivered("own"), 0);
    m_pEngine->SetElapsedTime(15.01);
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(Delivered("own"), 2400);
    EXPECT_EQ(Delivered("net"), 0);

    // Delivered, the peer's messages make room for more.
    m_pEngine->SetElapsedTime(1810.5);
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(Delivered("net"), 1000);
    EXPECT_EQ(m_pEngine->NetworkMessagesQueued(), 0);
    ASSERT_NO_FATAL_FAILURE(Flood(1, 1.0f));
    EXPECT_EQ(m_pEngine->NetworkMessagesQueued(), 1);
}

// The whole road: a peer writes a message, the client's receive thread reads
// it and hands it over, and only the main thread's next update delivers it.
TEST_F(EngineNetworkTest, AMessageFromTheServerArrivesAtTheNextUpdate)
{
    Enter("test_a");
    SharedPtr<ThreadNotingObject> pObject(new ThreadNotingObject(5));
    m_pEngine->HoldGameObject(1, 1, pObject);
    ServerSocket server(0);
    ASSERT_TRUE(server.IsListening());
    ConfigureServer(server);
    ASSERT_TRUE(m_pEngine->NetworkInit());
    SharedPtr<Socket> pPeer(new Socket(server.Accept()));
    ASSERT_GE(pPeer->GetDescriptor(), 0);
    EXPECT_TRUE(m_pEngine->IsNetworkReceiving());
    EXPECT_FALSE(m_pEngine->NetworkInit()); // one client at a time

    MessageSerializer writer(pPeer);
    ASSERT_TRUE(writer.WriteMessage(new Message("from server", 0, 3, 5, MOVING)));
    ASSERT_TRUE(WaitFor([this]() { return m_pEngine->NetworkMessagesWaiting() == 1; }));
    EXPECT_TRUE(pObject->codes.empty());
    m_pEngine->UpdateMessageQueue();
    EXPECT_EQ(pObject->codes, std::vector<int>({MOVING}));
    EXPECT_EQ(pObject->threads, std::vector<std::thread::id>({std::this_thread::get_id()}));

    // The server goes away: the thread ends and closes its end.
    pPeer->Close();
    server.Close();
    EXPECT_TRUE(WaitFor([this]() { return !m_pEngine->IsNetworkReceiving(); }));

    // Nothing listens on port 0, so a new connection is refused at once.
    m_pEngine->SetConfigValue("serverport", "0");
    EXPECT_FALSE(m_pEngine->NetworkInit());
}
} // namespace
