// Eggs, the chicks they hatch, the chicks' behaviours and the chick holder,
// in a level of one room (id 3) with a character list that has a "chick".
#include "game/Chick.h"

#include "game/ChickHolder.h"
#include "game/CrocHome.h"
#include "game/Egg.h"
#include "scene/BoundingSphere.h"
#include "states/EngineRunning.h"
#include "support/CharacterFiles.h"
#include "support/CharacterWorld.h"
#include "support/ContentFixture.h"
#include "support/CountingSolid.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"
#include "support/ScriptedGraph.h"
#include "support/TestLevelFactory.h"
#include "support/TestRoom.h"
#include "world/CharacterManager.h"
#include "world/Level.h"
#include "world/Player.h"
#include "world/Room.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

const char* const EGG_PLACE = "2\n0\n-4\n0\n0\n0\n";

class ChickWorld : public ContentFixture
{
protected:
    ChickWorld() : ContentFixture(true) {}

    void SetUp() override
    {
        ContentFixture::SetUp();
        if (IsSkipped())
        {
            return;
        }
        Body::s_g = m_pEngine->GetConfigFloat("gravity");
        CharacterControl::Init();
        ChickBehaviour::Init();
        for (const char* key : {"egg_wav", "wav_chick_safe", "wav_dead_chick"})
        {
            m_pEngine->SetConfigValue(key, (std::string(key) + ".wav").c_str());
        }
        m_pEngine->SetConfigValue("solid_egg", "egg.leaf");
        m_pEngine->SetConfigValue("egg_particle", "spark.leaf");
        m_pEngine->SetConfigValue("egg_num_texture", "numbers.attr");

        m_files->Write("egg.leaf", LeafFile(8, "4", 2, BoxFaces(-0.5f, 0.5f, 0, 1, -0.5f, 0.5f), false));
        m_files->Write("spark.leaf", LeafFile(8, "4", 2, UpFacingSquare(-0.1f, 0.1f, 0, -0.1f, 0.1f), false));
        m_files->Write("numbers.attr", "1\ndepth\n1\nspark.leaf\n");
        m_files->Write("ground.leaf", LeafFile(8, "4", 2, UpFacingSquare(-30, 30, 0, -30, 30), false));
        WriteCharacterFiles(m_files->Dir());
        m_files->Write("charlist.txt", CharacterList(1, RegularEntry("chick")));
        ASSERT_TRUE(CharacterManager::Instance()->LoadCharacters("charlist.txt"));

        m_pLevel = new Level;
        m_pLevel->SetId(3);
        m_pLevel->AddRoom(RoomOfScene(0, 3, "ground.leaf"));
        m_pLevel->SetRoomId(0);
        m_pPlayer = m_pEngine->GetPlayer();
        m_pPlayer->SetLevel(m_pLevel.GetPtr());
        Place(m_pPlayer, 0, 0, 0);
    }
    void TearDown() override
    {
        ChickShedBehaviour::SetVisibilityGraph(SharedPtr<VisibilityGraph>());
        CharacterManager::Instance()->Clear();
        ContentFixture::TearDown();
    }

    // Reads an egg record of the file version.
    bool LoadEgg(Egg* pEgg, int version, const std::string& body)
    {
        m_files->Write("egg.txt", std::to_string(version) + "\n" + body);
        File file;
        return file.OpenRead("egg.txt") && pEgg->Load(&file);
    }

    // An egg of id 50 in the room, at (2, 0, -4), of the chicks 105 and 106,
    // regenerating or not.
    SharedPtr<Egg> AddEgg(bool regenerate = true)
    {
        SharedPtr<Egg> pEgg(new Egg);
        pEgg->SetId(50);
        EXPECT_TRUE(LoadEgg(pEgg.GetPtr(), 9, std::string(EGG_PLACE) + "2\n105\n106\n" + (regenerate ? "1\n" : "2\n")));
        m_pLevel->AddGameObject(pEgg);
        return pEgg;
    }

