#include "game/Bomb.h"

#include "game/BlastWaveEffect.h"
#include "game/Croc.h"
#include "scene/BillBoard.h"
#include "scene/Earthquake.h"
#include "support/CharacterWorld.h"
#include "support/ContentFixture.h"
#include "support/CountingSolid.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"
#include "support/TestBitmap.h"
#include "world/Level.h"
#include "world/Player.h"
#include "world/Room.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

typedef WithCountingShadow<Bomb> ShadowedBomb;

const char* const RECORD = "bomb.leaf\n50\n0\n50\n0\n0\n0\n";

class BombTest : public ContentFixture
{
protected:
    BombTest() : ContentFixture(true) {}

    void SetUp() override
    {
        ContentFixture::SetUp();
        if (IsSkipped())
        {
            return;
        }
        m_pEngine->SetConfigValue("wav_explosion", "boom.wav");
        m_pEngine->GetEarthquake()->Reset();
        m_files->Write("bomb.leaf", LeafFile(8, "4", 2, BoxFaces(-0.5f, 0.5f, 0, 1, -0.5f, 0.5f), false));
        m_files->Write("blast.bmp", TestBitmap(8, 8, TestRgb{255, 0, 0}));
        m_files->Write("blast_a.bmp", TestBitmap(8, 8, TestRgb{255, 255, 255}));
        m_files->Write("flash.bmp", TestBitmap(8, 8, TestRgb{255, 255, 255}));
        // Size 2, facing the viewer, growing at 5 a second.
        m_files->Write("bomb.bill", "1\nflash.bmp\n2\n2\n5\n");
        m_pPlayer = m_pEngine->GetPlayer();
        m_pPlayer->SetOrientation(MakeOrientation(3, 1, 4, 0, 90, 0));
    }
    bool Load(Bomb* pBomb, const std::string& record = RECORD)
    {
        return m_files->LoadRecord(record, [&](File* pFile) { return pBomb->Load(pFile); });
    }

    // A bomb of id 60 read from its record, held by the engine.
    SharedPtr<ShadowedBomb> MakeBomb()
    {
        SharedPtr<ShadowedBomb> pBomb(new ShadowedBomb);
        pBomb->SetId(60);
        EXPECT_TRUE(Load(pBomb.GetPtr()));
        m_pEngine->HoldGameObject(0, 0, pBomb);
        return pBomb;
    }

    static BlastWaveEffect* Wave(const Bomb& bomb)
    {
        return dynamic_cast<BlastWaveEffect*>(bomb.GetEffects().at(0).GetPtr());
    }

    // Frames of dt seconds, each drawing the bomb as a room draws it.
    static void Draw(Bomb* pBomb, int frames, float dt = 0.025f)
    {
        for (int i = 0; i < frames; ++i)
        {
            StepFrame(dt);
            pBomb->CullDraw(0);
        }
    }

    Player* m_pPlayer = 0;
};

} // namespace

