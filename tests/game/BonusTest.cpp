#include "game/Bonus.h"

#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "foundation/File.h"
#include "game/PowerGuage.h"
#include "scene/Frustum.h"
#include "states/EngineRunning.h"
#include "support/CountingSolid.h"
#include "support/EngineFixture.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/SoundLog.h"
#include "support/TestValues.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <string>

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
        m_pEngine->SetSoundPlayer(new SoundPlayer);
        EngineFixture::TearDown();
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
};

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
