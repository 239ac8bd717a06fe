/*
 * Tests an NPC loading its record, movement held up by walls, the wall probe of
 * AvoidBehaviourBase, switching behaviours, hurting the player on touch, knock-back and death from
 * missiles, and fading out. The CharacterWorldTest helpers place the NPC, give it geometry and
 * step frame time. TearDown clears the character manager, the engine's game objects and its
 * message queue, since these engine singletons would otherwise carry objects and queued messages
 * into later tests. NpcDeathTest also holds its NPC in the engine and switches to a recording
 * state, so messages sent to or from it are processed by the engine queue.
 */
#include "world/Npc.h"

#include "engine/Engine.h"
#include "support/CharacterFiles.h"
#include "support/CharacterWorld.h"
#include "support/GlContext.h"
#include "support/RecordingState.h"
#include "support/ReportCapture.h"
#include "world/AvoidBehaviourBase.h"
#include "world/CharacterManager.h"
#include "world/Message.h"
#include "world/Missile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class NpcTest : public CharacterWorldTest
{
protected:
    void TearDown() override
    {
        // Singletons outlive each test, so anything held or queued must be dropped here.
        CharacterManager::Instance()->Clear();
        Engine::Instance()->ClearGameObjects();
        Engine::Instance()->ClearMessageQueue();
    }

    static HeightServer Floor()
    {
        HeightServer floor;
        AddFloor(&floor, 0, -20, 20, -20, 20);
        return floor;
    }

    // One frame of the NPC's own update.
    static void Update(Npc* pNpc, float dt = 0.04f)
    {
        // Frame time is advanced first, so the NPC's Update moves it by this frame's dt.
        StepFrame(dt);
        pNpc->Update();
    }

    static bool Red(const CharacterGameObject& c)
    {
        float r, g, b;
        c.GetTint(&r, &g, &b);
        // A calmed tint is (1, 1, 1), so a green of zero is taken as the red hurt tint.
        return g == 0;
    }

    // The NPC record of the figure with a box for its volume.
    std::string Record() const
    {
        // The orientation lines load as position (1, 0, 2) with a y rotation of 45, and the state
        // 7 reads back as STATIONARY, as the test below checks.
        return "1\n1\nfig\n"
               "1\n0\n2\n0\n45\n0\n" // orientation
               "7\n"                 // state
               "2.5\n"               // player damage
               "box.comp\n"
               "1\n0.4\n0.5\n0\n" // one sphere
               "0.8\n";           // shadow radius
    }
};

TEST_F(NpcTest, LoadsItsRecordAndReturnsToItsStartOnRoomEntry)
{
    REQUIRE_GL();
    ASSERT_TRUE(LoadFigureLibrary(m_files.Dir()));
    WriteBoxSolid(m_files, "box.comp", 0.7f, 1.8f);
    m_files.Write("npc.txt", Record());
    File file;
    ASSERT_TRUE(file.OpenRead("npc.txt"));
    Npc npc;
    ASSERT_TRUE(npc.Load(&file));
    EXPECT_EQ(npc.GetNumMeshes(), 1);
    EXPECT_EQ(npc.GetState(), STATIONARY);
    EXPECT_FLOAT_EQ(npc.GetPlayerDamage(), 2.5f);
    EXPECT_FLOAT_EQ(npc.GetShadowSize(), 0.8f);
    EXPECT_TRUE(npc.GetCollisionVolumeSolid());
    EXPECT_FLOAT_EQ(npc.GetBoundingSphere()->GetRadius(), 0.4f);
    EXPECT_EQ(npc.GetOrientation()->GetVertex(), VertexBase(1, 0, 2));

    // Moves it away from its start and sets it blocked; OnRoomEntry must restore the start
    // orientation and clear the blocked count.
    Place(&npc, 9, 9, 9, 180);
    npc.SetBlocked(true);
    npc.OnRoomEntry();
    EXPECT_EQ(*npc.GetOrientation(), npc.GetStartOrientation());
    EXPECT_FLOAT_EQ(npc.GetOrientation()->yRot, 45);
    EXPECT_EQ(npc.GetBlocked(), 0);
}

