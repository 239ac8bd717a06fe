#include "game/Stupid.h"

#include "engine/Engine.h"
#include "engine/GameState.h"
#include "foundation/File.h"
#include "game/Bean.h"
#include "game/Bonus.h"
#include "game/CrocHome.h"
#include "game/PowerGuage.h"
#include "game/StupidBehaviour.h"
#include "scene/Earthquake.h"
#include "scene/Frustum.h"
#include "states/EngineRunning.h"
#include "engine/ConfigHack.h"
#include "support/BuiltData.h"
#include "support/CharacterFiles.h"
#include "support/CharacterWorld.h"
#include "support/TestValues.h"
#include "support/GlContext.h"
#include "support/RecordingState.h"
#include "support/ReportCapture.h"
#include "support/SoundLog.h"
#include "support/TestRoom.h"
#include "world/CharacterManager.h"
#include "world/Level.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// A room of open ground 80 wide at height 0 with, standing on it, a block
// 4 wide and 3 high centred on (10, 0, 0) (a wall to walk into), a crate 4
// wide and 2 high centred on (-10, 0, 0) and a step 4 wide and 0.5 high
// centred on (0, 0, -10).
class StupidTest : public CharacterWorldTest
{
protected:
    void SetUp() override
    {
        CharacterWorldTest::SetUp();
        m_files.Write("ground.leaf", LeafFile(11, "4", 2, UpFacingSquare(-40, 40, 0, -40, 40), false));
        WriteBoxSolid(m_files, "wall.comp", 4, 3);
        WriteBoxSolid(m_files, "crate.comp", 4, 2);
        WriteBoxSolid(m_files, "step.comp", 4, 0.5f);
        m_files.Write("room.comp", CompositeFile({{"ground.leaf", 0, 0, 0, 0},
                                                  {"wall.comp", 10, 0, 0, 0},
                                                  {"crate.comp", -10, 0, 0, 0},
                                                  {"step.comp", 0, 0, -10, 0}}));
        RecordingState::Register("stupid_test", &m_log);
        Engine::Instance()->ChangeState("stupid_test", Engine::IMMEDIATE);
        m_pSounds = new SoundLog;
        Engine::Instance()->SetSoundPlayer(m_pSounds);
    }
    void TearDown() override
    {
        Engine* pEngine = Engine::Instance();
        pEngine->ClearGameObjects();
        pEngine->ClearMessageQueue();
        pEngine->SetSoundPlayer(new SoundPlayer);
    }

    // The room as the level's current room: needs GL, for the room's light.
    void EnterRoom()
    {
        m_pLevel = new Level;
        m_pLevel->AddRoom(RoomOfScene(1, 0, "room.comp"));
        m_pLevel->SetRoomId(1);
    }

    // A walking stupid of the level at (x, y, z) facing yRot, turning by
    // +90, with the ground around it in its height server.
    SharedPtr<Stupid> AddStupid(int id, float x, float y, float z, float yRot, State state = UNKNOWN)
    {
        SharedPtr<Stupid> pStupid(new Stupid);
        pStupid->SetId(id);
        pStupid->SetRoomId(1);
        Place(pStupid.GetPtr(), x, y, z, yRot);
        pStupid->SetTurnDirection(90);
        pStupid->SetState(state);
        m_pLevel->AddGameObject(pStupid.GetPtr());
        pStupid->RefreshHeightServer();
        return pStupid;
    }

    // One frame of the stupid's own update, as the running state runs it.
    static void Update(Stupid* pStupid, int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            StepFrame(0.04f);
            pStupid->Update();
        }
    }

    static float Heading(Stupid* pStupid)
    {
        float h = std::fmod(pStupid->GetOrientation()->yRot, 360.0f);
        return h < 0 ? h + 360 : h;
    }

    std::vector<std::string>& m_log = RecordingState::FreshLog();
    SharedPtr<Level> m_pLevel;
    SoundLog* m_pSounds = 0;
};

} // namespace

TEST_F(StupidTest, WalksFiveUnitsASecondStraightAhead)
{
    REQUIRE_GL();
    EnterRoom();
    SharedPtr<Stupid> pStupid = AddStupid(101, 20, 0, 0, 0);
    Update(pStupid.GetPtr(), 25);
    EXPECT_NEAR(5, pStupid->GetOrientation()->z, 0.01f);
    EXPECT_NEAR(20, pStupid->GetOrientation()->x, 1e-4);
    EXPECT_EQ(0, Heading(pStupid.GetPtr()));
    EXPECT_EQ(StupidBehaviour::WALK_SPEED, pStupid->GetForwardVel());
}