    template <class T> SharedPtr<T> Add(T* pObject, int id)
    {
        SharedPtr<T> held(pObject);
        pObject->SetId(id);
        m_pLevel->AddGameObject(held);
        return held;
    }

    // A chick of the room at (x, 0, z), hatched and then, unless told,
    // taking part (state 0).
    SharedPtr<Chick> AddChick(int id, float x, float z, State state = UNKNOWN)
    {
        SharedPtr<Chick> pChick = Add(new Chick, id);
        Place(pChick.GetPtr(), x, 0, z);
        pChick->SetState(JUST_HATCHED);
        pChick->SetState(state);
        return pChick;
    }

    // Frames of 0.03 s until the chick's following thinks (at most five).
    static void Think(Chick* pChick)
    {
        for (int i = 0; i < 5; ++i)
        {
            StepFrame(0.03f);
            pChick->GetFollowBehaviour()->Update();
            if (pChick->GetFollowBehaviour()->GetTimer() == 0)
            {
                return;
            }
        }
        ADD_FAILURE() << "the chick never thought";
    }

    // A croc home of the room, radius 1, centred 1 above (x, 0, z).
    SharedPtr<CrocHome> AddHome(int id, float x, float z)
    {
        SharedPtr<CrocHome> pHome = Add(new CrocHome, id);
        pHome->SetSphere(BoundingSphere(VertexBase(x, 1, z), 1));
        return pHome;
    }

    Chick* ChickOf(int id) { return dynamic_cast<Chick*>(m_pEngine->GetGameObject(id).GetPtr()); }

    // The sound the key names.
    std::string Sound(const char* key) { return SoundPath(std::string(key) + ".wav"); }

    SharedPtr<Level> m_pLevel;
    Player* m_pPlayer = 0;
};

typedef ChickWorld EggTest;
typedef ChickWorld ChickTest;
typedef ChickWorld ChickHolderTest;

} // namespace

TEST_F(EggTest, RecordsOfVersionNineCountTheirChicksAndEarlierOnesHoldOne)
{
    Egg egg;
    ASSERT_TRUE(LoadEgg(&egg, 9, std::string(EGG_PLACE) + "3\n105\n106\n107\n1\n"));
    EXPECT_STREQ("egg", egg.GetTypeName());
    EXPECT_EQ((std::vector<int>{105, 106, 107}), egg.GetChickIds());
    EXPECT_TRUE(egg.CanRegenerate());
    EXPECT_EQ(MakeOrientation(2, 0, -4, 0, 0, 0), *egg.GetOrientation());
    EXPECT_EQ(UNKNOWN, egg.GetState());
    EXPECT_EQ(25u, egg.GetBurst().GetParticles().size());
    ASSERT_TRUE(egg.GetNumberTexture());
    EXPECT_EQ("depth", egg.GetNumberTexture()->GetAttribName());

    // Read again, version 8: one id and no count; 2 does not regenerate.
    ASSERT_TRUE(LoadEgg(&egg, 8, std::string(EGG_PLACE) + "105\n2\n"));
    EXPECT_EQ(std::vector<int>{105}, egg.GetChickIds());
    EXPECT_FALSE(egg.CanRegenerate());
    EXPECT_EQ(25u, egg.GetBurst().GetParticles().size());
}

TEST_F(EggTest, EachBadRecordReportsItsMessage)
{
    const std::string longFlag = "Expected regenerate flag (1 or 2, 1 -> regenerate)";
    const struct
    {
        int version;
        std::string body;
        std::string message;
    } cases[] = {
        {9, "2\n0\n", "Failed to load egg orientation."},
        {9, EGG_PLACE, "Expected number of chicks for egg."},
        {9, std::string(EGG_PLACE) + "2\n105\n", "Expected chick ID."},
        {8, EGG_PLACE, "Expected chick ID for egg."},
        {9, std::string(EGG_PLACE) + "1\n105\n", "Expected regenerate flag."},
        {9, std::string(EGG_PLACE) + "1\n105\n0\n", longFlag},
        {9, std::string(EGG_PLACE) + "1\n105\n3\n", longFlag},
    };
    for (const auto& c : cases)
    {
        Egg egg;
        ReportCapture reports;
        EXPECT_FALSE(LoadEgg(&egg, c.version, c.body)) << c.message;
        ASSERT_FALSE(reports.Lines().empty()) << c.message;
        EXPECT_EQ(c.message, reports.Lines().back());
    }
}