// The record is a takeable's; the wave spreads at 40 units a second for 3
// seconds and the flash grows at 100 whatever its file says.  A wave
// picture or a flash that cannot be loaded fails the bomb.
TEST_F(BombTest, TheRecordIsATakeablesAndTheExplosionComesFromTheConfiguration)
{
    Bomb bomb;
    ASSERT_TRUE(Load(&bomb));
    EXPECT_STREQ("bomb", bomb.GetTypeName());
    EXPECT_EQ(MakeOrientation(50, 0, 50, 0, 0, 0), bomb.GetStartOrientation());
    ASSERT_EQ(1u, bomb.GetEffects().size());
    BlastWaveEffect* pWave = Wave(bomb);
    ASSERT_NE(pWave, nullptr);
    EXPECT_EQ(40.0f, pWave->GetSpeed());
    EXPECT_EQ(3.0f, pWave->GetMaxTime());
    ASSERT_NE(pWave->GetTexture(), nullptr);
    ExpandingBillboard* pFlash = dynamic_cast<ExpandingBillboard*>(bomb.GetFlash());
    ASSERT_NE(pFlash, nullptr);
    EXPECT_EQ(100.0f, pFlash->GetExpansionVel());
    EXPECT_EQ(2.0f, pFlash->GetSize());
    ASSERT_TRUE(Load(&bomb)); // read again: still one wave
    EXPECT_EQ(1u, bomb.GetEffects().size());

    struct Case
    {
        const char* key;
        const char* value;
        const char* message;
    };
    for (const Case& c : {Case{0, 0, "Expected Solid name."},
                          Case{"player_bw_texture", "none.bmp", "Failed to load blast wave texture."},
                          Case{"bomb_exp_bb", "none.bill", "Failed to load bomb flash."}})
    {
        ConfigHack(); // "blast.bmp", "blast_a.bmp" and "bomb.bill"
        if (c.key)
        {
            m_pEngine->SetConfigValue(c.key, c.value);
        }
        Bomb bad;
        ReportCapture reports;
        EXPECT_FALSE(Load(&bad, c.key ? RECORD : "")) << c.message;
        ASSERT_FALSE(reports.Lines().empty());
        EXPECT_EQ(c.message, reports.Lines().back());
    }
}

// The blast is at the player, 0.7 above its feet, wherever the bomb lies;
// setting it off again while it explodes does nothing; six seconds later
// the bomb is at rest where it was.
TEST_F(BombTest, ItExplodesAtThePlayerOnceUntilItIsReset)
{
    SharedPtr<ShadowedBomb> pBomb = MakeBomb();
    pBomb->SetState(DETONATE);
    EXPECT_EQ(DETONATING, pBomb->GetState());
    EXPECT_TRUE(pBomb->IsExploding());
    EXPECT_EQ(VertexBase(3, 1.7f, 4), Wave(*pBomb)->GetCentre());
    EXPECT_FALSE(Wave(*pBomb)->IsDone());
    EXPECT_EQ(0.0f, pBomb->GetFlash()->GetSize());
    EXPECT_EQ(MakeOrientation(3, 1, 4, 0, 90, 0), *pBomb->GetFlash()->GetOrientation());
    EXPECT_EQ(std::vector<std::string>{SoundPath("boom.wav")}, m_pSounds->played);
    Earthquake* pQuake = m_pEngine->GetEarthquake();
    EXPECT_TRUE(pQuake->IsActive());
    EXPECT_EQ(3.0f, pQuake->GetDuration());
    EXPECT_EQ(1.0f, pQuake->GetSeverity());

    Draw(pBomb.GetPtr(), 4);
    m_pPlayer->SetOrientation(MakeOrientation(-9, 0, -9, 0, 0, 0));
    pBomb->Use();
    pBomb->SetState(DETONATE);
    EXPECT_EQ(VertexBase(3, 1.7f, 4), Wave(*pBomb)->GetCentre());
    EXPECT_NEAR(0.1f, pBomb->GetTimer(), 1e-5f);
    EXPECT_EQ(1u, m_pSounds->played.size());

    At(6.0);
    EXPECT_EQ(DETONATING, pBomb->GetState());
    At(6.01);
    EXPECT_EQ(UNKNOWN, pBomb->GetState());
    EXPECT_FALSE(pBomb->IsExploding());
    EXPECT_EQ(MakeOrientation(50, 0, 50, 0, 0, 0), *pBomb->GetOrientation());
    pBomb->Use(); // at rest: it goes off again, at the player
    EXPECT_EQ(DETONATING, pBomb->GetState());
    EXPECT_EQ(2u, m_pSounds->played.size());
}