// Against the wall every frame is blocked: the turn comes in the frame
// after the sixth.
TEST_F(StupidTest, TurnsByItsTurnDirectionAfterSixBlockedFrames)
{
    REQUIRE_GL();
    EnterRoom();
    SharedPtr<Stupid> pStupid = AddStupid(101, 7.5f, 0, 0, 90);
    Update(pStupid.GetPtr(), 6);
    EXPECT_EQ(6, pStupid->GetBlocked());
    EXPECT_EQ(90, Heading(pStupid.GetPtr()));
    Update(pStupid.GetPtr());
    EXPECT_EQ(180, Heading(pStupid.GetPtr()));
    EXPECT_EQ(0, pStupid->GetBlocked());
}

// Off the 2-high crate the ground lies 2 below: the stupid turns at the
// edge and stays on top (README.md: "a drop (the edge of a crate ...)").
// Off the 0.5 step it walks on down.
TEST_F(StupidTest, TurnsWhereTheGroundAheadDropsMoreThanSevenTenths)
{
    REQUIRE_GL();
    EnterRoom();
    SharedPtr<Stupid> pOnCrate = AddStupid(101, -10, 2, 0, 0);
    Update(pOnCrate.GetPtr(), 50);
    EXPECT_NEAR(2, pOnCrate->GetHeight(), 1e-4);
    EXPECT_NE(0, Heading(pOnCrate.GetPtr()));

    SharedPtr<Stupid> pOnStep = AddStupid(102, 0, 0.5f, -10, 0);
    Update(pOnStep.GetPtr(), 50);
    EXPECT_NEAR(0, pOnStep->GetHeight(), 1e-4);
    EXPECT_GT(pOnStep->GetOrientation()->z, -7);
    EXPECT_EQ(0, Heading(pOnStep.GetPtr()));
}

// In the crate's corner, facing +z: the quarter turn faces +x, where the
// crate ends too, so the stupid turns about in the same frame.
TEST_F(StupidTest, ATurnTowardsAnotherDropIsFollowedAtOnceByAHalfTurn)
{
    REQUIRE_GL();
    EnterRoom();
    SharedPtr<Stupid> pStupid = AddStupid(101, -8.7f, 2, 1.3f, 0);
    Update(pStupid.GetPtr());
    EXPECT_EQ(270, Heading(pStupid.GetPtr()));
    EXPECT_LT(pStupid->GetOrientation()->x, -8.7f);
}

namespace
{

// Stupids at home: the running state's score and timer, and a home target.
class StupidHomeTest : public StupidTest
{
protected:
    void SetUp() override
    {
        StupidTest::SetUp();
        Engine::Instance()->GetGameState()->SetName("gs.cfg");
        m_pRunning = ER();
        m_pRunning->GetScore().Reset();
        m_pRunning->GetLevelTimer()->SetPowerTime(180);
        m_pHome = new CrocHome;
        m_pHome->SetSphere(BoundingSphere(VertexBase(0, 1, 0), 1));
    }

    // The time left on the level timer.
    float TimeLeft() { return m_pRunning->GetLevelTimer()->GetRemainingTime(); }
    void SetTimeLeft(float t) { m_pRunning->GetLevelTimer()->IncreaseTime(t - TimeLeft()); }

    EngineRunning* m_pRunning = 0;
    SharedPtr<CrocHome> m_pHome;
};

} // namespace

// Points from the height reached, 30 seconds more, never past the full
// time; the stupid stops, bursts and is out of play.
TEST_F(StupidHomeTest, AHomeScoresByHeightAndAddsTime)
{
    REQUIRE_GL();
    EnterRoom();
    const struct
    {
        float height;
        int points;
        float timeBefore, timeAfter;
    } cases[] = {{0, 10, 80, 110}, {2, 50, 100, 130}, {4, 90, 170, 180}};
    int id = 101;
    for (const auto& c : cases)
    {
        SharedPtr<Stupid> pStupid = AddStupid(id++, 0, c.height, 0, 0);
        pStupid->SetForwardVel(5);
        pStupid->SetForwardAccel(1);
        SetTimeLeft(c.timeBefore);
        int before = m_pRunning->GetScore().Get();
        m_pSounds->played.clear();
        pStupid->HandleObjectCollision(m_pHome.GetPtr());
        EXPECT_EQ(c.points, m_pRunning->GetScore().Get() - before) << c.height;
        EXPECT_EQ(c.timeAfter, TimeLeft()) << c.height;
        EXPECT_EQ(OUT_OF_PLAY, pStupid->GetState());
        EXPECT_EQ(0, pStupid->GetForwardVel());
        EXPECT_EQ(0, pStupid->GetForwardAccel());
        EXPECT_EQ(std::vector<std::string>{Engine::Instance()->GetConfigValue("data_dir") + "cashreg.wav"},
                  m_pSounds->played);
    }
}