// The configuration names the model, the sparks, their number and the
// number texture: each that cannot serve fails every egg.  No model, or no
// sparks at all, fails without a word of the egg's own.
TEST_F(EggTest, TheConfigurationCanFailEveryEgg)
{
    const std::string good = std::string(EGG_PLACE) + "1\n105\n1\n";
    const struct
    {
        const char* key;
        const char* value;
        const char* message; // the egg's own last report, or none
    } cases[] = {
        {"solid_egg", "none.leaf", 0},
        {"egg_particle", "none.leaf", "Bad particle name for egg."},
        {"egg_num_texture", "none.attr", "Failed to load number texture."},
        {"egg_num_particles", "0", 0},
        {"egg_num_particles", "10001", "Bad egg_num_particles."},
        {"egg_num_particles", "-3", "Bad egg_num_particles."},
    };
    for (const auto& c : cases)
    {
        const std::string before = m_pEngine->GetConfigValue(c.key);
        m_pEngine->SetConfigValue(c.key, c.value);
        Egg egg;
        ReportCapture reports;
        EXPECT_FALSE(LoadEgg(&egg, 9, good)) << c.key << " " << c.value;
        if (c.message)
        {
            EXPECT_EQ(std::vector<std::string>{c.message}, reports.Last(1)) << c.key;
        }
        else if (std::string(c.key) == "egg_num_particles")
        {
            EXPECT_TRUE(reports.Lines().empty());
        }
        else
        {
            EXPECT_FALSE(reports.Has("Failed to load egg orientation."));
        }
        m_pEngine->SetConfigValue(c.key, before.c_str());
    }
}

// Touched in state 0, the egg hatches its brood where it stands: each chick
// just hatched, with its id and the egg's, a chick's look, and taking part
// 1.5 s later.  The egg shows its numbers and is out of play after
// "egg_num_time" seconds.
TEST_F(EggTest, ATouchHatchesTheBroodAndTheEggLeavesAfterItsNumbers)
{
    SharedPtr<Egg> pEgg = AddEgg();
    pEgg->HandlePlayerCollision(0);
    EXPECT_EQ(UNKNOWN, pEgg->GetState());
    pEgg->HandlePlayerCollision(m_pPlayer);
    EXPECT_EQ(EGG_SHOW_NUM, pEgg->GetState());
    EXPECT_EQ(std::vector<std::string>{Sound("egg_wav")}, m_pSounds->played);
    for (const ExplosionParticle& spark : pEgg->GetBurst().GetParticles())
    {
        EXPECT_FALSE(spark.IsFinished());
        EXPECT_EQ(pEgg->GetBoundingSphere()->GetCentre(), spark.GetPosition());
    }
    for (int id : {105, 106})
    {
        Chick* pChick = ChickOf(id);
        ASSERT_NE(pChick, nullptr) << id;
        EXPECT_EQ(1u, m_pEngine->GetGameObjects(3, 0).count(id));
        EXPECT_EQ(JUST_HATCHED, pChick->GetState());
        EXPECT_EQ(50, pChick->GetEgg());
        EXPECT_EQ(m_pLevel.GetPtr(), pChick->GetLevel());
        EXPECT_EQ(MakeOrientation(2, 0, -4, 0, 0, 0), *pChick->GetOrientation());
        EXPECT_EQ(1, pChick->GetNumMeshes());
        EXPECT_EQ(nullptr, pChick->GetBehaviour());
    }
    pEgg->HandlePlayerCollision(m_pPlayer); // showing its numbers: nothing
    EXPECT_EQ(1u, m_pSounds->played.size());

    At(1.5);
    EXPECT_EQ(JUST_HATCHED, ChickOf(105)->GetState());
    At(1.51);
    EXPECT_EQ(UNKNOWN, ChickOf(105)->GetState());
    EXPECT_EQ(ChickOf(106)->GetFollowBehaviour(), ChickOf(106)->GetBehaviour());
    At(20.0);
    EXPECT_EQ(EGG_SHOW_NUM, pEgg->GetState());
    At(20.01);
    EXPECT_EQ(OUT_OF_PLAY, pEgg->GetState());
}

