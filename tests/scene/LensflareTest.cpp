/*
 * Tests the lens flare. With its billboard file present, Init succeeds, and Draw puts translucent
 * spots along a line that stay visible over a rectangle drawn nearer than them. Without the file,
 * Init fails with a report, and a later Draw leaves the frame black.
 */
#include "scene/Lensflare.h"

#include "foundation/VertexBase.h"
#include "scene/TextureServer.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/TestBitmap.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{
// The window pixel of the point (x, y) in a view of -10 to 10 on both axes.
GlContext::Rgb ViewPixel(float x, float y)
{
    // Maps view coordinates from -10..10 linearly onto the window; for example x = 0 lands at half
    // the window width.
    return GlContext::ReadPixel(static_cast<int>((x + 10) / 20 * GlContext::WIDTH),
                                static_cast<int>((y + 10) / 20 * GlContext::HEIGHT));
}
} // namespace

TEST(Lensflare, SpotsStandTowardsTheLightOverEverything)
{
    REQUIRE_GL();
    SceneFiles files;
    files.Write("white.bmp", TestBitmap(4, 4, TestRgb{255, 255, 255}));
    files.Write("lensfl.bill", "3\nwhite.bmp\n0\n0.3\n2\n");
    Lensflare flare;
    ASSERT_TRUE(flare.Init());

    glMatrixMode(GL_PROJECTION);
    glOrtho(-10, 10, -10, 10, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    // Something nearer than the spots (at z = 0; they stand at z = -3)
    // fills the depth buffer.
    glColor3f(0, 0, 0);
    glRectf(-10, -10, 10, 10);

    flare.Draw(VertexBase(0, 10, -3), VertexBase(0, 0, 0), VertexBase(0, 0, -1));
    for (float y : {0.0f, 3.0f, 6.0f})
    {
        // Alpha 0.2 over the black rectangle gives 0.2 × 255 ≈ 51 in green, allowing for rounding.
        EXPECT_NEAR(51, ViewPixel(0, y).g, 2) << y; // white at alpha 0.2
    }
    // Between the spots (y = 1.5) and beyond the last one (y = 9) the black rectangle shows
    // through.
    EXPECT_EQ(0, ViewPixel(0, 1.5f).g);
    EXPECT_EQ(0, ViewPixel(0, 9).g);
    // Depth testing must still be enabled after Draw, even though the spots were drawn over nearer
    // geometry.
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    // Empties the texture cache so the texture made from this test's white.bmp does not stay
    // behind.
    TextureServer::Instance()->Clear();
}

TEST(Lensflare, WithoutItsBillboardItFailsAndDrawsNothing)
{
    REQUIRE_GL();
    SceneFiles files;
    ReportCapture reports;
    Lensflare flare;
    EXPECT_FALSE(flare.Init());
    EXPECT_TRUE(reports.Has("Failed to load component: lensfl.bill"));
    // Calling Draw after a failed Init is allowed and must leave the pixel black.
    flare.Draw(VertexBase(0, 10, -3), VertexBase(0, 0, 0), VertexBase(0, 0, -1));
    EXPECT_EQ(0, GlContext::ReadPixel(320, 240).g);
}