// The wave spreads for 3 seconds, the flash grows for all 6, then nothing
// is drawn until the bomb is reset.  At rest the bomb is drawn with its
// shadow; carried, it leaves both to its carrier.
TEST_F(BombTest, TheFlashShowsAloneForTheLastThreeSecondsOfSix)
{
    SharedPtr<ShadowedBomb> pBomb = MakeBomb();
    SharedPtr<CountingSolid> pSolid(new CountingSolid);
    pBomb->SetSolid(pSolid);
    pBomb->Detonate();
    Draw(pBomb.GetPtr(), 121, 0.025f); // 3.025 s
    EXPECT_TRUE(Wave(*pBomb)->IsDone());
    const float wave = Wave(*pBomb)->GetHalfSide();
    EXPECT_NEAR(121.0f, wave, 0.01f);
    const float flash = pBomb->GetFlash()->GetSize();
    EXPECT_NEAR(302.5f, flash, 0.05f);
    Draw(pBomb.GetPtr(), 118, 0.025f); // 5.975 s
    EXPECT_EQ(wave, Wave(*pBomb)->GetHalfSide());
    EXPECT_NEAR(597.5f, pBomb->GetFlash()->GetSize(), 0.1f);
    EXPECT_TRUE(pBomb->IsExploding());
    Draw(pBomb.GetPtr(), 3, 0.025f);
    EXPECT_FALSE(pBomb->IsExploding());
    const float last = pBomb->GetFlash()->GetSize();
    Draw(pBomb.GetPtr(), 10, 0.025f);
    EXPECT_EQ(last, pBomb->GetFlash()->GetSize());
    EXPECT_EQ(0, pSolid->draws);
    pBomb->DrawShadow();
    EXPECT_EQ(0, pBomb->shadow->draws);

    pBomb->SetState(UNKNOWN);
    pBomb->Draw();
    pBomb->DrawShadow();
    EXPECT_EQ(1, pSolid->draws);
    EXPECT_EQ(1, pBomb->shadow->draws);
    pBomb->SetState(TAKEN);
    pBomb->Draw();
    pBomb->CullDraw(0);
    pBomb->DrawShadow();
    EXPECT_EQ(1, pSolid->draws);
    EXPECT_EQ(1, pBomb->shadow->draws);
}

// Every crocodile of the bomb's room nearer than 20 units to the blast (over
// the ground) dies, every other one jumps, once per explosion; those of
// other rooms are left alone.
TEST_F(BombTest, CrocodilesWithinTwentyUnitsDieAndTheRestJump)
{
    CharacterControl::Init();
    SharedPtr<Level> pLevel(new Level);
    pLevel->SetId(3);
    pLevel->AddRoom(new Room(0, 3));
    pLevel->AddRoom(new Room(1, 3));
    pLevel->SetRoomId(0);
    SharedPtr<Bomb> pBomb(new Bomb);
    pBomb->SetId(60);
    ASSERT_TRUE(Load(pBomb.GetPtr()));
    pLevel->AddGameObject(pBomb);
    const struct
    {
        int id;
        int room;
        float x, z; // the blast is at (3, 4)
        bool dies, jumps;
    } crocs[] = {
        {70, 0, 22.9f, 4, true, false},  // 19.9 away
        {71, 0, 3, -16, false, true},    // exactly 20
        {72, 0, -15, -12, false, true},  // beyond, across
        {73, 1, 3, 4, false, false},     // another room
    };
    std::vector<SharedPtr<Croc>> held;
    for (const auto& c : crocs)
    {
        SharedPtr<Croc> pCroc(new Croc);
        pCroc->SetId(c.id);
        pCroc->SetRoomId(c.room);
        Place(pCroc.GetPtr(), c.x, 0, c.z);
        pLevel->AddGameObject(pCroc);
        held.push_back(pCroc);
    }
    pBomb->Detonate();
    for (size_t i = 0; i < held.size(); ++i)
    {
        EXPECT_EQ(crocs[i].dies, held[i]->GetState() == DEAD) << crocs[i].id;
        EXPECT_EQ(crocs[i].jumps, held[i]->IsFalling()) << crocs[i].id;
    }

    // Landed, the jumpers stay down when the bomb is set off again.
    for (const SharedPtr<Croc>& pCroc : held)
    {
        pCroc->SetFalling(false);
    }
    pBomb->Detonate();
    for (const SharedPtr<Croc>& pCroc : held)
    {
        EXPECT_FALSE(pCroc->IsFalling()) << pCroc->GetId();
    }
}