// A hatch request hatches without being stored; state 0 first drops the
// egg's queued messages.  With "egg_num_time" 0 the numbers show 3 s.
TEST_F(EggTest, StateHatchHatchesAndStateZeroDropsTheQueuedNumbers)
{
    m_pEngine->SetConfigValue("egg_num_time", "0");
    SharedPtr<Egg> pEgg = AddEgg();
    pEgg->SetState(HATCH);
    EXPECT_EQ(EGG_SHOW_NUM, pEgg->GetState());
    ASSERT_NE(ChickOf(105), nullptr);
    At(3.0);
    EXPECT_EQ(EGG_SHOW_NUM, pEgg->GetState());
    At(3.01);
    EXPECT_EQ(OUT_OF_PLAY, pEgg->GetState());

    m_pEngine->SetElapsedTime(10);
    pEgg->SetState(HATCH);
    pEgg->SetState(UNKNOWN);
    At(14);
    EXPECT_EQ(UNKNOWN, pEgg->GetState());
    EXPECT_EQ(UNKNOWN, ChickOf(105)->GetState()); // their own messages stay
}

// Without a "chick" in the character list the brood still hatches, without
// a look, and the hatch says so once.
TEST_F(EggTest, AHatchWithoutTheChickCharacterReportsOnce)
{
    m_pEngine->SetConfigValue("chick", "hen");
    SharedPtr<Egg> pEgg = AddEgg();
    ReportCapture reports;
    pEgg->Hatch();
    EXPECT_EQ(std::vector<std::string>{"No chick character: hen"}, reports.Lines());
    ASSERT_NE(ChickOf(106), nullptr);
    EXPECT_EQ(0, ChickOf(106)->GetNumMeshes());
}

// Ten seconds after a chick of its brood leaves play, a regenerating egg is
// back and hatches the same ids again; another egg stays gone.  A chick
// whose egg id names no egg sends nothing.
TEST_F(EggTest, ARegeneratingEggIsBackTenSecondsAfterAChickLeft)
{
    SharedPtr<Egg> pEgg = AddEgg(true);
    pEgg->Hatch();
    At(2);
    SharedPtr<Chick> pFirst(ChickOf(105));
    m_pEngine->SetElapsedTime(5);
    pFirst->Win();
    EXPECT_EQ(OUT_OF_PLAY, pFirst->GetState());
    At(14.9);
    EXPECT_EQ(EGG_SHOW_NUM, pEgg->GetState());
    At(15.01);
    EXPECT_EQ(UNKNOWN, pEgg->GetState());
    At(30); // "egg numbers" was dropped with the return
    EXPECT_EQ(UNKNOWN, pEgg->GetState());
    pEgg->HandlePlayerCollision(m_pPlayer);
    ASSERT_NE(ChickOf(105), nullptr);
    EXPECT_NE(pFirst.GetPtr(), ChickOf(105));
    EXPECT_EQ(JUST_HATCHED, ChickOf(105)->GetState());

    m_pEngine->ClearGameObjects();
    m_pEngine->ClearMessageQueue();
    SharedPtr<Egg> pOther = AddEgg(false);
    pOther->Hatch();
    At(32);
    ChickOf(106)->Lose();
    At(51); // the numbers' time, which no return cut short
    EXPECT_EQ(OUT_OF_PLAY, pOther->GetState());

    // The egg id names a chick, which a message of code 0 would wake.
    SharedPtr<Chick> pStray = AddChick(120, 0, 0);
    pStray->SetEgg(121);
    SharedPtr<Chick> pNamed = AddChick(121, 5, 5, JUST_HATCHED);
    pStray->Lose();
    At(70);
    EXPECT_EQ(JUST_HATCHED, pNamed->GetState());
}

