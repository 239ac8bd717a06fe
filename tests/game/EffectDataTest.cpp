// The effect data of the data set, read from the built archive: the sparks,
// the bonus burst, the fire picture, the title word and the game-over sway
// load and show as the game uses them.
#include "foundation/File.h"
#include "game/Effect.h"
#include "scene/BillBoard.h"
#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "scene/MovingSolid.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"
#include "support/FrameStep.h"
#include "support/BuiltData.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/ScopedValue.h"
#include "world/Function.h"
#include "world/FunctionFactory.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{
class EffectData : public BuiltDataTest
{
protected:
    void SetUp() override
    {
        ResetFrameClock();
        BuiltDataTest::SetUp();
    }

    // A view from (0, 0, 6) towards the origin, with textures and blending
    // on as in the game's frame.
    static void View()
    {
        glMatrixMode(GL_PROJECTION);
        gluPerspective(60, 4.0 / 3.0, 0.1, 100);
        glMatrixMode(GL_MODELVIEW);
        gluLookAt(0, 0, 6, 0, 0, 0, 0, 1, 0);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    // How many of a grid of pixels over the window are not black.
    static int LitPixels()
    {
        int lit = 0;
        for (int y = 0; y < GlContext::HEIGHT; y += 8)
        {
            for (int x = 0; x < GlContext::WIDTH; x += 8)
            {
                GlContext::Rgb p = GlContext::ReadPixel(x, y);
                lit += p.r + p.g + p.b > 30 ? 1 : 0;
            }
        }
        return lit;
    }

    ReportCapture m_reports;
};
} // namespace

TEST_F(EffectData, TheTitleWordSwingsAndShows)
{
    REQUIRE_GL();
    LeafRenderOpenGL renderer;
    ScopedValue<LeafRenderer*> drawWith(&LeafData::s_pLeafRenderer, &renderer);
    SharedPtr<SolidComponent> pTitle = SolidComponent::LoadSolid("_vorn_.move");
    ASSERT_TRUE(pTitle) << (m_reports.Lines().empty() ? "" : m_reports.Lines().back());
    MovingSolid* pMoving = dynamic_cast<MovingSolid*>(pTitle.GetPtr());
    ASSERT_TRUE(pMoving);
    EXPECT_GT(pMoving->GetNumberOfPolygons(), 100);
    for (int i = 0; i < 10; ++i)
    {
        StepFrame(0.04f);
        pTitle->Update();
    }
    EXPECT_GT(pMoving->GetInnerSolid()->GetOrientation()->zRot, 1.0f);

    // Drawn as the title screen does: turned upright about X.
    View();
    glRotatef(90, 1, 0, 0);
    pTitle->Draw();
    EXPECT_GT(LitPixels(), 200);
    EXPECT_TRUE(m_reports.Lines().empty());
}

TEST_F(EffectData, SparksAndTheBonusBurstShow)
{
    REQUIRE_GL();
    for (const char* name : {"spark.bill", "spark3.bill", "melonbit.bill"})
    {
        SharedPtr<SolidComponent> pNode = SolidComponent::LoadSolid(name);
        BillBoard* pSpark = dynamic_cast<BillBoard*>(pNode.GetPtr());
        ASSERT_TRUE(pSpark) << name;
        EXPECT_EQ(32u, pSpark->GetTexture()->GetBitsPerPixel()) << name;
        EXPECT_GT(pSpark->GetSize(), 0.0f);
    }

    ExplosionEffect burst;
    ASSERT_TRUE(burst.Load("melonexplode.txt"));
    EXPECT_EQ(20u, burst.GetParticles().size());
    View();
    burst.Reset(VertexBase(0, 0, 0));
    StepFrame(0.04f);
    burst.Draw();
    EXPECT_GT(LitPixels(), 5);
    EXPECT_TRUE(m_reports.Lines().empty());
}

TEST_F(EffectData, TheFirePictureCanBurn)
{
    REQUIRE_GL();
    Texture* pFire = TextureServer::Instance()->Get("fire32.bmp", "fire32_a.bmp");
    ASSERT_TRUE(pFire);
    EXPECT_EQ(32u, pFire->GetWidth());
    EXPECT_EQ(32u, pFire->GetHeight());
    EXPECT_EQ(32u, pFire->GetBitsPerPixel());
}

TEST_F(EffectData, TheGameOverSwayLoads)
{
    // The game-over screen's built-in function type.
    SharedPtr<Function> pSway = FunctionFactory::Instance()->Create("shm_rotate");
    ASSERT_TRUE(pSway);
    File file;
    ASSERT_TRUE(file.OpenRead("level.func"));
    EXPECT_TRUE(pSway->Load(&file));
    std::string rest;
    EXPECT_FALSE(file.GetDataLine(&rest)) << rest;
}