TEST_F(NpcTest, EachBadRecordReportsItsMessage)
{
    REQUIRE_GL();
    ASSERT_TRUE(LoadFigureLibrary(m_files.Dir()));
    WriteBoxSolid(m_files, "box.comp", 0.7f, 1.8f);
    const std::string record = Record();
    // The record cut off just before each value, and the message it gives.
    struct Case
    {
        std::string before; // the last line kept
        std::vector<std::string> messages;
    };
    // Each record is cut off just after the text in before, so the value after it is missing and
    // its message is reported.
    const std::vector<Case> cases = {
        {"fig\n1\n0\n", {"Expected orientation Z.", "Failed to load NPC orientation."}},
        {"45\n0\n", {"Unexpected end of file, wanted integer.", "Expected NPC initial state."}},
        {"7\n", {"Expected NPC player damage."}},
        {"2.5\n", {"Expected collision volume name."}},
        {"0.4\n0.5\n0\n", {"Expected shadow radius."}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.before);
        // find takes the first occurrence, and each before text is chosen to match where the value
        // it precedes sits.
        size_t at = record.find(c.before);
        ASSERT_NE(at, std::string::npos);
        m_files.Write("npc.txt", record.substr(0, at + c.before.size()));
        File file;
        ASSERT_TRUE(file.OpenRead("npc.txt"));
        Npc npc;
        ReportCapture reports;
        EXPECT_FALSE(npc.Load(&file));
        std::vector<std::string> messages;
        for (const std::string& line : reports.Lines())
        {
            // Lines holding ", Line " give the file position; only the message text is compared.
            if (line.find(", Line ") == std::string::npos)
            {
                messages.push_back(line);
            }
        }
        EXPECT_EQ(messages, c.messages);
    }
}

// A wall across the way of an NPC walking along +x, turned so that sliding
// along it keeps the given share of each move.
HeightServer SlantedWall(float share)
{
    // The wall runs along (-sin a, cos a), so a move along +x keeps a share of sin a when it
    // slides along the wall. It crosses z = 0 at 0.75 ahead, reaches 10 to each side and spans
    // heights -1 to 3.
    const float a = std::asin(share), s = std::sin(a), c = std::cos(a), px = 0.75f, l = 10;
    HeightServer geometry;
    AddFloor(&geometry, 0, -20, 20, -20, 20);
    AddWall(&geometry, px + l * s, -l * c, px - l * s, l * c, -1, 3);
    return geometry;
}

TEST_F(NpcTest, AnNpcHeldToLessThanHalfItsMoveCountsAsBlocked)
{
    struct Case
    {
        float share;
        int afterTwoFrames;
    };
    for (const Case& c : std::vector<Case>{{0.4f, 2}, {0.6f, 0}})
    {
        SCOPED_TRACE(c.share);
        Npc npc;
        Place(&npc, 0, 0, 0, 90);
        GiveGeometry(&npc, SlantedWall(c.share));
        npc.SetForwardVel(10);
        Update(&npc);
        const float moved = std::hypot(npc.GetOrientation()->x, npc.GetOrientation()->z);
        // Free, the NPC would move 10 × 0.04 = 0.4; sliding keeps share × 0.4, which is 0.16 at
        // 0.4 and 0.24 at 0.6.
        EXPECT_NEAR(moved, c.share * 0.4f, 1e-4);
        Update(&npc);
        // Held to 0.4 of its move, the count reaches 2 after two frames; at 0.6, more than half,
        // it stays 0.
        EXPECT_EQ(npc.GetBlocked(), c.afterTwoFrames);
        npc.SetForwardVel(0);
        Update(&npc);
        // At rest it is not counted as blocked, and the count drops back to 0.
        EXPECT_EQ(npc.GetBlocked(), 0);
    }
    // Without a behaviour it still moves by its velocities.
    Npc free;
    Place(&free, 0, 0, 0, 90);
    GiveGeometry(&free, Floor());
    free.SetForwardVel(5);
    Update(&free);
    // Facing 90 degrees it moves along +x: 5 × 0.04 = 0.2.
    EXPECT_NEAR(free.GetOrientation()->x, 0.2f, 1e-5);
    EXPECT_EQ(free.GetBlocked(), 0);
}

