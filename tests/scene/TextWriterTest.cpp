#include "scene/TextWriter.h"

#include "engine/Engine.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"
#include "support/FileRoot.h"
#include "support/GlContext.h"
#include "support/OverlayView.h"
#include "support/TestBitmap.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace Trevalder;

namespace
{

// A 256 x 256 font whose only visible glyph is "A" (code 65: column 1, row 4
// counted from the top of the picture).
class TextWriterTest : public FileRootTest
{
protected:
    void SetUp() override
    {
        FileRootTest::SetUp();
        m_dir.Write("white.bmp", TestBitmap(256, 256, TestRgb{255, 255, 255}));
        m_dir.Write("glyphs.bmp", TestBitmap(256, 256, [](int x, int y) {
                        const int rowFromTop = (255 - y) / 16;
                        const unsigned char v = (x / 16 == 1 && rowFromTop == 4) ? 255 : 0;
                        return TestRgb{v, v, v};
                    }));
        m_dir.Write("widths.ini", "[widths]\n65=16\n66=8\n70\n");
    }
    void TearDown() override
    {
        TextureServer::Instance()->Clear();
        FileRootTest::TearDown();
    }


    TextWriter m_writer;
};

} // namespace

TEST_F(TextWriterTest, WidthsComeFromTheWidthsFileInUnitsOfTheImage)
{
    REQUIRE_GL();
    EXPECT_FALSE(m_writer.LoadCharacterWidths("widths.ini")); // needs the font first
    ASSERT_TRUE(m_writer.Load("white.bmp", "glyphs.bmp"));
    EXPECT_FALSE(m_writer.LoadCharacterWidths("missing.ini"));
    ASSERT_TRUE(m_writer.LoadCharacterWidths("widths.ini"));

    EXPECT_FLOAT_EQ(0.26f, m_writer.GetCharacterWidth('A'));      // a whole cell
    EXPECT_FLOAT_EQ(0.13f, m_writer.GetCharacterWidth('B'));      // 8 / 16 * 0.26
    EXPECT_FLOAT_EQ(70 / 16.0f * 0.26f, m_writer.GetCharacterWidth('F')); // no "=": code and width 70
    EXPECT_FLOAT_EQ(0, m_writer.GetCharacterWidth('C'));          // the file ended before it
    EXPECT_FLOAT_EQ(0, m_writer.GetCharacterWidth('\xff'));

    TextWriter noFont;
    EXPECT_FALSE(noFont.Load("missing.bmp", "glyphs.bmp"));
    m_dir.Write("narrow.bmp", TestBitmap(128, 256, TestRgb{255, 255, 255}));
    EXPECT_FALSE(noFont.Load("narrow.bmp", "glyphs.bmp")); // alpha of another size
}

TEST_F(TextWriterTest, PrintsOnTheTextGridAdvancingByEachWidth)
{
    REQUIRE_GL();
    ASSERT_TRUE(m_writer.Load("white.bmp", "glyphs.bmp"));
    ASSERT_TRUE(m_writer.LoadCharacterWidths("widths.ini"));
    OverlayView();
    glColor4f(1, 0, 0, 1);

    // Cell (4, 2) is the point (-2.1, 1.3); the glyph stands 0.25 wide and
    // high on it, the second "A" 0.26 further right.
    m_writer.PrintNoBlend(4, 2, "AA");
    EXPECT_EQ(255, OverlayPixel(-1.975f, 1.425f).r);
    EXPECT_EQ(255, OverlayPixel(-1.715f, 1.425f).r);
    EXPECT_EQ(0, OverlayPixel(-2.2f, 1.425f).r);
    EXPECT_EQ(0, OverlayPixel(-1.975f, 1.6f).r);
    EXPECT_EQ(0, OverlayPixel(-1.975f, 1.25f).r);
    EXPECT_EQ(0, OverlayPixel(-1.5f, 1.425f).r);

    // "C" has no width: the "A" after it lands on the same cell.
    glClear(GL_COLOR_BUFFER_BIT);
    m_writer.PrintNoBlend(4, 6, "CA");
    EXPECT_EQ(255, OverlayPixel(-1.975f, 0.425f).r);
    EXPECT_EQ(0, OverlayPixel(-1.715f, 0.425f).r);
}