// The egg is drawn with its shadow only in state 0; its sparks are drawn
// whatever its state, in view or not.
TEST_F(EggTest, TheSparksAreDrawnWhateverTheEggsState)
{
    SharedPtr<WithCountingShadow<Egg>> pEgg(new WithCountingShadow<Egg>);
    pEgg->SetId(50);
    ASSERT_TRUE(LoadEgg(pEgg.GetPtr(), 9, std::string(EGG_PLACE) + "1\n105\n1\n"));
    m_pLevel->AddGameObject(pEgg);
    SharedPtr<CountingSolid> pSolid(new CountingSolid);
    pEgg->SetSolid(pSolid);
    pEgg->SetOrientation(MakeOrientation(2, 0, -4, 0, 0, 0));
    pEgg->Draw();
    pEgg->DrawShadow();
    EXPECT_EQ(1, pSolid->draws);
    EXPECT_EQ(1, pEgg->shadow->draws);
    pEgg->Hatch();
    for (State state : {EGG_SHOW_NUM, OUT_OF_PLAY})
    {
        pEgg->SetState(state);
        StepFrame(0.02f);
        pEgg->Draw();
        pEgg->CullDraw(0);
        pEgg->DrawShadow();
    }
    EXPECT_EQ(1, pSolid->draws);
    EXPECT_EQ(1, pEgg->shadow->draws);
    EXPECT_NEAR(0.04f, pEgg->GetBurst().GetParticles()[0].GetAge(), 1e-5f);
}

// The running state's walk over the room's objects goes over a copy, so an
// egg may add its brood to the room in the middle of it.
TEST_F(EggTest, AnEggHatchesDuringThePlayersCollisionWalk)
{
    LevelServerWith levels(new TestLevelFactory);
    EngineRunning* pRunning = ER();
    pRunning->OnNewLevel();
    Level* pLevel = pRunning->GetLevel();
    ASSERT_NE(pLevel, nullptr);
    SharedPtr<Egg> pEgg(new Egg);
    pEgg->SetId(50);
    ASSERT_TRUE(LoadEgg(pEgg.GetPtr(), 9, "0\n0\n0\n0\n0\n0\n3\n105\n106\n107\n2\n"));
    pLevel->AddGameObject(pEgg);
    Place(m_pPlayer, 0, 0, 0);
    pRunning->PlayerCollisionTest();
    EXPECT_EQ(EGG_SHOW_NUM, pEgg->GetState());
    EXPECT_EQ(4u, m_pEngine->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId()).size());
}

