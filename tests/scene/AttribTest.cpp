/*
 * Checks the scene attributes that wrap drawing: each test loads or builds an attribute, calls
 * Draw before the geometry it should affect and Restore after it, then reads back OpenGL state or
 * window pixels. The fixture writes a version line and a body into the test's file root so that
 * Load reads a real file. The frame clock is reset for each test so that StepFrame drives the
 * time-based attributes from zero. Textures come from the shared texture server, which is emptied
 * at teardown, and report lines are captured so a failed load can be matched against the message
 * it raised.
 */
#include "scene/Attrib.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "scene/Texture.h"
#include "scene/TextureMethod.h"
#include "scene/TextureServer.h"
#include "support/FileRoot.h"
#include "support/FrameStep.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"
#include "support/TestBitmap.h"
#include "support/UnitSquareView.h"

#include <gtest/gtest.h>

#include <string>

using namespace Trevalder;

namespace
{
class AttribTest : public FileRootTest
{
protected:
    void SetUp() override
    {
        FileRootTest::SetUp();
        // Each test's StepFrame calls start from a fresh clock, and elapsed-time checks such as
        // GetTime reaching 2.0 depend on that.
        ResetFrameClock();
    }
    void TearDown() override
    {
        // Empties the server's cache so a picture such as split.bmp bound in one test is not
        // handed back to the next under the same name.
        TextureServer::Instance()->Clear();
        FileRootTest::TearDown();
    }

    // An attribute of type T loaded from a file holding the version and body.
    template <class T>
    bool LoadAttrib(T* pAttrib, const std::string& body, int version = 1)
    {
        // The version goes on its own first line ahead of the body, so LoadAttrib(&depth, "1\n")
        // writes "1\n1\n"; the texture method test passes version 8.
        m_dir.Write("a.txt", std::to_string(version) + "\n" + body);
        File file;
        // A failed open short-circuits, so Load is only reached with an open file.
        return file.OpenRead("a.txt") && pAttrib->Load(&file);
    }

    // Binds a picture whose left half (x < 0.5) is red and right half green,
    // or, turned, whose bottom half is green and top half red.
    Texture* SplitTexture(bool upright)
    {
        // For upright false, first is x < 4 and first == upright holds for x >= 4, giving green on
        // the right; for upright true, first is y < 4 and those rows come out green.
        m_dir.Write("split.bmp", TestBitmap(8, 8, [upright](int x, int y) {
                        bool first = upright ? y < 4 : x < 4;
                        return first == upright ? TestRgb{0, 255, 0} : TestRgb{255, 0, 0};
                    }));
        Texture* pTexture = TextureServer::Instance()->Get("split.bmp", "");
        pTexture->CreateBinding(Texture::NO_GENERATION, true);
        // Once it is bound and GL_TEXTURE_2D is on, every UnitSquare drawn afterwards is textured
        // with it.
        pTexture->Bind();
        glEnable(GL_TEXTURE_2D);
        return pTexture;
    }

    // Draws the attribute over frames of dt, drawing the textured unit
    // square in the last one.
    static void DrawFrames(Attrib* pAttrib, int frames, float dt)
    {
        // Each frame advances the clock by dt before Draw so the attribute sees the step, and
        // Restore runs every frame to keep the pushed state balanced; only the last frame clears
        // and draws, so the pixels show the state after all the steps.
        for (int i = 0; i < frames; ++i)
        {
            StepFrame(dt);
            pAttrib->Draw();
            if (i == frames - 1)
            {
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                UnitSquare(0);
            }
            pAttrib->Restore();
        }
    }

    // The thresholds allow for filtering and rounding at the sampled pixel while still telling the
    // two halves apart.
    static bool IsRed(const GlContext::Rgb& p) { return p.r > 200 && p.g < 50; }
    static bool IsGreen(const GlContext::Rgb& p) { return p.g > 200 && p.r < 50; }

    static bool TextureMatrixIsIdentity()
    {
        float m[16];
        glGetFloatv(GL_TEXTURE_MATRIX, m);
        for (int i = 0; i < 16; ++i)
        {
            // i % 5 == 0 picks indices 0, 5, 10 and 15, the diagonal of the 4x4 matrix; every
            // other element must be exactly zero, so any leftover translation or rotation fails.
            if (m[i] != (i % 5 == 0 ? 1.0f : 0.0f))
            {
                return false;
            }
        }
        return true;
    }

    // Lines().back() is the latest message, and Clear drops earlier ones between cases.
    ReportCapture m_reports;
};
} // namespace