TEST_F(TextWriterTest, LeavesTheEnableFlagsAsTheyWere)
{
    REQUIRE_GL();
    ASSERT_TRUE(m_writer.Load("white.bmp", "glyphs.bmp"));
    OverlayView();
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_GEN_S);
    glDisable(GL_BLEND);
    const char* texts[] = {"", "AB", nullptr};
    for (const char* text : texts)
    {
        m_writer.PrintNoBlend(1, 1, text);
        m_writer.Print(1, 1, text);
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
        EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_S));
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
    }
    GLint source = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    EXPECT_EQ(GL_SRC_ALPHA, source);
}

TEST_F(TextWriterTest, KeepsTheNewestScrollLines)
{
    REQUIRE_GL();
    for (int i = 0; i < 17; ++i)
    {
        m_writer.ScrollPrint("line " + std::to_string(i));
    }
    EXPECT_EQ(16u, m_writer.GetScrollingItems().size());
    EXPECT_EQ("line 1", m_writer.GetScrollingItems().front());

    ASSERT_TRUE(m_writer.Load("white.bmp", "glyphs.bmp"));
    EXPECT_EQ(20, m_writer.GetMaxLines());
    m_writer.ClearScrollingItems();
    for (int i = 0; i < 21; ++i)
    {
        m_writer.ScrollPrint("line " + std::to_string(i));
    }
    EXPECT_EQ(20u, m_writer.GetScrollingItems().size());
    EXPECT_EQ("line 1", m_writer.GetScrollingItems().front());
    EXPECT_EQ("line 20", m_writer.GetScrollingItems().back());
}

// Scroll line 0, the oldest, stands on the top row (y = 1.8), line 1 a row
// below; the text is shadowed and drawn in the colour on the engine's stack.
TEST_F(TextWriterTest, DrawsTheScrollLinesFromTheTopRowDown)
{
    REQUIRE_GL();
    ASSERT_TRUE(m_writer.Load("white.bmp", "glyphs.bmp"));
    ASSERT_TRUE(m_writer.LoadCharacterWidths("widths.ini"));
    OverlayView();
    m_writer.ScrollPrint("A");
    m_writer.ScrollPrint("CA");

    Engine::Instance()->PushColour(0, 1, 0, 1);
    m_writer.DrawScrollingItems();
    Engine::Instance()->PopColour();

    EXPECT_EQ(255, OverlayPixel(-2.95f, 1.95f).g); // line 0: y from 1.8 to 2.05
    EXPECT_EQ(0, OverlayPixel(-2.95f, 1.95f).r);
    EXPECT_EQ(255, OverlayPixel(-2.95f, 1.7f).g);  // line 1: y from 1.55 to 1.8
    EXPECT_EQ(0, OverlayPixel(-2.95f, 1.45f).g);   // nothing on the third row
    EXPECT_TRUE(glIsEnabled(GL_BLEND));

    // On a white screen the black shadow shows along the glyph's left edge,
    // where the text itself, 0.01 further right, does not reach.
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    m_writer.DrawScrollingItems();
    EXPECT_LT(OverlayPixel(-3.095f, 1.945f).r, 128);
    EXPECT_EQ(255, OverlayPixel(-3.05f, 1.945f).r); // the text, white on the empty stack
}

