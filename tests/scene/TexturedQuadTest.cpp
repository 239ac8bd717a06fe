/*
 * Tests TexturedQuad, a picture drawn over cells of the text grid, and Guage, which reads two such
 * pictures and a rectangle. LoadRecord puts a version line in front of a record and calls
 * Load(File*). Load reads an image name and an alpha flag, where 2 means none and 1 means an alpha
 * name follows, and takes the texture from TextureServer, so the tests compare it by pointer with
 * the server's own lookups. The drawing tests sample the frame with OverlayView and OverlayPixel
 * and check that Draw restores the GL enables and the modelview matrix. TearDown clears the
 * singleton cache.
 */
#include "scene/TexturedQuad.h"

#include "foundation/File.h"
#include "scene/Guage.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"
#include "support/FileRoot.h"
#include "support/GlContext.h"
#include "support/OverlayView.h"
#include "support/ReportCapture.h"
#include "support/TestBitmap.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

class TexturedQuadTest : public FileRootTest
{
protected:
    void SetUp() override
    {
        FileRootTest::SetUp();
        // Bottom half (the first rows stored) green, top half red.
        m_dir.Write("updown.bmp", TestBitmap(8, 8, [](int, int y) {
                        return y < 4 ? TestRgb{0, 255, 0} : TestRgb{255, 0, 0};
                    }));
        m_dir.Write("white.bmp", TestBitmap(8, 8, TestRgb{255, 255, 255}));
    }
    void TearDown() override
    {
        // Empties the singleton so loaded textures do not carry into other tests.
        TextureServer::Instance()->Clear();
        FileRootTest::TearDown();
    }

    bool LoadRecord(TexturedQuad* pQuad, File* pFile, const std::string& record)
    {
        // The leading 1 is the file version that comes before the quad's record.
        m_dir.Write("quad.txt", "1\n" + record);
        // Load is called only if the file opened.
        return pFile->OpenRead("quad.txt") && pQuad->Load(pFile);
    }

};

// Draw does nothing here; the getters expose the rectangle and the two quads' textures that Load
// fills.
class TestGuage : public Guage
{
public:
    void Draw() override {}
    float Top() const { return m_top; }
    float Left() const { return m_left; }
    float Bottom() const { return m_bottom; }
    float Right() const { return m_right; }
    Texture* Background() const { return m_background.GetTexture(); }
    Texture* Foreground() const { return m_foreground.GetTexture(); }
};

} // namespace

TEST_F(TexturedQuadTest, ReadsItsRecordByTheAlphaFlag)
{
    REQUIRE_GL();
    m_dir.Write("grey.bmp", TestBitmap(8, 8, TestRgb{90, 90, 90}));
    {
        TexturedQuad quad;
        File file;
        // Flag 2 means no alpha, so the texture stays 24-bit and 42 is left as the next item.
        ASSERT_TRUE(LoadRecord(&quad, &file, "white.bmp\n2\n42\n"));
        EXPECT_EQ(24u, quad.GetTexture()->GetBitsPerPixel());
        // Loading also binds the texture.
        EXPECT_TRUE(quad.GetTexture()->IsBound());
        int next = 0;
        ASSERT_TRUE(file.GetInteger(&next));
        EXPECT_EQ(42, next);
    }
    {
        TexturedQuad quad;
        File file;
        // Flag 1 is followed by the alpha name, and the result is the pointer the server caches
        // for that pair.
        ASSERT_TRUE(LoadRecord(&quad, &file, "white.bmp\n1\ngrey.bmp\n42\n"));
        EXPECT_EQ(TextureServer::Instance()->Get("white.bmp", "grey.bmp"), quad.GetTexture());
        int next = 0;
        ASSERT_TRUE(file.GetInteger(&next));
        EXPECT_EQ(42, next);
    }
    const struct
    {
        const char* record;
        const char* message;
    } failures[] = {
        {"", "Expected texture file name."},
        {"white.bmp\n", "Expected alpha flag."},
        {"white.bmp\n1\n", "Epxected alpha file name."},
        {"white.bmp\n0\n", "Bad textured quad alpha flag value."},
        {"white.bmp\n3\n", "Bad textured quad alpha flag value."},
    };
    // Each record stops early or carries a flag other than 1 or 2; both 0 and 3 are refused.
    for (const auto& c : failures)
    {
        ReportCapture reports;
        TexturedQuad quad;
        File file;
        EXPECT_FALSE(LoadRecord(&quad, &file, c.record)) << c.record;
        EXPECT_TRUE(reports.Has(c.message)) << c.message;
    }
    ReportCapture reports;
    TexturedQuad quad;
    // Loading by names skips the record, and a missing file gives only the BMP reader's line.
    EXPECT_FALSE(quad.Load("missing.bmp", ""));
    EXPECT_EQ(std::vector<std::string>{"Couldn't open .BMP file: missing.bmp"}, reports.Lines());
}