// Only a walking stupid gets home, and only once; other objects met are
// nothing to it.
TEST_F(StupidHomeTest, AStupidOutOfPlayDeadOrFadingIgnoresHomes)
{
    REQUIRE_GL();
    EnterRoom();
    int id = 101;
    for (State state : {OUT_OF_PLAY, DEAD, FADING})
    {
        SharedPtr<Stupid> pStupid = AddStupid(id++, 0, 0, 0, 0, state);
        pStupid->HandleObjectCollision(m_pHome.GetPtr());
        EXPECT_EQ(state, pStupid->GetState());
    }
    SharedPtr<Stupid> pStupid = AddStupid(id++, 0, 0, 0, 0);
    SharedPtr<Stupid> pOther = AddStupid(id++, 0, 0, 0, 0);
    pStupid->HandleObjectCollision(pOther.GetPtr());
    EXPECT_EQ(UNKNOWN, pStupid->GetState());
    EXPECT_EQ(0, m_pRunning->GetScore().Get());
    EXPECT_TRUE(m_pSounds->played.empty());

    pStupid->HandleObjectCollision(m_pHome.GetPtr());
    pStupid->HandleObjectCollision(m_pHome.GetPtr());
    EXPECT_EQ(10, m_pRunning->GetScore().Get());
    EXPECT_EQ(1u, m_pSounds->played.size());
}

// The level is completed by the last walking stupid to get home, even
// while later stupids still wait to wake.  The second one walks in.
TEST_F(StupidHomeTest, TheLastWalkingStupidHomeCompletesTheLevel)
{
    REQUIRE_GL();
    EnterRoom();
    Engine* pEngine = Engine::Instance();
    m_pHome->SetId(100);
    m_pHome->SetRoomId(1);
    m_pLevel->AddGameObject(m_pHome.GetPtr());
    SharedPtr<Stupid> pFirst = AddStupid(101, 20, 0, 0, 0);
    SharedPtr<Stupid> pSecond = AddStupid(102, 0, 0, -3, 0);
    SharedPtr<Stupid> pWaiting = AddStupid(103, 20, 0, 20, 0, OUT_OF_PLAY);

    pFirst->HandleObjectCollision(m_pHome.GetPtr());
    EXPECT_FALSE(pEngine->IsLevelCompleted());
    for (int i = 0; i < 40 && pSecond->GetState() != OUT_OF_PLAY; ++i)
    {
        Update(pSecond.GetPtr());
    }
    EXPECT_EQ(OUT_OF_PLAY, pSecond->GetState());
    EXPECT_GT(pSecond->GetOrientation()->z, -2); // it walked up to the home
    EXPECT_LT(pSecond->GetOrientation()->z, -1); // and stopped on meeting it
    EXPECT_TRUE(pEngine->IsLevelCompleted());
    EXPECT_EQ(20, m_pRunning->GetScore().Get());
    EXPECT_EQ(OUT_OF_PLAY, pWaiting->GetState());
}

// Bonuses and beans are nothing to a stupid: it walks through them and
// leaves them as they were.
TEST_F(StupidTest, WalksThroughBonusesAndBeans)
{
    REQUIRE_GL();
    EnterRoom();
    m_files.Write("melon.leaf", LeafFile(11, "4", 2, UpFacingSquare(-0.5f, 0.5f, 0, -0.5f, 0.5f), false));
    SharedPtr<Bonus> pickUps[] = {new Bonus, new Bean};
    int id = 200;
    for (SharedPtr<Bonus>& pPickUp : pickUps)
    {
        pPickUp->SetId(id);
        pPickUp->SetRoomId(1);
        pPickUp->SetSolid(SolidComponent::LoadSolid("melon.leaf"));
        pPickUp->SetOrientation(MakeOrientation(20, 1, static_cast<float>(id - 198), 0, 0, 0));
        m_pLevel->AddGameObject(pPickUp.GetPtr());
        ++id;
    }
    SharedPtr<Stupid> pStupid = AddStupid(101, 20, 0, 0, 0);
    Update(pStupid.GetPtr(), 25);
    EXPECT_NEAR(5, pStupid->GetOrientation()->z, 0.01f);
    EXPECT_EQ(90, pStupid->GetTurnDirection());
    for (SharedPtr<Bonus>& pPickUp : pickUps)
    {
        EXPECT_EQ(UNKNOWN, pPickUp->GetState());
    }
}

