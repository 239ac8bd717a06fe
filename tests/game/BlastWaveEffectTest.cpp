#include "game/BlastWaveEffect.h"

#include "engine/ConfigHack.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"
#include "support/FrameStep.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/SavedPicture.h"
#include "support/TestBitmap.h"
#include "support/TopDownView.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <string>

using namespace Trevalder;

namespace
{

class BlastWaveEffectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_GL();
        ConfigHack();
        ResetFrameClock();
        // A quadrant a colour: red at (0, 0) of the texture, yellow along s,
        // magenta along t, cyan at (1, 1).
        m_files.Write("blast.bmp", TestBitmap(8, 8, [](int x, int y) {
                          const TestRgb quadrants[2][2] = {{{255, 0, 0}, {255, 255, 0}}, {{255, 0, 255}, {0, 255, 255}}};
                          return quadrants[y / 4][x / 4];
                      }));
        m_files.Write("blast_a.bmp", TestBitmap(8, 8, TestRgb{255, 255, 255}));
    }

    // Frames of dt seconds, each drawing the wave.
    static void Draw(BlastWaveEffect* pWave, int frames, float dt = 0.025f)
    {
        for (int i = 0; i < frames; ++i)
        {
            StepFrame(dt);
            pWave->Draw();
        }
    }

    SceneFiles m_files;
};

} // namespace

TEST_F(BlastWaveEffectTest, TheFileNamesTheTextureTheTimesAndTheTilts)
{
    m_files.Write("wave.txt", "blast.bmp\n3\n40\n0.5\n-0.25\n");
    BlastWaveEffect wave;
    EXPECT_TRUE(wave.IsDone());
    ASSERT_TRUE(wave.Load("wave.txt"));
    ASSERT_NE(wave.GetTexture(), nullptr);
    EXPECT_EQ("blast.bmp", wave.GetTexture()->GetFileName());
    EXPECT_EQ(3.0f, wave.GetMaxTime());
    EXPECT_EQ(40.0f, wave.GetSpeed());
    EXPECT_EQ(0.5f, wave.GetXTilt());
    EXPECT_EQ(-0.25f, wave.GetZTilt());

    const struct
    {
        const char* file;
        const char* message;
    } cases[] = {
        {0, "Couldn't open file."},
        {"missing.bmp\n", "Failed to load texture."},
        {"blast.bmp\n", "Expected max time."},
        {"blast.bmp\n3\n", "Expected speed."},
        {"blast.bmp\n3\n40\n", "Expected x tilt."},
        {"blast.bmp\n3\n40\n0\n", "Expected z tilt."},
    };
    for (const auto& c : cases)
    {
        if (c.file)
        {
            m_files.Write("bad.txt", c.file);
        }
        BlastWaveEffect bad;
        std::vector<std::string> last = FailureReport([&]() { return bad.Load(c.file ? "bad.txt" : "none.txt"); }, 1);
        EXPECT_EQ(std::vector<std::string>{c.message}, last);
    }
}

// A wave spreads from the point of its reset for its time; a reset while it
// spreads changes nothing, one after it has run its course starts it again.
TEST_F(BlastWaveEffectTest, AResetWhileSpreadingKeepsTheCentreAndTime)
{
    BlastWaveEffect wave;
    wave.Init(TextureServer::Instance()->Get("blast.bmp", "blast_a.bmp"), 40, 0.2f, 0, 0);
    wave.Reset(VertexBase(1, 2, 3));
    Draw(&wave, 4); // 0.1 s
    EXPECT_NEAR(4.0f, wave.GetHalfSide(), 1e-4f);
    wave.Reset(VertexBase(7, 7, 7));
    EXPECT_EQ(VertexBase(1, 2, 3), wave.GetCentre());
    EXPECT_NEAR(0.1f, wave.GetElapsed(), 1e-5f);
    Draw(&wave, 4);
    EXPECT_FALSE(wave.IsDone()); // at 0.2 s, not past it
    Draw(&wave, 1);
    EXPECT_TRUE(wave.IsDone());
    EXPECT_NEAR(9.0f, wave.GetHalfSide(), 1e-3f); // the last frame still spreads
    Draw(&wave, 2);
    EXPECT_NEAR(9.0f, wave.GetHalfSide(), 1e-3f);
    wave.Reset(VertexBase(7, 7, 7));
    EXPECT_FALSE(wave.IsDone());
    EXPECT_EQ(VertexBase(7, 7, 7), wave.GetCentre());
    EXPECT_EQ(0.0f, wave.GetHalfSide());
    EXPECT_EQ(0.0f, wave.GetElapsed());
}

// Seen from above over green ground: the square spreading at 40 units a
// second is 8 units across after 0.1 s and 16 after 0.2 s, with the corner
// at +x, +z showing the texture's (0, 0), the one at -x, -z its (1, 1).  A
// wave without a texture shows nothing.
TEST_F(BlastWaveEffectTest, TheWaveSpreadsOverTheGround)
{
    // Bound as a bomb binds it.
    Texture* pTexture = TextureServer::Instance()->Get("blast.bmp", "blast_a.bmp");
    ASSERT_NE(pTexture, nullptr);
    pTexture->CreateBinding(Texture::NO_GENERATION, true);
    BlastWaveEffect wave;
    wave.Init(pTexture, 40, 3, 0, 0);
    wave.Reset(VertexBase(0, 0.1f, 0));
    BlastWaveEffect bare;
    bare.Init(0, 40, 3, 0, 0);
    bare.Reset(VertexBase(0, 0.1f, 0));

    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
        {
            StepFrame(0.025f);
            TopDownView();
            glClearColor(0, 0, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glDisable(GL_TEXTURE_2D);
            glColor4f(0, 1, 0, 1);
            DrawGroundRect(-12, -9, 12, 9);
            glEnable(GL_TEXTURE_2D);
            glColor4f(1, 1, 1, 1);
            bare.Draw();
            wave.Draw();
        }
    };
    auto is = [](GlContext::Rgb p, int r, int g, int b) {
        return std::abs(p.r - r) < 40 && std::abs(p.g - g) < 40 && std::abs(p.b - b) < 40;
    };
    auto isGround = [&](GlContext::Rgb p) { return is(p, 0, 255, 0); };

    frames(4);
    SaveWindowPicture("blast_wave_0.1s");
    EXPECT_FALSE(isGround(GroundPixel(0.5f, 0.5f)));
    EXPECT_FALSE(isGround(GroundPixel(3.5f, -3.5f)));
    EXPECT_TRUE(isGround(GroundPixel(4.5f, 0)));
    EXPECT_TRUE(isGround(GroundPixel(0, 4.5f)));
    frames(4);
    SaveWindowPicture("blast_wave_0.2s");
    EXPECT_TRUE(is(GroundPixel(4, 4), 255, 0, 0));
    EXPECT_TRUE(is(GroundPixel(4, -4), 255, 0, 255));
    EXPECT_TRUE(is(GroundPixel(-4, -4), 0, 255, 255));
    EXPECT_TRUE(is(GroundPixel(-4, 4), 255, 255, 0));
    EXPECT_FALSE(isGround(GroundPixel(7.5f, 7.5f)));
    EXPECT_TRUE(isGround(GroundPixel(8.5f, 0)));
    EXPECT_TRUE(isGround(GroundPixel(-3, 8.5f)));

    wave.Init(0, 40, 3, 0, 0); // the bare wave alone: only the ground
    frames(1);
    EXPECT_TRUE(isGround(GroundPixel(0.5f, 0.5f)));
}