// Draw(2, 4, 6, 10) covers x from -2.1 to -0.6 and y from 1.55 down to 0.55.
TEST_F(TexturedQuadTest, CoversItsCellsOfTheTextGrid)
{
    REQUIRE_GL();
    TexturedQuad quad;
    ASSERT_TRUE(quad.Load("white.bmp", ""));
    OverlayView();
    quad.Draw(2, 4, 6, 10);

    // These two points lie just inside the top-left and bottom-right corners; the four below lie
    // just past the left, right, top and bottom edges.
    EXPECT_EQ(255, OverlayPixel(-2.05f, 1.5f).r);
    EXPECT_EQ(255, OverlayPixel(-0.65f, 0.6f).r);
    EXPECT_EQ(0, OverlayPixel(-2.15f, 1.0f).r);
    EXPECT_EQ(0, OverlayPixel(-0.55f, 1.0f).r);
    EXPECT_EQ(0, OverlayPixel(-1.0f, 1.6f).r);
    EXPECT_EQ(0, OverlayPixel(-1.0f, 0.5f).r);
}

TEST_F(TexturedQuadTest, DrawsUprightOrUpsideDownEvenWithCulling)
{
    REQUIRE_GL();
    TexturedQuad quad;
    ASSERT_TRUE(quad.Load("updown.bmp", ""));
    OverlayView();
    // The engine culls back faces every frame.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    quad.Draw(2, 4, 6, 10);
    EXPECT_EQ(255, OverlayPixel(-1.3f, 1.45f).r); // top of the picture at the top
    EXPECT_EQ(255, OverlayPixel(-1.3f, 0.65f).g);

    glClear(GL_COLOR_BUFFER_BIT);
    // Swapping the first and third arguments draws the picture upside down, and it is still drawn
    // with back faces culled.
    quad.Draw(6, 4, 2, 10);
    EXPECT_EQ(255, OverlayPixel(-1.3f, 1.45f).g); // upside down
    EXPECT_EQ(255, OverlayPixel(-1.3f, 0.65f).r);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
}

TEST_F(TexturedQuadTest, LeavesTheStateAsItWas)
{
    REQUIRE_GL();
    TexturedQuad quad;
    ASSERT_TRUE(quad.Load("white.bmp", ""));
    OverlayView();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_LIGHTING);
    // The translation makes the modelview differ from identity, so any change Draw left behind
    // would show in the comparison.
    glTranslatef(0.5f, 0, 0);
    GLfloat before[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, before);

    quad.Draw(2, 4, 6, 10);

    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    GLfloat after[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, after);
    // All 16 entries must match.
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_FLOAT_EQ(before[i], after[i]);
    }
}

TEST_F(TexturedQuadTest, WithoutAPictureDrawsNothing)
{
    REQUIRE_GL();
    ReportCapture reports;
    TexturedQuad quad;
    EXPECT_FALSE(quad.Load("missing.bmp", ""));
    OverlayView();
    quad.Draw(2, 4, 6, 10);
    // Without a texture, Draw leaves the pixel black and raises no GL error.
    EXPECT_EQ(0, OverlayPixel(-1.3f, 1.0f).r);
    EXPECT_EQ(GL_NO_ERROR, glGetError());
    // Draw itself adds no report line.
    EXPECT_EQ(1u, reports.Lines().size()); // only the failed load's line
}

TEST_F(TexturedQuadTest, AGaugeReadsTwoPicturesAndItsRectangle)
{
    REQUIRE_GL();
    {
        TestGuage guage;
        File file;
        // The record is the version, a background of white.bmp with flag 2, a foreground of
        // updown.bmp with flag 1 and white.bmp as alpha, then top, left, bottom and right.
        m_dir.Write("guage.txt", "1\nwhite.bmp\n2\nupdown.bmp\n1\nwhite.bmp\n1.5\n2\n3\n4.25\n");
        ASSERT_TRUE(file.OpenRead("guage.txt"));
        ASSERT_TRUE(guage.Load(&file));
        EXPECT_EQ(TextureServer::Instance()->Get("white.bmp", ""), guage.Background());
        EXPECT_EQ(TextureServer::Instance()->Get("updown.bmp", "white.bmp"), guage.Foreground());
        EXPECT_FLOAT_EQ(1.5f, guage.Top());
        EXPECT_FLOAT_EQ(2, guage.Left());
        EXPECT_FLOAT_EQ(3, guage.Bottom());
        EXPECT_FLOAT_EQ(4.25f, guage.Right());
        // A new gauge reads 0 until Set is called.
        EXPECT_FLOAT_EQ(0, guage.Get());
        guage.Set(0.75f);
        EXPECT_FLOAT_EQ(0.75f, guage.Get());
    }
    const struct
    {
        const char* text;
        const char* message;
    } failures[] = {
        {"1\nmissing.bmp\n2\n", "Failed to load guage background."},
        {"1\nwhite.bmp\n2\nupdown.bmp\n0\n", "Failed to load guage foreground."},
        {"1\nwhite.bmp\n2\nupdown.bmp\n2\n1\n2\n3\n", "Expected guage position (t, l, b, r)."},
    };
    // The three failures are a missing background, a foreground flag of 0, and only three of the
    // four rectangle numbers.
    for (const auto& c : failures)
    {
        ReportCapture reports;
        TestGuage guage;
        File file;
        m_dir.Write("guage.txt", c.text);
        ASSERT_TRUE(file.OpenRead("guage.txt"));
        EXPECT_FALSE(guage.Load(&file)) << c.text;
        EXPECT_TRUE(reports.Has(c.message)) << c.message;
    }
    // The pictures of the failed record stay cached.
    EXPECT_TRUE(TextureServer::Instance()->Get("updown.bmp", "")->IsBound());
}
