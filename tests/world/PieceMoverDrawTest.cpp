// A crate of our data set carried over the meadow by the player of our data
// set, drawn as the running state draws the player and its footprint.
#include "engine/EngineRunningBase.h"
#include "game/TakeableCrate.h"
#include "scene/TextureServer.h"
#include "support/BuiltWorld.h"
#include "support/PerspectiveView.h"
#include "support/SavedPicture.h"
#include "support/TestValues.h"
#include "world/Body.h"
#include "world/CharacterControl.h"
#include "world/CharacterManager.h"
#include "world/Level.h"
#include "world/PieceFootprint.h"
#include "world/Player.h"
#include "world/Room.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

// The running state's drawing of the player, its carried crate and its
// footprint, seen from high in front.
class OverTheCarrier : public EngineRunningBase
{
public:
    explicit OverTheCarrier(Level* pLevel) { m_pLevel = pLevel; }
    void DoCameraWork() override { PerspectiveView(45, 1, 200, VertexBase(0, 20, 15), VertexBase(0, 0, 0)); }
    void DrawPlayer() override
    {
        EngineRunningBase::DrawPlayer();
        GetPlayer()->DrawPieceFootprint();
    }
};

class PieceMoverDrawTest : public BuiltWorldTest
{
protected:
    void SetUp() override
    {
        BuiltWorldTest::SetUp();
        if (IsSkipped())
        {
            return;
        }
        m_pEngine->InitGl();
        glEnable(GL_TEXTURE_2D);
        Body::s_g = m_pEngine->GetConfigFloat("gravity");
        CharacterControl::Init();
    }
    void TearDown() override
    {
        PieceFootprint::SetTexture(0);
        CharacterManager::Instance()->Clear();
        BuiltWorldTest::TearDown();
    }
};

bool IsGrass(const GlContext::Rgb& c)
{
    return c.g > c.r && c.g > c.b;
}

// Planks and stripes alike are warm: red over green over blue.
bool IsWarm(const GlContext::Rgb& c)
{
    return c.r > c.g && c.g > c.b;
}

GlContext::Rgb PixelAt(float x, float y, float z)
{
    GlContext::Point p = GlContext::Project(x, y, z);
    return GlContext::ReadPixel(p.x, p.y);
}

} // namespace

TEST_F(PieceMoverDrawTest, TheCarriedCrateRidesAboveTheCarrierAndTheFootprintMarksItsDropCell)
{
    ASSERT_TRUE(CharacterManager::Instance()->LoadCharacters("charlist.txt"));
    Player* pPlayer = m_pEngine->GetPlayer();
    ASSERT_TRUE(pPlayer->Load("player.txt"));
    Level level;
    SharedPtr<Room> pRoom(new Room(1, level.GetId()));
    ASSERT_TRUE(pRoom->Load("meadow.room"));
    level.AddRoom(pRoom);
    level.SetRoomId(1);
    SharedPtr<TakeableCrate> pCrate(new TakeableCrate);
    pCrate->SetId(101);
    pCrate->SetRoomId(1);
    pCrate->SetSolid(SolidComponent::LoadSolid("crate.comp"));
    pCrate->SetOrientation(MakeOrientation(-6, 0, 0, 0, 0, 0));
    level.AddGameObject(pCrate);
    pPlayer->SetLevel(&level);
    PieceFootprint::SetTexture(TextureServer::Instance()->Get("diag.bmp", ""));
    ASSERT_NE(PieceFootprint::GetTexture(), nullptr);
    OverTheCarrier state(&level);
    state.Initialise();

    auto standAt = [pPlayer](float x, float y, float z) {
        pPlayer->SetOrientation(MakeOrientation(x, y, z, 0, 0, 0));
        pPlayer->RefreshHeightServer();
        pPlayer->Update();
    };
    auto draw = [&state]() {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        state.Draw();
    };
    // Points of the drop cell (5..7, -1..1) clear of the carrier and of
    // the crate above it, seen from the camera.
    const VertexBase cell[] = {VertexBase(5.2f, 0.02f, 0.8f), VertexBase(6.8f, 0.02f, 0.8f),
                               VertexBase(5.2f, 0.02f, -0.6f), VertexBase(5.6f, 0.02f, 0.5f),
                               VertexBase(6.5f, 0.02f, 0.6f), VertexBase(5.4f, 0.02f, 0.2f)};

    // Before: the crate at its place, grass on the cell.
    standAt(6, 0, 0);
    draw();
    EXPECT_TRUE(IsWarm(PixelAt(-6, 2, 0)));
    EXPECT_TRUE(IsGrass(PixelAt(6, 4, 0)));
    for (const VertexBase& p : cell)
    {
        EXPECT_TRUE(IsGrass(PixelAt(p.x, p.y, p.z))) << p;
    }

    // Carried: the crate two units above the carrier (its top at 4), the
    // stripes on the cell, and grass where the crate stood.
    standAt(-4, 0, 0);
    ASSERT_TRUE(pPlayer->ActionTakePiece());
    standAt(6, 0, 0);
    ASSERT_EQ(pPlayer->GetCurrentAction(), PieceMover::ACTION_DROP);
    draw();
    SaveWindowPicture("crate-carried");
    EXPECT_TRUE(IsWarm(PixelAt(6, 4, 0)));
    EXPECT_TRUE(IsGrass(PixelAt(-6, 2, 0)));
    int bright = 0, dark = 0;
    for (const VertexBase& p : cell)
    {
        GlContext::Rgb c = PixelAt(p.x, p.y, p.z);
        EXPECT_TRUE(IsWarm(c)) << p << ": " << c.r << " " << c.g << " " << c.b;
        (c.r > 128 ? bright : dark) += 1;
    }
    EXPECT_GT(bright, 0); // both colours of the stripes show
    EXPECT_GT(dark, 0);

    // Dropped: the crate stands on the cell, the footprint is gone.
    ASSERT_TRUE(pPlayer->ActionDropPiece());
    draw();
    SaveWindowPicture("crate-dropped");
    EXPECT_TRUE(IsWarm(PixelAt(5.3f, 2, 0.7f)));
    EXPECT_TRUE(IsWarm(PixelAt(5.2f, 1, 1))); // its front
    EXPECT_TRUE(IsGrass(PixelAt(-6, 2, 0)));
    EXPECT_EQ(*pCrate->GetOrientation(), MakeOrientation(6, 0, 0, 0, 0, 0));
}
