/*
 * These tests load Fire components from small ".fire" files that use two generated 32x32 bitmaps,
 * a red picture and a white one. They then draw frames in which the fire's texture modifier takes
 * a simulation step. Pixel reads across chosen texture rows show the heat rising one row band per
 * step, with red never below green. Other cases cover load failures and their reports, and
 * cloning. The texture server is cleared after each test because loaded textures are shared by
 * name.
 */
#include "scene/Fire.h"

#include "scene/TextureModifier.h"
#include "scene/TextureServer.h"
#include "support/FrameStep.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/TestBitmap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace Trevalder;

namespace
{
class FireTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetFrameClock();
        // The fire expects this picture and its "_a" companion; removing the second makes loading
        // fail.
        m_files.Write("fire32.bmp", TestBitmap(32, 32, TestRgb{255, 40, 0}));
        m_files.Write("fire32_a.bmp", TestBitmap(32, 32, TestRgb{255, 255, 255}));
    }
    void TearDown() override { TextureServer::Instance()->Clear(); }

    SharedPtr<Fire> Load(const std::string& body)
    {
        // Each body is written after a leading "1" line, so the cases vary only what follows it.
        m_files.Write("camp.fire", "1\n" + body);
        SharedPtr<SolidComponent> node = SolidComponent::LoadSolid("camp.fire");
        // The cast yields null when the load failed or made another class. Tests check that with
        // EXPECT_FALSE.
        return SharedPtr<Fire>(dynamic_cast<Fire*>(node.GetPtr()));
    }

    // How many pixels across the middle of texture row r are lit, and
    // whether each lit one keeps the fire picture's red above the heat.
    static int LitInRow(int row, bool* pRedKept)
    {
        int lit = 0;
        // Treats the window height as 32 equal bands and samples the centre screen row of the
        // requested texture row.
        int y = static_cast<int>((row + 0.5f) * GlContext::HEIGHT / 32);
        // Sampling every fifth column keeps reads cheap while still finding any lit span.
        for (int x = 0; x < GlContext::WIDTH; x += 5)
        {
            GlContext::Rgb p = GlContext::ReadPixel(x, y);
            if (p.r > 0 || p.g > 0)
            {
                ++lit;
                *pRedKept = *pRedKept && p.r >= p.g;
            }
        }
        return lit;
    }

    // One frame in which the fire makes a simulation step.
    static void DrawSteppingFrame(Fire* pFire)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The tick timer is set to the same value before every frame. Each call therefore starts
        // from identical timing, however many frames came before.
        TextureModFire::s_tickTimer = 0.09f;
        StepFrame(0.04f);
        pFire->Draw();
    }

    SceneFiles m_files;
    ReportCapture m_reports;
};
} // namespace

TEST_F(FireTest, HeatClimbsFromFrameToFrame)
{
    REQUIRE_GL();
    SharedPtr<Fire> pFire = Load("1\n");
    ASSERT_TRUE(pFire);
    // A file with only the radius line gives an upright fire.
    EXPECT_TRUE(pFire->IsVertical());
    glEnable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);

    // The first step lights the rows just above the sparks, the second one
    // row higher.
    DrawSteppingFrame(pFire.GetPtr());
    bool redKept = true;
    EXPECT_GT(LitInRow(2, &redKept), 0);
    EXPECT_EQ(0, LitInRow(4, &redKept));
    EXPECT_EQ(0, LitInRow(10, &redKept));

    DrawSteppingFrame(pFire.GetPtr());
    EXPECT_GT(LitInRow(4, &redKept), 0);
    EXPECT_EQ(0, LitInRow(10, &redKept));
    EXPECT_TRUE(redKept);

    // After Draw, blending is switched off, but its destination factor is left as
    // one-minus-source-alpha.
    GLint dst = 0;
    glGetIntegerv(GL_BLEND_DST, &dst);
    EXPECT_EQ(GL_ONE_MINUS_SRC_ALPHA, dst);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(FireTest, BadFilesAndPicturesAreReported)
{
    REQUIRE_GL();
    // An empty body stops at the first field, the radius.
    EXPECT_FALSE(Load(""));
    EXPECT_TRUE(m_reports.Has("Expected fire radius."));

    m_reports.Clear();
    EXPECT_FALSE(SolidComponent::LoadSolid("none.fire"));
    EXPECT_TRUE(m_reports.Has("Couldn't open file."));

    m_reports.Clear();
    // With the companion bitmap gone, the texture fails. That is reported first, then the
    // component load as a whole.
    std::remove((m_files.Dir().Path() + "fire32_a.bmp").c_str());
    EXPECT_FALSE(Load("1\n"));
    ASSERT_GE(m_reports.Lines().size(), 3u);
    EXPECT_EQ("Bad fire texture.", m_reports.Lines()[m_reports.Lines().size() - 2]);
    EXPECT_EQ("Failed to load component: camp.fire", m_reports.Lines().back());
}

TEST_F(FireTest, ACloneIsAFireOfTheSameSize)
{
    REQUIRE_GL();
    SharedPtr<Fire> pFire = Load("0.5\n");
    ASSERT_TRUE(pFire);
    SharedPtr<SolidComponent> pCopy = pFire->Clone();
    Fire* pFireCopy = dynamic_cast<Fire*>(pCopy.GetPtr());
    ASSERT_TRUE(pFireCopy);
    EXPECT_FLOAT_EQ(0.5f, pFireCopy->GetSize());
    // The clone shares the original's texture object rather than loading its own.
    EXPECT_EQ(pFire->GetTexture(), pFireCopy->GetTexture());
}