namespace
{

// A writer with the font the build makes from a TrueType font.
class TextWriterBuiltFont : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_GL();
        File::SetRoot(std::string(VORN_BUILD_DIR) + "/generated-data", "/");
        ASSERT_TRUE(m_writer.Load("wh256.bmp", "arial_256_8pt.bmp"));
        ASSERT_TRUE(m_writer.LoadCharacterWidths("arial_256_8pt_widths.ini"));
    }
    void TearDown() override
    {
        File::s_root.clear();
        TextureServer::Instance()->Clear();
    }

    TextWriter m_writer;
};

} // namespace

// Every printable ASCII character has a glyph no wider than its cell, the
// control codes have none, and text printed with the font shows.
TEST_F(TextWriterBuiltFont, LoadsAndPrints)
{
    EXPECT_EQ(256u, m_writer.GetTexture()->GetWidth());
    EXPECT_EQ(32u, m_writer.GetTexture()->GetBitsPerPixel());
    for (int c = 32; c < 127; ++c)
    {
        EXPECT_GT(m_writer.GetCharacterWidth(static_cast<char>(c)), 0.0f) << c;
        EXPECT_LE(m_writer.GetCharacterWidth(static_cast<char>(c)), 0.26f) << c;
    }
    EXPECT_FLOAT_EQ(0, m_writer.GetCharacterWidth('\x01'));
    // The colour image is plain white.
    EXPECT_EQ(255, m_writer.GetTexture()->GetPixels()[0]);
    EXPECT_EQ(255, m_writer.GetTexture()->GetPixels()[1]);
    // No glyph touches the outermost pixels of its cell, where the filtering
    // of a neighbouring glyph's edge would pick it up.
    int edgePixels = 0;
    for (int y = 0; y < 256; ++y)
    {
        for (int x = 0; x < 256; ++x)
        {
            const bool edge = x % 16 == 0 || x % 16 == 15 || y % 16 == 0 || y % 16 == 15;
            edgePixels += edge && m_writer.GetTexture()->GetPixels()[(y * 256 + x) * 4 + 3] != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(0, edgePixels);

    OverlayView();
    m_writer.PrintNoBlend(0, 8, "HHHH");
    // Cell (0, 8) is the point (-3.1, -0.2); count lit pixels along a line
    // through the middle of the glyphs.
    int lit = 0;
    for (float x = -3.1f; x < -2.1f; x += 0.01f)
    {
        lit += OverlayPixel(x, -0.12f).r > 128 ? 1 : 0;
    }
    EXPECT_GT(lit, 4);
}

namespace
{

// The glyphs as the writer used to keep them, each a display list of its own
// quad (the font texture bound inside), and text drawn by calling the lists
// with a translation between glyphs.  The writer batches its quads instead;
// what it draws must show the same pixels.
class GlyphLists
{
public:
    explicit GlyphLists(TextWriter& writer) : m_writer(writer), m_base(glGenLists(256))
    {
        for (int i = 0; i < 256; ++i)
        {
            const float u = (i % 16) * 0.0625f;
            const float v = 1 - (i / 16) * 0.0625f;
            glNewList(m_base + i, GL_COMPILE);
            m_writer.GetTexture()->Bind();
            glBegin(GL_QUADS);
            glTexCoord2f(u, v - 0.0625f);
            glVertex2f(0, 0);
            glTexCoord2f(u + 0.0625f, v - 0.0625f);
            glVertex2f(0.25f, 0);
            glTexCoord2f(u + 0.0625f, v);
            glVertex2f(0.25f, 0.25f);
            glTexCoord2f(u, v);
            glVertex2f(0, 0.25f);
            glEnd();
            glEndList();
        }
    }
    ~GlyphLists() { glDeleteLists(m_base, 256); }

    void Print(float x, float y, const char* text)
    {
        glPushAttrib(GL_ENABLE_BIT);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glPushMatrix();
        glTranslatef(x * 0.25f - 3.1f, 1.8f - y * 0.25f, -5);
        m_writer.GetTexture()->Bind();
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        for (const char* p = text; *p; ++p)
        {
            glCallList(m_base + static_cast<unsigned char>(*p));
            glTranslatef(m_writer.GetCharacterWidth(*p), 0, 0);
        }
        glPopMatrix();
        glPopAttrib();
    }

    // The shadowed form: black under the engine's colour first, then the
    // text 0.01 up and to the right.
    void PrintShadowed(float x, float y, const char* text)
    {
        glPushAttrib(GL_ENABLE_BIT);
        glEnable(GL_BLEND);
        Engine::Instance()->PushColour(0, 0, 0, 1);
        Print(x, y, text);
        Engine::Instance()->PopColour();
        glPushMatrix();
        glTranslatef(0.01f, 0.01f, 0);
        Print(x, y, text);
        glPopMatrix();
        glPopAttrib();
    }

private:
    TextWriter& m_writer;
    unsigned m_base;
};

std::vector<unsigned char> ScreenPixels()
{
    std::vector<unsigned char> pixels(GlContext::WIDTH * GlContext::HEIGHT * 4);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, GlContext::WIDTH, GlContext::HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

} // namespace

// The game's own font in the game's own view, on a coloured background:
// plain text, shadowed text in a translucent colour, and a screen of scroll
// lines (which the writer draws as one batch) each show the pixels of the
// glyph-by-glyph drawing.
TEST_F(TextWriterBuiltFont, BatchedTextShowsTheSamePixelsAsGlyphByGlyph)
{
    Engine* pEngine = Engine::Instance();
    const char* const lines[] = {"VORN version 1.1", "Steer the stupids home before the time runs out.",
                                 "Sorry, cannot continue due to file errors.", "~{|}` 0123456789 \xe9\xff"};

    GlyphLists before(m_writer);

    struct Case
    {
        const char* name;
        std::function<void()> batched;
        std::function<void()> glyphByGlyph;
    };
    const Case cases[] = {
        {"plain", [&] { m_writer.PrintNoBlend(1.5f, 3, lines[1]); }, [&] { before.Print(1.5f, 3, lines[1]); }},
        {"shadowed", [&] { m_writer.Print(2, 7.25f, lines[3]); }, [&] { before.PrintShadowed(2, 7.25f, lines[3]); }},
        {"scroll lines", [&] { m_writer.DrawScrollingItems(); },
         [&] {
             for (int i = 0; i < 4; ++i)
             {
                 before.PrintShadowed(0, static_cast<float>(i), lines[i]);
             }
         }},
    };
    for (const char* line : lines)
    {
        m_writer.ScrollPrint(line);
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> screens[2];
        for (int pass = 0; pass < 2; ++pass)
        {
            // The engine's frame: its projection, texturing, blending and a
            // translucent colour on its stack.
            GlContext::ResetState();
            glMatrixMode(GL_PROJECTION);
            gluPerspective(45, 1.5, 0.5, 1500);
            glMatrixMode(GL_MODELVIEW);
            glEnable(GL_TEXTURE_2D);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glEnable(GL_BLEND);
            glClearColor(0.5f, 0, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            pEngine->PushColour(1, 0.9f, 0.6f, 0.7f);
            (pass == 0 ? c.glyphByGlyph : c.batched)();
            pEngine->PopColour();
            screens[pass] = ScreenPixels();
        }
        // The glyphs' corners are placed by adding on the processor rather
        // than by the driver's matrices, which may round a blended pixel the
        // other way: one level, never more.
        int lit = 0;
        int mostApart = 0;
        for (size_t i = 0; i < screens[0].size(); ++i)
        {
            lit += i % 4 == 1 && screens[0][i] > 0 ? 1 : 0; // the background has no green
            if (i % 4 != 3)
            {
                mostApart = std::max(mostApart, std::abs(screens[0][i] - screens[1][i]));
            }
        }
        EXPECT_GT(lit, 500);
        EXPECT_LE(mostApart, 1);
    }
}