// Without a home, or without a graph to find a path on, a chick follows the
// player; with both it runs to the nearest home it can reach, but never to
// one beyond about 316 units.
TEST_F(ChickTest, AChickRunsToTheNearestReachableHomeOrFollowsThePlayer)
{
    SharedPtr<Chick> pChick = AddChick(105, 0, 0, JUST_HATCHED);
    pChick->SetState(UNKNOWN);
    EXPECT_EQ(pChick->GetFollowBehaviour(), pChick->GetBehaviour());
    EXPECT_EQ(m_pPlayer, pChick->GetFollowBehaviour()->GetTarget().GetPtr());

    SharedPtr<CrocHome> pFar = AddHome(200, 0, 316.3f);
    EXPECT_FALSE(pChick->FindShed());
    SharedPtr<CrocHome> pNear = AddHome(201, 10, 0);
    SharedPtr<CrocHome> pNearer = AddHome(202, -6, 6);
    EXPECT_EQ(pNearer.GetPtr(), pChick->FindShed().GetPtr());
    pChick->Decide();
    EXPECT_EQ(pChick->GetFollowBehaviour(), pChick->GetBehaviour()); // no graph

    // A graph in which the chick, from a unit above its feet, sees only the
    // near home: the nearest is out of reach, and it follows the player.
    SharedPtr<ScriptedGraph> pGraph(new ScriptedGraph);
    pGraph->See(VertexBase(0, 1, 0), VertexBase(10, 1, 0));
    ChickShedBehaviour::SetVisibilityGraph(pGraph);
    pChick->Decide();
    EXPECT_EQ(pChick->GetFollowBehaviour(), pChick->GetBehaviour());
    pGraph = new ScriptedGraph;
    pGraph->See(VertexBase(0, 1, 0), VertexBase(-6, 1, 6));
    ChickShedBehaviour::SetVisibilityGraph(pGraph);
    pChick->Decide();
    ASSERT_EQ(pChick->GetShedBehaviour(), pChick->GetBehaviour());
    EXPECT_EQ(pNearer.GetPtr(), pChick->GetShedBehaviour()->GetTarget().GetPtr());
    EXPECT_EQ(1.0f, pChick->GetShedBehaviour()->GetSpeed());
}

// Running home at speed 1, the chick is safe when it gets there.
TEST_F(ChickTest, AChickThatGetsHomeIsSafe)
{
    SharedPtr<Chick> pChick = AddChick(105, 0, 0, JUST_HATCHED);
    AddHome(201, 1.5f, 0);
    SharedPtr<ScriptedGraph> pGraph(new ScriptedGraph);
    pGraph->See(VertexBase(0, 1, 0), VertexBase(1.5f, 1, 0));
    ChickShedBehaviour::SetVisibilityGraph(pGraph);
    pChick->SetState(UNKNOWN);
    ASSERT_EQ(pChick->GetShedBehaviour(), pChick->GetBehaviour());
    for (int i = 0; i < 100 && pChick->GetState() == UNKNOWN; ++i)
    {
        StepFrame(0.03f);
        pChick->Update();
    }
    EXPECT_EQ(OUT_OF_PLAY, pChick->GetState());
    // Safe once within a unit of the home's centre, then its last step.
    EXPECT_GT(pChick->GetPosition().x, 0.5f);
    EXPECT_LT(pChick->GetPosition().x, 0.6f);
    EXPECT_EQ(std::vector<std::string>{Sound("wav_chick_safe")}, m_pSounds->played);
}

// Far off the chick wanders in a slow circle, nearer it runs at the target,
// close by it stands; it thinks once per update period.
TEST_F(ChickTest, AFollowingChickWandersRunsOrStandsByItsDistance)
{
    EXPECT_EQ(10.0f, ChickBehaviour::s_far);
    EXPECT_EQ(0.05f, ChickBehaviour::s_waitBetweenUpdates);
    SharedPtr<Chick> pChick = AddChick(105, 0, 0);
    ChickBehaviour* pFollow = pChick->GetFollowBehaviour();
    EXPECT_LT(pFollow->GetTimer(), 0.05f);
    const struct
    {
        float x, z;
        float forward, turn, yRot;
    } cases[] = {
        {0, 12, 0.5f, 5, 0},    // beyond 10: wandering, heading kept
        {0, 5, 5, 0, 180},      // within 10: facing the player
        {-5, 0, 5, 0, 90},      // the same from the side
        {0, 2.5f, 0, 0, 0},     // within 3: standing
    };
    for (const auto& c : cases)
    {
        Place(pChick.GetPtr(), c.x, 0, c.z, 0);
        pChick->SetForwardVel(-1);
        pChick->SetYRotateVel(-1);
        Think(pChick.GetPtr());
        EXPECT_EQ(c.forward, pChick->GetForwardVel()) << c.x << ", " << c.z;
        if (c.forward != 0)
        {
            EXPECT_EQ(c.turn, pChick->GetYRotateVel()) << c.x << ", " << c.z;
        }
        EXPECT_NEAR(c.yRot, pChick->GetOrientation()->yRot, 1e-3f) << c.x << ", " << c.z;
        pChick->SetForwardVel(-1);
        StepFrame(0.03f); // within the period: nothing
        pFollow->Update();
        EXPECT_EQ(-1.0f, pChick->GetForwardVel());
    }
}