TEST_F(NpcTest, TheProbeSeesWallsWithinItsReachAtItsHeight)
{
    struct Case
    {
        const char* what;
        float distance; // of the wall ahead
        float top;      // of the wall, above the feet
        bool seen;
    };
    // Seen at 3.5 but not at 4.5, so the reach lies between them. A wall whose top is 0.89 is
    // under the probe, and a wall behind the start facing away is ignored.
    const std::vector<Case> cases = {
        {"3.5 ahead", 3.5f, 3, true},
        {"4.5 ahead", 4.5f, 3, false},
        {"below the probe", 3.5f, 0.89f, false},
        {"behind the probe's start, facing away", -0.5f, 3, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        HeightServer geometry = Floor();
        AddWall(&geometry, c.distance, 10, c.distance, -10, 0, c.top); // facing -x
        Npc npc;
        Place(&npc, 0, 0, 0, 90);
        GiveGeometry(&npc, geometry);
        npc.SetForwardVel(1);
        npc.SetBehaviour(new AvoidBehaviourBase);
        Update(&npc);
        // A seen wall sets a 45 turn rate and leaves the forward speed at 1.
        EXPECT_FLOAT_EQ(npc.GetYRotateVel(), c.seen ? 45 : 0);
        EXPECT_FLOAT_EQ(npc.GetForwardVel(), 1);
        if (c.seen)
        {
            // Facing away, the probe is clear: the turn stops.
            Place(&npc, 0, 0, 0, 270);
            Update(&npc);
            EXPECT_FLOAT_EQ(npc.GetYRotateVel(), 0);
        }
    }
}

TEST_F(NpcTest, SwitchingBehaviourActivatesTheNewOne)
{
    class Counting : public Behaviour
    {
    public:
        void Update() override { ++updates; }
        void OnActivated() override { ++activations; }
        int updates = 0;
        int activations = 0;
    };
    SharedPtr<Counting> first = new Counting;
    SharedPtr<Counting> second = new Counting;
    Npc npc;
    GiveGeometry(&npc, Floor());
    // Over two frames, each behaviour is activated once and updated once, and the second one is
    // bound to this NPC.
    npc.SetBehaviour(first.GetPtr());
    Update(&npc);
    npc.SetBehaviour(second.GetPtr());
    Update(&npc);
    EXPECT_EQ(first->activations, 1);
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(second->activations, 1);
    EXPECT_EQ(second->updates, 1);
    EXPECT_EQ(second->GetCharacter(), &npc);
}

TEST_F(NpcTest, ThePlayerIsHurtOncePerTouch)
{
    Npc npc;
    CharacterGameObject player;
    // A null player means no contact; the NPC hurts again only after a frame without contact.
    auto touch = [&](bool touching) { npc.HandlePlayerCollision(touching ? &player : 0); };
    auto calm = [&]() { player.SetColourTimer(0, 1, 1, 1); };
    touch(true);
    EXPECT_TRUE(Red(player));
    calm();
    touch(true);
    touch(true);
    EXPECT_FALSE(Red(player));
    touch(false);
    touch(true);
    EXPECT_TRUE(Red(player));
    // In these states even a fresh touch leaves the player untinted.
    for (State s : {FROZEN, DEAD, FADING, OUT_OF_PLAY})
    {
        calm();
        npc.SetState(s);
        touch(false);
        touch(true);
        EXPECT_FALSE(Red(player)) << s;
    }
}

class NpcDeathTest : public NpcTest
{
protected:
    void SetUp() override
    {
        NpcTest::SetUp();
        // The engine switches at once to a recording state that writes into m_log.
        RecordingState::Register("npc_test", &m_log);
        Engine::Instance()->ChangeState("npc_test", Engine::IMMEDIATE);
        m_pNpc = new Npc;
        m_pNpc->SetId(40);
        // The id 40 matches the recipient of the wake message sent below.
        Engine::Instance()->HoldGameObject(1, 1, m_pNpc);
        GiveGeometry(m_pNpc.GetPtr(), Floor());
    }

    // Bound before SetUp runs, so each test starts with a cleared log.
    std::vector<std::string>& m_log = RecordingState::FreshLog();
    SharedPtr<Npc> m_pNpc;
};

TEST_F(NpcDeathTest, MissilesKnockAnNpcBackAndTwentyKillIt)
{
    Orientation east;
    east.yRot = 90;
    Missile missile(0, east, 4, 0.2f);
    // One hit takes health to 9.5 and sends the NPC along +x at speed 10, braking at -10.
    EXPECT_TRUE(m_pNpc->HandleMissileCollision(missile));
    EXPECT_FLOAT_EQ(m_pNpc->GetHealth(), 9.5f);
    float x, z;
    m_pNpc->GetForwardVector(&x, &z);
    EXPECT_NEAR(x, 1, 1e-6);
    EXPECT_NEAR(z, 0, 1e-6);
    EXPECT_FLOAT_EQ(m_pNpc->GetForwardVel(), 10);
    EXPECT_FLOAT_EQ(m_pNpc->GetForwardAccel(), -10);
    EXPECT_TRUE(Red(*m_pNpc));
    // Knocked along +x, it brakes to a stop.
    for (int i = 0; i < 30; ++i)
    {
        Update(m_pNpc.GetPtr());
    }
    EXPECT_FLOAT_EQ(m_pNpc->GetForwardVel(), 0);
    // Braking from 10 at -10 stops it after 1 s, having gone 10 − 5 = 5; 30 frames of 0.04 cover
    // 1.2 s, and the tolerance allows for frame stepping.
    EXPECT_NEAR(m_pNpc->GetOrientation()->x, 5, 0.3f);

    // Eighteen more hits make 19 in all, 0.5 health each, leaving it alive at 0.5.
    for (int i = 1; i < 19; ++i)
    {
        m_pNpc->HandleMissileCollision(missile);
    }
    EXPECT_EQ(m_pNpc->GetState(), UNKNOWN);
    m_pNpc->HandleMissileCollision(missile);
    EXPECT_EQ(m_pNpc->GetState(), DEAD);
    m_pNpc->HandleMissileCollision(missile);
    // A hit after death keeps health at 0 and does not take it below 0.
    EXPECT_FLOAT_EQ(m_pNpc->GetHealth(), 0);
}

TEST_F(NpcDeathTest, ADeadNpcStopsFadesAfterFiveSecondsAndLeavesPlayAfterTen)
{
    Engine* pEngine = Engine::Instance();
    // A delayed message sent to the NPC before it dies, expected never to change its state.
    pEngine->SendGameMessage(new Message("wake", 2, 0, 40, MOVING));
    m_pNpc->SetForwardVel(3);
    m_pNpc->Dead();
    EXPECT_EQ(m_pNpc->GetState(), DEAD);
    Update(m_pNpc.GetPtr());
    EXPECT_FLOAT_EQ(m_pNpc->GetForwardVel(), 0);

    // Sets the engine clock, then runs the queue, so that messages due by t are delivered.
    auto at = [&](double t) {
        pEngine->SetElapsedTime(t);
        pEngine->UpdateMessageQueue();
    };
    at(4.9);
    EXPECT_EQ(m_pNpc->GetState(), DEAD); // the message queued before death was dropped
    at(5.1);
    // Between 4.9 and 5.1 s it starts fading and loses its collision volume.
    EXPECT_EQ(m_pNpc->GetState(), FADING);
    EXPECT_FALSE(m_pNpc->GetCollisionVol());
    at(10.1);
    EXPECT_EQ(m_pNpc->GetState(), OUT_OF_PLAY);
}

TEST_F(NpcDeathTest, AFadingNpcIsDrawnFainterUntilGone)
{
    REQUIRE_GL();
    m_pNpc->SetState(FADING);
    for (int i = 0; i < 50; ++i)
    {
        StepFrame(0.04f);
        m_pNpc->Draw();
    }
    // Fifty frames are 2 s, and 0.6 matches a fall of 0.2 a second from 1. By 6 s it is held at 0
    // rather than going negative.
    EXPECT_NEAR(m_pNpc->GetFadeAlpha(), 0.6f, 1e-4);
    for (int i = 0; i < 100; ++i)
    {
        StepFrame(0.04f);
        m_pNpc->Draw();
    }
    EXPECT_FLOAT_EQ(m_pNpc->GetFadeAlpha(), 0);
}

} // namespace