namespace
{

// Stupids read from their record, with the figure for their mesh, a box
// for their collision volume and a plate for their burst's particle.
class StupidRecordTest : public StupidTest
{
protected:
    void SetUp() override
    {
        StupidTest::SetUp();
        WriteBoxSolid(m_files, "box.comp", 0.7f, 1.8f);
        m_files.Write("plate.leaf", LeafFile(11, "4", 2, UpFacingSquare(-0.1f, 0.1f, 0, -0.1f, 0.1f), false));
        Engine::Instance()->SetConfigValue("stupid_particle", "plate.leaf");
    }
    void TearDown() override
    {
        CharacterManager::Instance()->Clear();
        StupidTest::TearDown();
    }

    static std::string Record()
    {
        return "1\n1\nfig\n"
               "1\n0\n2\n0\n45\n0\n" // start
               "2\n"                 // out of play
               "0\n"                 // player damage
               "box.comp\n"
               "1\n0.5\n0.6\n0\n" // one sphere
               "0.6\n"            // shadow radius
               "180\n"            // initial direction
               "-90\n"            // turn direction
               "2\n";             // appearance delay
    }

    bool LoadStupid(Stupid* pStupid, const std::string& record)
    {
        m_files.Write("stupid.txt", record);
        File file;
        return file.OpenRead("stupid.txt") && pStupid->Load(&file);
    }
};

} // namespace

TEST_F(StupidRecordTest, LoadReadsTheDirectionsTheDelayAndTheBurst)
{
    REQUIRE_GL();
    ASSERT_TRUE(LoadFigureLibrary(m_files.Dir()));
    Stupid stupid;
    ASSERT_TRUE(LoadStupid(&stupid, Record()));
    EXPECT_EQ(180, stupid.GetInitialDirection());
    EXPECT_EQ(-90, stupid.GetTurnDirection());
    EXPECT_EQ(20u, stupid.GetBurst().GetParticles().size());
    EXPECT_EQ(OUT_OF_PLAY, stupid.GetState());
    EXPECT_STREQ("stupid", stupid.GetTypeName());

    const struct
    {
        std::string record;
        const char* message;
    } cases[] = {
        {Record().substr(0, Record().rfind("180\n")), "Expected initial direction."},
        {Record().substr(0, Record().rfind("-90\n")), "Expected turn direction."},
        {Record().substr(0, Record().rfind("2\n")), "Expected appearance delay."},
    };
    for (const auto& c : cases)
    {
        ReportCapture reports;
        Stupid bad;
        EXPECT_FALSE(LoadStupid(&bad, c.record)) << c.message;
        ASSERT_FALSE(reports.Lines().empty());
        EXPECT_EQ(c.message, reports.Lines().back());
    }
}

// The burst comes from the configuration: a particle that cannot be loaded
// or a count no burst can hold fails the load with one message, while a
// count of 0 fails it silently.
TEST_F(StupidRecordTest, TheBurstsConfigurationMustMakeABurst)
{
    REQUIRE_GL();
    ASSERT_TRUE(LoadFigureLibrary(m_files.Dir()));
    Engine* pEngine = Engine::Instance();
    const struct
    {
        const char* particle;
        const char* count;
        const char* message; // the last line reported, or none
    } cases[] = {
        {"missing.leaf", "20", "Bad particle name."},
        {"plate.leaf", "0", 0},
        {"plate.leaf", "-3", "Bad stupid_num_particles."},
        {"plate.leaf", "1e12", "Bad stupid_num_particles."},
        {"plate.leaf", "nan", "Bad stupid_num_particles."},
    };
    for (const auto& c : cases)
    {
        pEngine->SetConfigValue("stupid_particle", c.particle);
        pEngine->SetConfigValue("stupid_num_particles", c.count);
        ReportCapture reports;
        Stupid stupid;
        EXPECT_FALSE(LoadStupid(&stupid, Record())) << c.count;
        if (c.message)
        {
            ASSERT_FALSE(reports.Lines().empty());
            EXPECT_EQ(c.message, reports.Lines().back()) << c.count;
        }
        else
        {
            EXPECT_TRUE(reports.Lines().empty()) << c.count;
        }
        EXPECT_TRUE(stupid.GetBurst().GetParticles().empty());
    }
}

