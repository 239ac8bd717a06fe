/*
 * Tests the fire and rotate texture modifiers and the colour table they share. A fire keeps a
 * current and a next heat grid of 32 x 32 cells. Spread computes the next grid from the current
 * one, and Step adds sparks and advances the fire. Update adds the frame's elapsed time to a timer
 * shared by all fires and steps once it passes a tenth of a second. After Update the current grid
 * matches the next one, and the heat is written into the bound texture. Tests with a null texture
 * exercise the grids alone, without GL.
 */
#include "scene/TextureModifier.h"

#include "engine/Engine.h"
#include "scene/Texture.h"
#include "support/GlContext.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using namespace Trevalder;

namespace
{

// A bound picture of the given size whose every pixel is (200, 7, 7, 7).
void MakePicture(Texture* pTexture, unsigned width, unsigned height, unsigned bitsPerPixel)
{
    // Red is set to 200 and every other byte to 7, so a byte the fire writes stands out and an
    // untouched red stays 200.
    ASSERT_TRUE(pTexture->Alloc(width, height, bitsPerPixel));
    unsigned char* p = pTexture->GetPixels();
    const unsigned pixelBytes = bitsPerPixel / 8;
    for (unsigned i = 0; i < width * height; ++i)
    {
        p[i * pixelBytes] = 200;
        for (unsigned b = 1; b < pixelBytes; ++b)
        {
            p[i * pixelBytes + b] = 7;
        }
    }
    pTexture->CreateBinding(Texture::NO_GENERATION, true);
}

} // namespace

TEST(TextureModFire, HeatSpreadsAsTheAverageOfEightNeighboursWithoutTheLowBits)
{
    TextureModFire fire(nullptr);
    std::memset(fire.GetCurrentGrid(), 255, TextureModFire::CELLS);
    // The grid ends at its last cell: whatever lies beyond it must not count.
    fire.GetNextGrid()[0] = 255;
    fire.Spread();
    const unsigned char* next = fire.GetNextGrid();
    // The low bits are the low four: 255 masks to 240, 223 to 208, and 15 to 0.
    EXPECT_EQ(240, next[65]);  // 2040 / 8 = 255, low bits cleared
    EXPECT_EQ(240, next[500]);
    EXPECT_EQ(208, next[1023]); // seven neighbours of 255 and one of 0: 1785 / 8 = 223
    EXPECT_EQ(0, next[64]);     // the bottom rows are never computed
    EXPECT_EQ(255, next[0]);

    std::memset(fire.GetCurrentGrid(), 0, TextureModFire::CELLS);
    fire.GetCurrentGrid()[99] = 127; // the left neighbour of cell 100
    fire.Spread();
    EXPECT_EQ(0, fire.GetNextGrid()[100]); // 127 / 8 = 15, low bits cleared
}

TEST(TextureModFire, SparksOnlyAlongTheMiddleOfTheBottomRows)
{
    TextureModFire fire(nullptr);
    bool sawSpark = false;
    for (int round = 0; round < 10; ++round)
    {
        fire.Step();
        const unsigned char* grid = fire.GetCurrentGrid();
        for (int c = 0; c < 32; ++c)
        {
            for (int row = 0; row < 2; ++row)
            {
                const unsigned char heat = grid[row * 32 + c];
                // Only columns 8 to 23 of the two bottom rows may spark, and a spark is always
                // full heat, 255.
                if (c < 8 || c > 23)
                {
                    EXPECT_EQ(0, heat) << c;
                }
                else
                {
                    EXPECT_TRUE(heat == 0 || heat == 255);
                    sawSpark = sawSpark || heat == 255;
                }
            }
        }
    }
    EXPECT_TRUE(sawSpark);
}

TEST(TextureModFire, WritesTheHeatAsGreenBlueAndAlphaAndKeepsRed)
{
    REQUIRE_GL();
    Texture texture;
    MakePicture(&texture, 32, 32, 32);
    TextureModFire fire(&texture);
    unsigned char* next = fire.GetNextGrid();
    for (int i = 0; i < TextureModFire::CELLS; ++i)
    {
        // Every third cell is 0 and the rest cycle through 16 to 240, so the zero (transparent)
        // case and many levels are checked together.
        next[i] = static_cast<unsigned char>(i % 3 == 0 ? 0 : 16 * (i % 16));
    }
    Engine::Instance()->SetElapsedTime(0); // no step this frame
    fire.Update();

    // Even without a step, Update carries the next grid into the current one.
    EXPECT_EQ(0, std::memcmp(fire.GetCurrentGrid(), fire.GetNextGrid(), TextureModFire::CELLS));
    std::vector<unsigned char> uploaded(32 * 32 * 4);
    texture.Bind();
    // Reading the texture back from GL checks that the written pixels were also uploaded, not only
    // changed in memory.
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, uploaded.data());
    for (int i = 0; i < TextureModFire::CELLS; ++i)
    {
        const unsigned char* p = texture.GetPixels() + i * 4;
        const int heat = next[i];
        ASSERT_EQ(200, p[0]) << i;
        ASSERT_EQ(heat, p[1]) << i;
        ASSERT_EQ(heat, p[2]) << i;
        ASSERT_EQ(heat, p[3]) << i; // heat 0: transparent
        ASSERT_EQ(0, std::memcmp(p, &uploaded[i * 4], 4)) << i;
    }
}