// Two chicks nearer than the least distance step apart by half the frame
// step per thought, straight away from each other; two on one spot stay.
TEST_F(ChickTest, ChicksKeepApartUnlessTheyShareASpot)
{
    SharedPtr<Chick> pA = AddChick(105, 0, 5);
    SharedPtr<Chick> pB = AddChick(106, 1.2f, 6.6f); // 2 away
    ChickBehaviour* pFollow = pA->GetFollowBehaviour();
    StepFrame(0.04f);
    pFollow->KeepMinDistance(pB.GetPtr());
    EXPECT_NEAR(-0.6f * 0.02f, pA->GetPosition().x, 1e-5f);
    EXPECT_NEAR(5 - 0.8f * 0.02f, pA->GetPosition().z, 1e-5f);

    const VertexBase apart[] = {VertexBase(4, 0, 0), VertexBase(1.2f, 0, 6.6f)};
    for (const VertexBase& place : apart) // 6.8 away; on the same spot
    {
        Place(pA.GetPtr(), place.x, 0, place.z);
        pFollow->KeepMinDistance(pB.GetPtr());
        EXPECT_EQ(place, pA->GetPosition());
    }

    // Its thoughts step it away from every other chick of its room.
    Place(pA.GetPtr(), 0, 0, 5);
    Think(pA.GetPtr());
    EXPECT_LT(pA->GetPosition().x, 0.0f);
    EXPECT_LT(pA->GetPosition().z, 5.0f);
}

// The player's touch saves a chick that takes part, not one just hatched or
// out of play, and not while the player is dead; the chick's own handling
// of the touch never hurts the player.
TEST_F(ChickTest, ThePlayersTouchSavesAChickAndNeverHurts)
{
    SharedPtr<Chick> pChick = AddChick(105, 0, 0, JUST_HATCHED);
    m_pPlayer->HandleObjectCollision(pChick.GetPtr());
    EXPECT_EQ(JUST_HATCHED, pChick->GetState());
    pChick->HandlePlayerCollision(m_pPlayer);
    float r, g, b;
    m_pPlayer->GetTint(&r, &g, &b);
    EXPECT_EQ(1.0f, g);

    pChick->SetState(UNKNOWN);
    m_pPlayer->SetState(DEAD);
    m_pPlayer->HandleObjectCollision(pChick.GetPtr());
    EXPECT_EQ(UNKNOWN, pChick->GetState());
    m_pPlayer->SetState(UNKNOWN);
    m_pPlayer->HandleObjectCollision(pChick.GetPtr());
    EXPECT_EQ(OUT_OF_PLAY, pChick->GetState());
    EXPECT_EQ(std::vector<std::string>{Sound("wav_chick_safe")}, m_pSounds->played);
    m_pPlayer->HandleObjectCollision(pChick.GetPtr());
    EXPECT_EQ(1u, m_pSounds->played.size());

    SharedPtr<Chick> pLost = AddChick(106, 0, 0);
    pLost->Lose();
    EXPECT_EQ(OUT_OF_PLAY, pLost->GetState());
    EXPECT_EQ(Sound("wav_dead_chick"), m_pSounds->played.back());
}