// Entering the room puts the stupid back at its record's start, facing its
// initial direction, out of play; after its delay it wakes with a burst at
// its sphere's centre and half a second of shaking.
TEST_F(StupidRecordTest, OnRoomEntryItWaitsItsDelayThenWakesWithABurstAndAShake)
{
    REQUIRE_GL();
    ASSERT_TRUE(LoadFigureLibrary(m_files.Dir()));
    EnterRoom();
    SharedPtr<Stupid> pStupid(new Stupid);
    ASSERT_TRUE(LoadStupid(pStupid.GetPtr(), Record()));
    pStupid->SetId(101);
    pStupid->SetRoomId(1);
    m_pLevel->AddGameObject(pStupid.GetPtr());
    Engine* pEngine = Engine::Instance();
    Earthquake* pQuake = pEngine->GetEarthquake();
    EXPECT_FALSE(pQuake->IsActive());

    Place(pStupid.GetPtr(), 9, 0, 9, 10);
    pEngine->SetElapsedTime(0);
    pStupid->OnRoomEntry();
    EXPECT_EQ(VertexBase(1, 0, 2), pStupid->GetOrientation()->GetVertex());
    EXPECT_EQ(180, pStupid->GetOrientation()->yRot);
    EXPECT_EQ(OUT_OF_PLAY, pStupid->GetState());

    pEngine->SetElapsedTime(1.99);
    pEngine->UpdateMessageQueue();
    EXPECT_EQ(OUT_OF_PLAY, pStupid->GetState());
    EXPECT_FALSE(pQuake->IsActive());
    pEngine->SetElapsedTime(2.01);
    pEngine->UpdateMessageQueue();
    EXPECT_EQ(UNKNOWN, pStupid->GetState());
    EXPECT_TRUE(pQuake->IsActive());
    EXPECT_EQ(0.5f, pQuake->GetDuration());
    EXPECT_FLOAT_EQ(0.2f, pQuake->GetSeverity());
    for (const ExplosionParticle& particle : pStupid->GetBurst().GetParticles())
    {
        EXPECT_FALSE(particle.IsFinished());
        EXPECT_EQ(VertexBase(1, 0.6f, 2), particle.GetPosition());
    }
}

// The burst moves on once a frame, drawn or culled.
TEST_F(StupidRecordTest, TheBurstIsDrawnOnceAFrameInViewOrNot)
{
    REQUIRE_GL();
    ASSERT_TRUE(LoadFigureLibrary(m_files.Dir()));
    Stupid stupid;
    ASSERT_TRUE(LoadStupid(&stupid, Record()));
    stupid.SetState(UNKNOWN);
    Frustum* pFrustum = Frustum::Instance();
    pFrustum->Create(); // the cube from -1 to 1: the stupid at (1, 0, 2) is out of it
    ResetFrameClock();
    StepFrame(0.04f);
    stupid.CullDraw(pFrustum);
    EXPECT_FLOAT_EQ(0.04f, stupid.GetBurst().GetParticles()[0].GetAge());
    Place(&stupid, 0, -0.6f, 0);
    StepFrame(0.04f);
    stupid.CullDraw(pFrustum);
    EXPECT_FLOAT_EQ(0.08f, stupid.GetBurst().GetParticles()[0].GetAge());
    StepFrame(0.04f);
    stupid.Draw();
    EXPECT_FLOAT_EQ(0.12f, stupid.GetBurst().GetParticles()[0].GetAge());
}

namespace
{

class StupidDataTest : public BuiltDataTest
{
protected:
    void TearDown() override
    {
        CharacterManager::Instance()->Clear();
        BuiltDataTest::TearDown();
    }
};

} // namespace

// Our stupids come into view beside the player's start (0, 1, 0), on
// ground the level generator keeps free, yet clear of the player, and walk
// at once when the level starts (state 0 lets the running state call
// their room entry).
TEST_F(StupidDataTest, OurStupidRecordLoadsBesideThePlayersStart)
{
    REQUIRE_GL();
    ConfigHack();
    ReportCapture reports;
    ASSERT_TRUE(CharacterManager::Instance()->LoadCharacters("charlist.txt"));
    File file;
    ASSERT_TRUE(file.OpenRead("stupid1.txt"));
    Stupid stupid;
    ASSERT_TRUE(stupid.Load(&file));
    EXPECT_TRUE(reports.Lines().empty());
    EXPECT_EQ(1, stupid.GetNumMeshes());
    EXPECT_EQ(UNKNOWN, stupid.GetState());
    EXPECT_TRUE(stupid.GetCollisionVolumeSolid());
    EXPECT_EQ(20u, stupid.GetBurst().GetParticles().size());
    const Orientation& start = stupid.GetStartOrientation();
    EXPECT_LE(std::fabs(start.x), 2);
    EXPECT_LE(std::fabs(start.z), 2);
    EXPECT_GT(std::hypot(start.x, start.z), 1.2f);
    EXPECT_EQ(0, start.y);
}
