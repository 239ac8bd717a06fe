// The meadow room of the data set, read by the game's own loaders from the
// built archive, and a level in it drawn as the running state draws it.
#include "engine/Engine.h"
#include "engine/EngineRunningBase.h"
#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "support/BuiltData.h"
#include "support/GlContext.h"
#include "support/PerspectiveView.h"
#include "support/ReportCapture.h"
#include "support/ScopedValue.h"
#include "support/TestValues.h"
#include "world/HeightServer.h"
#include "world/Level.h"
#include "world/SolidGameObject.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

class Crate : public SolidGameObject
{
public:
    Crate(int id, float x, float z)
    {
        SetId(id);
        SetRoomId(1);
        SetSolid(SolidComponent::LoadSolid("crate.comp"));
        SetOrientation(MakeOrientation(x, 0, z, 0, 0, 0));
    }
    const char* GetTypeName() const override { return "crate"; }
};

// The running state's drawing from a fixed camera above the meadow, without
// a player.
class OverTheMeadow : public EngineRunningBase
{
public:
    explicit OverTheMeadow(Level* pLevel) { m_pLevel = pLevel; }
    void DoCameraWork() override { PerspectiveView(45, 1, 200, VertexBase(0, 20, 15), VertexBase(0, 0, 0)); }
    void DrawPlayer() override {}
};

class MeadowRoomTest : public BuiltDataTest
{
protected:
    void TearDown() override
    {
        Engine::Instance()->ClearGameObjects();
        BuiltDataTest::TearDown();
    }

    // The level's room, loaded and entered.
    bool EnterMeadow()
    {
        SharedPtr<Room> pRoom(new Room(1, m_level.GetId()));
        if (!pRoom->Load("meadow.room"))
        {
            return false;
        }
        m_level.AddRoom(pRoom);
        m_level.SetRoomId(1);
        return true;
    }

    Level m_level;
};

bool IsGrass(const GlContext::Rgb& c)
{
    return c.g > c.r && c.g > c.b;
}

bool IsWood(const GlContext::Rgb& c)
{
    return c.r > c.g && c.g > c.b;
}

} // namespace

TEST_F(MeadowRoomTest, MeadowIsAnOutdoorRoomWithGroundEverywhere)
{
    REQUIRE_GL(); // textures are bound as they load
    ReportCapture capture;
    ASSERT_TRUE(EnterMeadow()) << testing::PrintToString(capture.Lines());
    SharedPtr<Room> pRoom = m_level.GetRoom();
    EXPECT_EQ(pRoom->GetName(), "meadow.room");
    EXPECT_EQ(pRoom->IsIndoors(), 0);
    EXPECT_FALSE(m_level.IsCurrentRoomIndoors());
    EXPECT_FLOAT_EQ(pRoom->GetFogDensity(), 0);
    EXPECT_FLOAT_EQ(pRoom->GetLighting().GetGlobalAmbient()[0], 0.8f); // "normal.lite"
    EXPECT_GT(m_level.GetNumberOfPolygons(), 0);
    for (float x : {-90.0f, 0.0f, 90.0f})
    {
        HeightServer around;
        m_level.GetHeightServer(&around, BoundingSphere(VertexBase(x, 1, x), 2));
        float ground = -1;
        EXPECT_TRUE(around.GetHeight(x, x, &ground)) << x;
        EXPECT_FLOAT_EQ(ground, 0) << x;
    }
}

TEST_F(MeadowRoomTest, CrateCastsAShadowAsWideAsItIs)
{
    REQUIRE_GL();
    Crate crate(101, 0, 0);
    EXPECT_FLOAT_EQ(crate.GetShadowSize(), 2);
}

TEST_F(MeadowRoomTest, RunningStateDrawsTheGrassAndTheCrateInPlayOnly)
{
    REQUIRE_GL();
    // The game's renderer, which queues the leaves' draws for the running
    // state to flush, and its GL set-up.
    LeafRenderOglSorted renderer;
    ScopedValue<LeafRenderer*> drawWith(&LeafData::s_pLeafRenderer, &renderer);
    Engine::Instance()->InitGl();
    glEnable(GL_TEXTURE_2D);
    ASSERT_TRUE(EnterMeadow());
    Crate* pInPlay = new Crate(101, -6, 0);
    Crate* pOutOfPlay = new Crate(102, 6, 0);
    pOutOfPlay->SetState(OUT_OF_PLAY);
    m_level.AddGameObject(pInPlay);
    m_level.AddGameObject(pOutOfPlay);
    OverTheMeadow state(&m_level);
    state.Initialise();

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    state.Draw();
    EXPECT_GT(state.GetPolygonCount(), 0);

    // The tops of the two crates, and open grass between them.
    GlContext::Point inPlay = GlContext::Project(-6, 2, 0);
    GlContext::Point outOfPlay = GlContext::Project(6, 2, 0);
    GlContext::Point grass = GlContext::Project(0, 0, -4);
    EXPECT_TRUE(IsWood(GlContext::ReadPixel(inPlay.x, inPlay.y)));
    EXPECT_TRUE(IsGrass(GlContext::ReadPixel(outOfPlay.x, outOfPlay.y)));
    EXPECT_TRUE(IsGrass(GlContext::ReadPixel(grass.x, grass.y)));
}