// Captured, chicks wait in the holder in order (none twice) and cast no
// shadow; freed, each is just hatched, off in some direction at
// "chick_hatch_fwd_vel", and takes part again two seconds later.
TEST_F(ChickHolderTest, CapturedChicksAreHeldInOrderAndFreedTogether)
{
    ChickHolder holder;
    EXPECT_EQ(1.5f, holder.GetBaseHeight());
    SharedPtr<WithCountingShadow<Chick>> pA = Add(new WithCountingShadow<Chick>, 105);
    SharedPtr<Chick> pB = AddChick(106, 3, 0);
    holder.CaptureChick(pB.GetPtr());
    holder.CaptureChick(pA.GetPtr());
    holder.CaptureChick(pB.GetPtr());
    ASSERT_EQ(2u, holder.GetChicks().size());
    EXPECT_EQ(pB.GetPtr(), holder.GetChicks()[0].GetPtr());
    EXPECT_EQ(CAPTURED, pA->GetState());
    pA->DrawShadow();
    EXPECT_EQ(0, pA->shadow->draws);
    holder.ClearChick(pA.GetPtr());
    EXPECT_EQ(1u, holder.GetChicks().size());
    holder.CaptureChick(pA.GetPtr()); // still captured: not taken again
    EXPECT_EQ(1u, holder.GetChicks().size());
    holder.Reset();
    EXPECT_FALSE(holder.HasChicks());

    pA->SetState(UNKNOWN);
    pB->SetState(UNKNOWN);
    holder.CaptureChick(pA.GetPtr());
    holder.CaptureChick(pB.GetPtr());
    m_pEngine->SetElapsedTime(1);
    holder.FreeChicks();
    EXPECT_FALSE(holder.HasChicks());
    for (Chick* pChick : {static_cast<Chick*>(pA.GetPtr()), pB.GetPtr()})
    {
        EXPECT_EQ(JUST_HATCHED, pChick->GetState());
        EXPECT_EQ(4.0f, pChick->GetForwardVel());
        const float yRot = pChick->GetOrientation()->yRot;
        EXPECT_TRUE(yRot >= 0 && yRot < 360 && yRot == std::floor(yRot)) << yRot;
    }
    At(3.0);
    EXPECT_EQ(JUST_HATCHED, pB->GetState());
    At(3.01);
    EXPECT_EQ(UNKNOWN, pB->GetState());
    EXPECT_EQ(UNKNOWN, pA->GetState());
}

// A chick held while a new brood takes its id stays valid in the holder.
TEST_F(ChickHolderTest, AChickReplacedByANewBroodStaysValidInTheHolder)
{
    SharedPtr<Egg> pEgg = AddEgg();
    pEgg->Hatch();
    ChickHolder holder;
    holder.CaptureChick(ChickOf(105));
    pEgg->SetState(UNKNOWN);
    pEgg->Hatch(); // 105 again: the engine lets the captured one go
    EXPECT_NE(holder.GetChicks()[0].GetPtr(), ChickOf(105));
    EXPECT_EQ(CAPTURED, holder.GetChicks()[0]->GetState());
    holder.FreeChicks();
}

// Riding above its capturer, a chick stands on the capturer's place raised
// by its height and turns 45 degrees a second.
TEST_F(ChickTest, ACapturedChickRidesAboveItsCapturer)
{
    SharedPtr<Chick> pChick = AddChick(105, 0, 0);
    ChickCapturedBehaviour* pRide = pChick->GetCapturedBehaviour();
    EXPECT_EQ(0.0f, pRide->GetHeight());
    pRide->SetHeight(1.5f);
    pRide->SetTarget(m_pPlayer);
    Place(m_pPlayer, 3, 1, 4);
    pChick->SetForwardVel(2);
    pChick->SetYRotateVel(10);
    StepFrame(0.02f);
    pRide->Update();
    EXPECT_EQ(VertexBase(3, 2.5f, 4), pChick->GetPosition());
    EXPECT_NEAR(0.9f, pChick->GetOrientation()->yRot, 1e-4f);
    EXPECT_EQ(0.0f, pChick->GetForwardVel());
    EXPECT_EQ(0.0f, pChick->GetYRotateVel());
}