TEST_F(AttribTest, FlagsReadOneForOnAndTwoForOff)
{
    struct Case
    {
        std::string body;
        bool loads;
        bool on;
        const char* message;
    };
    // Flag 1 turns the depth test on and 2 turns it off; any other number or a missing line fails
    // the load, and a failed DepthAttrib still reports IsOn true.
    const Case cases[] = {
        {"1\n", true, true, ""},
        {"2\n", true, false, ""},
        {"0\n", false, true, "Bad depth test flag."},
        {"3\n", false, true, "Bad depth test flag."},
        {"", false, true, "Expected depth buffer flag."},
    };
    for (const Case& c : cases)
    {
        // Cleared for each case so that back() can only be a message this load raised.
        m_reports.Clear();
        DepthAttrib depth;
        EXPECT_EQ(c.loads, LoadAttrib(&depth, c.body)) << c.body;
        EXPECT_EQ(c.on, depth.IsOn()) << c.body;
        if (!c.loads)
        {
            EXPECT_EQ(c.message, m_reports.Lines().back());
        }
    }
    // LightAttrib follows the same rule with its own messages; one object is reused because only
    // the reports are checked.
    LightAttrib light;
    EXPECT_FALSE(LoadAttrib(&light, "7\n"));
    EXPECT_EQ("Bad lighting flag.", m_reports.Lines().back());
    EXPECT_FALSE(LoadAttrib(&light, ""));
    EXPECT_EQ("Expected lighting flag.", m_reports.Lines().back());
}

TEST_F(AttribTest, ColoursAndVelocitiesReportTheFirstMissingValue)
{
    const char* colourMessages[] = {"Expected red colour attrib decorator.", "Expected green colour attrib decorator.",
                                    "Expected blue colour attrib decorator.", "Expected alpha colour attrib decorator."};
    // The body gains one value per pass: the first pass reads nothing and fails on red, the second
    // has only red and fails on green, and so on through alpha; the velocities run the same way
    // over x, y and z.
    std::string body;
    for (const char* message : colourMessages)
    {
        ColourAttrib colour;
        EXPECT_FALSE(LoadAttrib(&colour, body));
        EXPECT_EQ(message, m_reports.Lines().back());
        body += "0.5\n";
    }
    const char* scrollMessages[] = {"Expected x vel. for scrolling texture.", "Expected y vel. for scrolling texture.",
                                    "Expected z vel. for scrolling texture."};
    body.clear();
    for (const char* message : scrollMessages)
    {
        TextureScrollAttrib scroll;
        EXPECT_FALSE(LoadAttrib(&scroll, body));
        EXPECT_EQ(message, m_reports.Lines().back());
        body += "1\n";
    }
}

TEST_F(AttribTest, DepthAttribSwitchesTheDepthTest)
{
    REQUIRE_GL();
    UnitSquareView();
    // Pass 0 loads flag 2 (test off) and pass 1 loads flag 1 (test on); the red square is drawn
    // first at 1, then the green one at -1 under the attribute.
    for (int on = 0; on < 2; ++on)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor3f(1, 0, 0);
        UnitSquare(1);
        DepthAttrib depth;
        ASSERT_TRUE(LoadAttrib(&depth, on ? "1\n" : "2\n"));
        depth.Draw();
        glColor3f(0, 1, 0);
        UnitSquare(-1); // behind the red square
        depth.Restore();
        // With depth testing on, the red square hides the green one; without it, the later green
        // square paints over it. In both cases Restore leaves GL_DEPTH_TEST enabled.
        EXPECT_TRUE(on ? IsRed(SquarePixel(0.5f, 0.5f)) : IsGreen(SquarePixel(0.5f, 0.5f)));
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    }
}

TEST_F(AttribTest, LightAttribSwitchesLighting)
{
    REQUIRE_GL();
    UnitSquareView();
    glEnable(GL_LIGHTING); // no light is on: only the dim ambient remains
    LightAttrib light;
    ASSERT_TRUE(LoadAttrib(&light, "2\n"));
    light.Draw();
    glColor3f(1, 1, 1);
    UnitSquare(0);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    light.Restore();
    // Drawn while lighting was off, the white square keeps full green, and Restore then turns
    // lighting back on.
    EXPECT_EQ(255, SquarePixel(0.5f, 0.5f).g);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));

    // An attribute that was never loaded turns lighting on, so the square gets only the ambient
    // term and stays dim; its Restore switches lighting back off, as it was before Draw.
    LightAttrib on;
    glDisable(GL_LIGHTING);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    on.Draw();
    UnitSquare(0);
    on.Restore();
    EXPECT_LT(SquarePixel(0.5f, 0.5f).g, 100);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
}

