#include "game/Bonus.h"

#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "foundation/File.h"
#include "game/Bean.h"
#include "game/PowerGuage.h"
#include "game/Stupid.h"
#include "scene/Frustum.h"
#include "states/EngineRunning.h"
#include "support/CountingSolid.h"
#include "support/EngineFixture.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/SoundLog.h"
#include "support/TestValues.h"
#include "world/Level.h"
#include "world/Message.h"
#include "world/Player.h"
#include "world/Room.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

typedef WithCountingShadow<Bonus> ShadowedBonus;

class BonusTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ConfigHack();
        m_pSounds = new SoundLog;
        m_pEngine->SetSoundPlayer(m_pSounds);
        m_pEngine->SetElapsedTime(0);
        Enter("test_a");
        m_pTimer = ER()->GetLevelTimer();
        m_pTimer->SetPowerTime(180);
        m_pTimer->IncreaseTime(-100);
    }
    void TearDown() override
    {
        m_pEngine->ClearGameObjects();
        m_pEngine->ClearMessageQueue();
        m_pEngine->SetSoundPlayer(new SoundPlayer);
        EngineFixture::TearDown();
    }

    // A level 3 whose current room is an empty room 0: needs GL, for the
    // room's light.
    void EnterLevel()
    {
        m_pLevel = new Level;
        m_pLevel->SetId(3);
        m_pLevel->AddRoom(new Room(0, 3));
        m_pLevel->SetRoomId(0);
    }

    // An object of the level with the id.
    template <class T>
    SharedPtr<T> Add(T* pObject, int id)
    {
        SharedPtr<T> held(pObject);
        pObject->SetId(id);
        m_pLevel->AddGameObject(held.GetPtr());
        return held;
    }

    // A bonus of id 101 at (x, 0, 0) with a counting solid, held by the
    // engine so that its messages reach it.
    SharedPtr<ShadowedBonus> MakeBonus(float x)
    {
        SharedPtr<ShadowedBonus> pBonus(new ShadowedBonus);
        pBonus->SetId(101);
        m_pSolid = new CountingSolid;
        pBonus->SetSolid(m_pSolid);
        pBonus->SetOrientation(MakeOrientation(x, 0, 0, 0, 0, 0));
        m_pEngine->HoldGameObject(0, 0, pBonus.GetPtr());
        return pBonus;
    }

    // Delivers the messages that are due at time t.
    void At(double t)
    {
        m_pEngine->SetElapsedTime(t);
        m_pEngine->UpdateMessageQueue();
    }

    CharacterGameObject* Player() { return m_pEngine->GetPlayer(); }

    SoundLog* m_pSounds = 0;
    PowerGuage* m_pTimer = 0;
    SharedPtr<CountingSolid> m_pSolid;
    SharedPtr<Level> m_pLevel;
};

typedef BonusTest BeanTest;

} // namespace

// Collected: it bursts at once, is out of play after 5 seconds and ready
// after 20; the delays do not run while the engine is frozen, and a touch
// counts only while it is ready.
TEST_F(BonusTest, ATouchRunsTheRoundOfStatesAndAddsTimeOnce)
{
    SharedPtr<ShadowedBonus> pBonus = MakeBonus(3);
    pBonus->GetBurst()->Init(2, m_pSolid, 0, 0);
    pBonus->HandlePlayerCollision(0);
    EXPECT_EQ(UNKNOWN, pBonus->GetState());

    pBonus->HandlePlayerCollision(Player());
    EXPECT_EQ(BONUS_EXPLODE, pBonus->GetState());
    EXPECT_EQ(110, m_pTimer->GetRemainingTime());
    std::string sound = m_pEngine->GetConfigValue("data_dir") + "button113.wav";
    EXPECT_EQ((std::vector<std::string>{sound, sound}), m_pSounds->played);
    for (const ExplosionParticle& particle : pBonus->GetBurst()->GetParticles())
    {
        EXPECT_FALSE(particle.IsFinished());
        EXPECT_EQ(VertexBase(3, 0, 0), particle.GetPosition());
    }

    const struct
    {
        double t;
        State state;
    } round[] = {{4.9, BONUS_EXPLODE}, {5.01, OUT_OF_PLAY}, {19.9, OUT_OF_PLAY}};
    for (const auto& step : round)
    {
        At(step.t);
        EXPECT_EQ(step.state, pBonus->GetState()) << step.t;
        pBonus->HandlePlayerCollision(Player());
        EXPECT_EQ(110, m_pTimer->GetRemainingTime()) << step.t;
    }
    m_pEngine->Freeze(true);
    At(40);
    EXPECT_EQ(OUT_OF_PLAY, pBonus->GetState());
    m_pEngine->Freeze(false); // the clock goes back to 19.9
    At(20.01);
    EXPECT_EQ(UNKNOWN, pBonus->GetState());

    pBonus->HandlePlayerCollision(Player());
    EXPECT_EQ(140, m_pTimer->GetRemainingTime());
    At(45);
    EXPECT_EQ(UNKNOWN, pBonus->GetState());
    pBonus->HandlePlayerCollision(Player());
    EXPECT_EQ(170, m_pTimer->GetRemainingTime());
    At(70);
    pBonus->HandlePlayerCollision(Player());
    EXPECT_EQ(180, m_pTimer->GetRemainingTime()); // never past the full time
}