// The fire file may name a picture of any size; only a 32 x 32 picture with
// an alpha layer is written, and nothing is written past any other.
TEST(TextureModFire, LeavesPicturesOfAnotherShapeAlone)
{
    REQUIRE_GL();
    // Each shape breaks the rule one way: 16 x 16 is too small, 32 x 32 at 24 bits has no alpha
    // byte, and 8 x 64 has the wrong width.
    const unsigned shapes[][3] = {{16, 16, 32}, {32, 32, 24}, {8, 64, 32}};
    for (const auto& shape : shapes)
    {
        Texture texture;
        MakePicture(&texture, shape[0], shape[1], shape[2]);
        // GetWidthBytes times the height covers every stored row, including any padding past the
        // pixels.
        std::vector<unsigned char> before(texture.GetPixels(), texture.GetPixels() + texture.GetWidthBytes() * shape[1]);
        TextureModFire fire(&texture);
        std::memset(fire.GetNextGrid(), 128, TextureModFire::CELLS);
        fire.Update();
        EXPECT_EQ(0, std::memcmp(before.data(), texture.GetPixels(), before.size())) << shape[0] << "x" << shape[1];
    }
    TextureModFire noTexture(nullptr);
    noTexture.Update();
    EXPECT_EQ(GL_NO_ERROR, glGetError());
}

TEST(TextureModFire, StepsEveryTenthOfASecondOnTheSharedTimer)
{
    Engine* pEngine = Engine::Instance();
    TextureModFire first(nullptr);
    TextureModFire second(nullptr);
    // The timer is static, so it is reset here in case an earlier test left time on it.
    TextureModFire::s_tickTimer = 0;
    pEngine->SetElapsedTime(0);
    // With these two calls, each Update adds 0.04 s to the timer, as the 0.08 after two calls
    // shows.
    pEngine->SetElapsedTime(0.04);
    first.Update();
    second.Update(); // the timer is shared: it advances once per fire
    EXPECT_NEAR(0.08f, TextureModFire::s_tickTimer, 1e-6);
    first.Update();
    // The step resets the timer to 0 rather than subtracting 0.1, so the 0.02 s over is dropped.
    EXPECT_FLOAT_EQ(0, TextureModFire::s_tickTimer); // 0.12 > 0.1: a step, timer back to 0
    bool heated = false;
    for (int i = 64; i < 128; ++i)
    {
        heated = heated || first.GetCurrentGrid()[i] != 0;
    }
    EXPECT_TRUE(heated); // sparks reached the third row
}

TEST(TextureModRotate, TurnsTheTextureMatrixFiveDegreesEveryTenthOfASecond)
{
    REQUIRE_GL();
    Engine* pEngine = Engine::Instance();
    TextureModRotate rotate(nullptr);
    pEngine->SetElapsedTime(0);
    pEngine->SetElapsedTime(0.04);
    // Two updates give 0.08 s, short of the tenth, and the third crosses it.
    rotate.Update();
    rotate.Update();
    GLfloat m[16];
    glGetFloatv(GL_TEXTURE_MATRIX, m);
    EXPECT_FLOAT_EQ(1, m[0]); // 0.08 s: not yet
    rotate.Update();
    glGetFloatv(GL_TEXTURE_MATRIX, m);
    // A turn of 5 degrees about z puts cos and sin in the first column of the column-major texture
    // matrix.
    const double radians = 5 * 3.14159265359 / 180;
    EXPECT_NEAR(std::cos(radians), m[0], 1e-6);
    EXPECT_NEAR(std::sin(radians), m[1], 1e-6);
    GLint mode = 0;
    // Update switches to the texture matrix to turn it, then must switch back to modelview.
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(GL_MODELVIEW, mode);
}

TEST(TextureModifier, TheColourTableIsAGreyRamp)
{
    TextureModFire fire(nullptr);
    // The table exists once a modifier has been constructed; each of the four bytes of entry i
    // equals i.
    ASSERT_NE(nullptr, TextureModifier::s_pColourTable);
    for (int i = 0; i < 256; ++i)
    {
        for (int b = 0; b < 4; ++b)
        {
            ASSERT_EQ(i, TextureModifier::s_pColourTable[i * 4 + b]);
        }
    }
}