TEST_F(AttribTest, NestedColoursMultiplyAndUnwind)
{
    REQUIRE_GL();
    UnitSquareView();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    ColourAttrib outer;
    ASSERT_TRUE(LoadAttrib(&outer, "1\n0\n0\n0.5\n"));
    ColourAttrib inner;
    inner.Set(0.5f, 0.5f, 0.5f, 1);
    // Pushes white as the base that attribute colours are multiplied into; it is popped at the end
    // to keep the engine's colour stack balanced.
    Engine::Instance()->PushColour(1, 1, 1, 1);
    outer.Draw();
    inner.Draw();
    float c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    // Colours multiply down the nesting: (1, 0, 0, 0.5) from outer times (0.5, 0.5, 0.5, 1) from
    // inner gives (0.5, 0, 0, 0.5).
    EXPECT_FLOAT_EQ(0.5f, c[0]);
    EXPECT_FLOAT_EQ(0.0f, c[1]);
    EXPECT_FLOAT_EQ(0.0f, c[2]);
    EXPECT_FLOAT_EQ(0.5f, c[3]);
    UnitSquare(0);
    inner.Restore();
    outer.Restore();
    // Half of half red over black.
    EXPECT_NEAR(64, SquarePixel(0.5f, 0.5f).r, 2);
    // After both Restores the current colour is the pushed white again, so the colours unwind in
    // the reverse order of Draw.
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_FLOAT_EQ(1.0f, c[1]);
    EXPECT_FLOAT_EQ(1.0f, c[3]);
    Engine::Instance()->PopColour();
}

TEST_F(AttribTest, BlendAttribAddsAndSetsTheUsualBlendBack)
{
    REQUIRE_GL();
    UnitSquareView();
    // Lighting is on before Draw and off only around the first square, so the test can see
    // BlendAttrib turn it off and Restore turn it back on.
    glEnable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glColor4f(0.5f, 0.5f, 0.5f, 1);
    glDisable(GL_LIGHTING);
    UnitSquare(-1);
    glEnable(GL_LIGHTING);
    BlendAttrib blend;
    blend.Draw();
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    glColor4f(0.25f, 0.25f, 0.25f, 1);
    UnitSquare(1);
    blend.Restore();
    // Additive blending sums the two greys: 0.5 + 0.25 = 0.75 of 255 ≈ 191.
    EXPECT_NEAR(191, SquarePixel(0.5f, 0.5f).g, 2);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    // Restore leaves blending disabled and sets the source-alpha blend function, whatever the
    // state was beforehand.
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLint src = 0;
    GLint dst = 0;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    EXPECT_EQ(GL_SRC_ALPHA, src);
    EXPECT_EQ(GL_ONE_MINUS_SRC_ALPHA, dst);
}

TEST_F(AttribTest, ScrollingHalfAWidthASecondSwapsTheHalvesAfterOneSecond)
{
    REQUIRE_GL();
    UnitSquareView();
    // Left half red, right half green.
    SplitTexture(false);
    TextureScrollAttrib scroll;
    ASSERT_TRUE(LoadAttrib(&scroll, "0.5\n0\n0\n"));
    glColor3f(1, 1, 1);
    // A zero step gives the starting picture, with no offset.
    DrawFrames(&scroll, 1, 0.0f);
    EXPECT_TRUE(IsRed(SquarePixel(0.25f, 0.5f)));
    EXPECT_TRUE(IsGreen(SquarePixel(0.75f, 0.5f)));
    DrawFrames(&scroll, 25, 0.04f); // one second
    // At half a width per second the offset after one second is 0.5, so each side samples the
    // other half.
    EXPECT_TRUE(IsGreen(SquarePixel(0.25f, 0.5f)));
    EXPECT_TRUE(IsRed(SquarePixel(0.75f, 0.5f)));
    // Restore has popped the scroll offset off the texture matrix.
    EXPECT_TRUE(TextureMatrixIsIdentity());
    DrawFrames(&scroll, 25, 0.04f); // two seconds: a whole width, as at the start
    EXPECT_TRUE(IsRed(SquarePixel(0.25f, 0.5f)));
    // The first frame adds 0 and the fifty later ones add 0.04 each, so the attribute's own time
    // is 2.0.
    EXPECT_NEAR(2.0f, scroll.GetTime(), 1e-4);
}