// The solid and its shadow show only while the bonus is ready; the burst
// shows whether or not the bonus is in view.
TEST_F(BonusTest, OnlyAReadyBonusIsDrawnButItsBurstAlwaysIs)
{
    REQUIRE_GL();
    SharedPtr<ShadowedBonus> pBonus = MakeBonus(0);
    pBonus->GetBurst()->Init(2, m_pSolid, 0, 0);
    pBonus->GetBurst()->Reset(VertexBase());
    EXPECT_EQ(0, pBonus->GetCollisionVol()->GetNumHeightPolys() + pBonus->GetCollisionVol()->GetNumWallPolys());

    // The frustum of identity matrices: the cube from -1 to 1.
    Frustum* pFrustum = Frustum::Instance();
    pFrustum->Create();
    const struct
    {
        State state;
        float x;
        int solidDraws; // by Draw, then CullDraw (the burst adds 2)
        int shadowDraws;
    } cases[] = {
        {UNKNOWN, 0, 2, 1},
        {UNKNOWN, 50, 1, 1},
        {BONUS_EXPLODE, 0, 0, 0},
        {OUT_OF_PLAY, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        pBonus->SetOrientation(MakeOrientation(c.x, 0, 0, 0, 0, 0));
        pBonus->SetState(c.state);
        m_pSolid->draws = 0;
        pBonus->shadow->draws = 0;
        pBonus->Draw();
        pBonus->DrawShadow();
        pBonus->CullDraw(pFrustum);
        EXPECT_EQ(c.solidDraws + 2, m_pSolid->draws) << c.state << " at " << c.x;
        EXPECT_EQ(c.shadowDraws, pBonus->shadow->draws) << c.state;
    }
}

TEST_F(BonusTest, TheRecordNamesTheSolidItsPlaceAndItsBurst)
{
    SceneFiles files;
    files.Write("plate.leaf", LeafFile(8, "4", 2, UpFacingSquare(-0.5f, 0.5f, 0, -0.5f, 0.5f), false));
    files.Write("burst.txt", "1\nplate.leaf\n3\n0.5\n6\n");
    const char* const place = "1\n2\n3\n0\n90\n0\n";
    const struct
    {
        std::string record;
        const char* message;
    } cases[] = {
        {std::string("plate.leaf\n") + place + "burst.txt\n", 0},
        {"", "Expected Solid name."},
        {"missing.leaf\n", "Failed to load Bonus Solid."},
        {"plate.leaf\n1\n2\n", "Failed to load Bonus orientation."},
        {std::string("plate.leaf\n") + place, "Expected explosion file name."},
        {std::string("plate.leaf\n") + place + "missing.txt\n", "Failed to load explosion effect."},
    };
    for (const auto& c : cases)
    {
        files.Write("bonus.txt", "1\n" + c.record);
        ReportCapture reports;
        File file;
        ASSERT_TRUE(file.OpenRead("bonus.txt"));
        Bonus bonus;
        EXPECT_EQ(c.message == 0, bonus.Load(&file)) << c.record;
        if (c.message)
        {
            EXPECT_TRUE(reports.Has(c.message)) << c.message;
            continue;
        }
        EXPECT_EQ(3u, bonus.GetBurst()->GetParticles().size());
        EXPECT_EQ(MakeOrientation(1, 2, 3, 0, 90, 0), *bonus.GetOrientation());
        EXPECT_STREQ("bonus", bonus.GetTypeName());
    }
}

// Every stupid of the room turns the other way, walking, waiting to wake or
// at home; a second bean turns them back.  A bean adds no time.
TEST_F(BeanTest, TwoBeansGiveEveryStupidBackItsTurnDirection)
{
    REQUIRE_GL();
    EnterLevel();
    const struct
    {
        State state;
        float turn;
    } stupids[] = {{UNKNOWN, 90}, {UNKNOWN, -90}, {OUT_OF_PLAY, 90}, {DEAD, -90}};
    std::vector<SharedPtr<Stupid>> held;
    int id = 101;
    for (const auto& s : stupids)
    {
        SharedPtr<Stupid> pStupid = Add(new Stupid, id++);
        pStupid->SetTurnDirection(s.turn);
        pStupid->SetState(s.state);
        held.push_back(pStupid);
    }
    SharedPtr<Bean> pFirst = Add(new Bean, 201);
    SharedPtr<Bean> pSecond = Add(new Bean, 202);
    EXPECT_TRUE(dynamic_cast<ExplosionEffectMulticolour*>(pFirst->GetBurst()));
    EXPECT_STREQ("bean", pFirst->GetTypeName());
    pFirst->HandlePlayerCollision(Player());
    EXPECT_EQ(BONUS_EXPLODE, pFirst->GetState());
    for (size_t i = 0; i < held.size(); ++i)
    {
        EXPECT_EQ(-stupids[i].turn, held[i]->GetTurnDirection()) << i;
        EXPECT_EQ(stupids[i].state, held[i]->GetState()) << i;
    }
    pFirst->HandlePlayerCollision(Player()); // exploding: nothing
    pSecond->HandlePlayerCollision(0);                     // no player: nothing
    for (size_t i = 0; i < held.size(); ++i)
    {
        EXPECT_EQ(-stupids[i].turn, held[i]->GetTurnDirection()) << i;
    }
    pSecond->HandlePlayerCollision(Player());
    for (size_t i = 0; i < held.size(); ++i)
    {
        EXPECT_EQ(stupids[i].turn, held[i]->GetTurnDirection()) << i;
    }
    EXPECT_EQ(80, m_pTimer->GetRemainingTime());
    std::string sound = m_pEngine->GetConfigValue("data_dir") + "button112.wav";
    EXPECT_EQ((std::vector<std::string>{sound, sound}), m_pSounds->played);

    // Its round of states is the bonus's.
    At(5.01);
    EXPECT_EQ(OUT_OF_PLAY, pFirst->GetState());
    At(20.01);
    EXPECT_EQ(UNKNOWN, pFirst->GetState());
}