TEST_F(AttribTest, RotationTurnsSixtyDegreesASecondAboutTheCorner)
{
    REQUIRE_GL();
    UnitSquareView();
    // Bottom half green and top half red, so at the start the colour follows the vertical
    // position.
    SplitTexture(true);
    TextureRotateAttrib rotate;
    glColor3f(1, 1, 1);
    DrawFrames(&rotate, 1, 0.0f);
    EXPECT_TRUE(IsRed(SquarePixel(0.25f, 0.75f)));
    // A quarter turn after 1.5 seconds: (s, t) samples (-t, s), so the
    // colour follows the horizontal position.
    DrawFrames(&rotate, 50, 0.03f);
    // 50 × 0.03 = 1.5 s at 60 degrees a second gives 90 degrees, so the top-left sample now shows
    // green and the bottom-right sample red.
    EXPECT_TRUE(IsGreen(SquarePixel(0.25f, 0.75f)));
    EXPECT_TRUE(IsRed(SquarePixel(0.75f, 0.25f)));
    EXPECT_TRUE(TextureMatrixIsIdentity());

    // At 7 seconds the angle is 420 - 360 = 60 degrees.
    TextureRotateAttrib seven;
    // 175 frames of 0.04 s make 7 s; the last Draw is left unrestored so that the texture matrix
    // can be read while the rotation is applied.
    for (int i = 0; i < 175; ++i)
    {
        StepFrame(0.04f);
        seven.Draw();
        if (i < 174)
        {
            seven.Restore();
        }
    }
    float m[16];
    glGetFloatv(GL_TEXTURE_MATRIX, m);
    seven.Restore();
    // The first column holds cos 60 = 0.5 and sin 60 ≈ 0.866, showing that the angle wrapped past
    // a full turn.
    EXPECT_NEAR(0.5f, m[0], 1e-3);
    EXPECT_NEAR(0.8660f, m[1], 1e-3);
}

TEST_F(AttribTest, TextureMethodGeneratesCoordinatesAroundTheSubtree)
{
    REQUIRE_GL();
    UnitSquareView();
    m_dir.Write("split.bmp", TestBitmap(8, 8, [](int x, int) {
                    return x < 4 ? TestRgb{255, 0, 0} : TestRgb{0, 255, 0};
                }));
    // An automatic method with its default planes: s = x, t = y.
    TextureMethodAttrib method;
    // The first body value is the method flag that the bad case below rejects; the texture name
    // and the plane values follow it.
    ASSERT_TRUE(LoadAttrib(&method, "2\nsplit.bmp\n0\n1\n0\n0\n0\n0\n1\n0\n0\n", 8));
    // Load must have built a texture method for the clone comparison below to mean anything.
    ASSERT_TRUE(method.GetTextureMethod());
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_2D);
    method.Draw();
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_S));
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS); // no texture coordinates of its own
    glVertex3f(0, 0, 0);
    glVertex3f(1, 0, 0);
    glVertex3f(1, 1, 0);
    glVertex3f(0, 1, 0);
    glEnd();
    method.Restore();
    // Restore turns coordinate generation back off; with s generated from x, the left of the
    // square samples red and the right green.
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
    EXPECT_TRUE(IsRed(SquarePixel(0.25f, 0.5f)));
    EXPECT_TRUE(IsGreen(SquarePixel(0.75f, 0.5f)));

    // A copy shares the method, and so binds the same texture.
    SharedPtr<Attrib> pCopy = method.Clone();
    // The clone holds the same method pointer rather than one of its own.
    EXPECT_EQ(method.GetTextureMethod(),
              static_cast<TextureMethodAttrib*>(pCopy.GetPtr())->GetTextureMethod());

    TextureMethodAttrib bad;
    EXPECT_FALSE(LoadAttrib(&bad, "9\n", 8));
    EXPECT_EQ("Bad leaf texture method flag.", m_reports.Lines().back());
}

TEST_F(AttribTest, CopiesKeepTheirOwnTime)
{
    // Built directly with an x velocity of 1, so no file is needed.
    TextureScrollAttrib scroll(1, 0, 0);
    StepFrame(0.04f);
    scroll.Draw();
    scroll.Restore();
    SharedPtr<Attrib> pCopy = scroll.Clone();
    auto* pScroll = static_cast<TextureScrollAttrib*>(pCopy.GetPtr());
    EXPECT_FLOAT_EQ(scroll.GetTime(), pScroll->GetTime());
    // The copy starts from the copied 0.04 and its Draw adds the frame step again, which is still
    // 0.04 because the clock was not stepped; that gives 0.08, while the original stays at 0.04.
    pScroll->Draw();
    pScroll->Restore();
    EXPECT_FLOAT_EQ(0.04f, scroll.GetTime());
    EXPECT_FLOAT_EQ(0.08f, pScroll->GetTime());
    EXPECT_STREQ("texscroll", pCopy->GetTypeName());
}
