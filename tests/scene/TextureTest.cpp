/*
 * Tests Texture on its own: the row-size and power-of-two helpers, rewrites of the pixels, reading
 * BMP files and binding to GL. FillPattern builds pictures in memory with Alloc and writes each
 * row at a GetWidthBytes stride, so the padding bytes at row ends are left alone and can be
 * checked later. The file tests use an empty FileRootTest fixture for the temporary folder. The
 * binding tests read GL state back to show what the first CreateBinding set.
 */
#include "scene/Texture.h"

#include "support/FileRoot.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"
#include "support/TestBitmap.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

// A 24-bit picture made in memory, pixel (x, y) = (10x + y, 100 + x, 200 + y).
void FillPattern(Texture* pTexture, unsigned width, unsigned height)
{
    // With 24 bits, rows are padded to a multiple of 4 bytes. Bytes are written in memory order,
    // so for x = 2, y = 1 they are 21, 102, 201.
    ASSERT_TRUE(pTexture->Alloc(width, height, 24));
    for (unsigned y = 0; y < height; ++y)
    {
        // Rows are stepped by GetWidthBytes and not width * 3: a width of 3 gives a stride of 12,
        // not 9.
        unsigned char* pRow = pTexture->GetPixels() + y * pTexture->GetWidthBytes();
        for (unsigned x = 0; x < width; ++x)
        {
            pRow[x * 3] = static_cast<unsigned char>(10 * x + y);
            pRow[x * 3 + 1] = static_cast<unsigned char>(100 + x);
            pRow[x * 3 + 2] = static_cast<unsigned char>(200 + y);
        }
    }
}

class TextureFiles : public FileRootTest
{
};

} // namespace

TEST(Texture, RowBytesAndPowersOfTwo)
{
    EXPECT_EQ(12u, Texture::WidthByte32(3, 24)); // 9 bytes padded to 12
    // 4 pixels of 3 bytes each are exactly 12 bytes, so no padding is added.
    EXPECT_EQ(12u, Texture::WidthByte32(4, 24));
    EXPECT_EQ(12u, Texture::WidthByte32(3, 32));
    // One byte rounds up to a 4-byte row.
    EXPECT_EQ(4u, Texture::WidthByte32(1, 8));

    // Each pair is input and expected result. Zero and negatives come back unchanged, exact powers
    // are kept, and others round up: 5 gives 8, 257 gives 512.
    const int higher[][2] = {{-3, -3}, {0, 0}, {1, 2}, {2, 2}, {3, 4}, {4, 4}, {5, 8}, {256, 256}, {257, 512}};
    for (const auto& c : higher)
    {
        EXPECT_EQ(c[1], Texture::HigherPowerOfTwo(c[0])) << c[0];
    }
    // Values round down here: 5 gives 4 and 2 gives 1, while 0 stays 0.
    const int lower[][2] = {{0, 0}, {1, 1}, {2, 1}, {4, 2}, {5, 4}};
    for (const auto& c : lower)
    {
        EXPECT_EQ(c[1], Texture::LowerPowerOfTwo(c[0])) << c[0];
    }
}

TEST(Texture, AddAlphaLayerRepacksPaddedRows)
{
    REQUIRE_GL();
    Texture texture;
    FillPattern(&texture, 3, 2);
    ASSERT_EQ(12u, texture.GetWidthBytes());
    ASSERT_TRUE(texture.AddAlphaLayer(77));
    EXPECT_EQ(32u, texture.GetBitsPerPixel());
    // 3 pixels of 4 bytes are 12 bytes, so the stride stays the same even though each pixel moves
    // to 4-byte spacing.
    EXPECT_EQ(12u, texture.GetWidthBytes());
    for (unsigned y = 0; y < 2; ++y)
    {
        for (unsigned x = 0; x < 3; ++x)
        {
            const unsigned char* p = texture.GetPixels() + y * 12 + x * 4;
            EXPECT_EQ(10 * x + y, p[0]);
            EXPECT_EQ(100 + x, p[1]);
            EXPECT_EQ(200 + y, p[2]);
            EXPECT_EQ(77, p[3]);
        }
    }
    // Already 32-bit: only the alpha changes.
    ASSERT_TRUE(texture.AddAlphaLayer(5));
    EXPECT_EQ(5, texture.GetPixels()[3]);
    // Byte 23 is the alpha of the last pixel, x = 2 and y = 1: 12 + 2 * 4 + 3.
    EXPECT_EQ(5, texture.GetPixels()[23]);
}

TEST(Texture, BgrToRgbSwapsEveryPixelButNotThePadding)
{
    REQUIRE_GL();
    Texture texture;
    FillPattern(&texture, 3, 2);
    // Bytes 9 to 11 of row 0 come after the three 3-byte pixels.
    texture.GetPixels()[9] = 0xEE; // padding of the first row
    ASSERT_TRUE(texture.BGRtoRGB());
    const unsigned char* p = texture.GetPixels() + 12 + 2 * 3; // x = 2, y = 1
    // The pattern at this pixel was 21, 102, 201; the swap exchanges the first and third bytes.
    EXPECT_EQ(201, p[0]);
    EXPECT_EQ(102, p[1]);
    EXPECT_EQ(21, p[2]);
    // The padding byte is unchanged, so only pixel bytes are swapped.
    EXPECT_EQ(0xEE, texture.GetPixels()[9]);

    Texture empty;
    // Without Alloc there are no pixels, so each rewrite returns false.
    EXPECT_FALSE(empty.BGRtoRGB());
    EXPECT_FALSE(empty.AddAlphaLayer(1));
    EXPECT_FALSE(empty.SetAlphaLayer(1));
}

TEST(Texture, PutAlphaTakesTheAverageOfTheThreeBytes)
{
    REQUIRE_GL();
    Texture picture;
    FillPattern(&picture, 2, 1);
    Texture alpha;
    ASSERT_TRUE(alpha.Alloc(2, 1, 24));
    // The first pixel averages 30, 60, 90 to 60. The second sums to 764, and 764 / 3 truncates to
    // 254.
    const unsigned char bytes[] = {30, 60, 90, 255, 255, 254};
    std::copy(bytes, bytes + 6, alpha.GetPixels());

    // PutAlpha makes the picture 32-bit and puts each alpha pixel's grey in its fourth byte.
    ASSERT_TRUE(picture.PutAlpha(&alpha));
    EXPECT_EQ(32u, picture.GetBitsPerPixel());
    EXPECT_EQ(60, picture.GetPixels()[3]);
    EXPECT_EQ(254, picture.GetPixels()[7]);
    EXPECT_EQ(60, alpha.Grey(0, 0));
    EXPECT_EQ(0, alpha.Grey(2, 0)); // outside the picture

    Texture wrongSize;
    ASSERT_TRUE(wrongSize.Alloc(3, 1, 24));
    // A width of 3 against the picture's 2 is refused.
    EXPECT_FALSE(picture.PutAlpha(&wrongSize));
}

TEST_F(TextureFiles, ReadsOnlyBmpFilesByTheirExtension)
{
    REQUIRE_GL();
    m_dir.Write("pic.BMP", TestBitmap(4, 2, TestRgb{1, 2, 3}));
    ReportCapture reports;
    Texture texture;

    // This name fails without any report line, unlike the .png name below.
    EXPECT_FALSE(texture.ReadFile("a.bm"));
    EXPECT_TRUE(reports.Lines().empty());

    EXPECT_FALSE(texture.ReadFile("pic.png"));
    EXPECT_EQ(std::vector<std::string>{"Bad Texture filename: pic.png"}, reports.Lines());

    // The extension matches without regard to case, so .BMP is read.
    ASSERT_TRUE(texture.ReadFile("pic.BMP"));
    EXPECT_EQ("pic.BMP", texture.GetFileName());
    EXPECT_EQ(4u, texture.GetWidth());
    EXPECT_EQ(2u, texture.GetHeight());
    EXPECT_EQ(24u, texture.GetBitsPerPixel());
    // 4 pixels of 3 bytes are 12 bytes, with no padding.
    EXPECT_EQ(12u, texture.GetWidthBytes());
    EXPECT_EQ(3, texture.GetPixels()[0]); // blue first, as stored
    EXPECT_TRUE(texture.IsValid());
}

// A top-down picture carries a negative height, which would make the walks
// over the rows run far past the pixels: it is refused with a clear line.
TEST_F(TextureFiles, RefusesATopDownPictureInsteadOfWalkingPastIt)
{
    REQUIRE_GL();
    // The last argument, -2, stores a negative height, which marks the rows as top-down.
    m_dir.Write("down.bmp", TestBitmap(2, 2, [](int, int) { return TestRgb{9, 9, 9}; }, -2));
    ReportCapture reports;
    Texture texture;
    EXPECT_FALSE(texture.ReadFile("down.bmp"));
    EXPECT_TRUE(reports.Has("Bad texture size: down.bmp"));
    EXPECT_FALSE(texture.IsValid());
    // The refused read leaves no pixels, so the swap returns false.
    EXPECT_FALSE(texture.BGRtoRGB());
}

TEST(Texture, BindingUploadsOnceWithMipmaps)
{
    REQUIRE_GL();
    Texture texture;
    FillPattern(&texture, 8, 4);
    // NO_GENERATION with no repeat gives clamped wrapping and leaves texture-coordinate generation
    // off.
    texture.CreateBinding(Texture::NO_GENERATION, false);
    EXPECT_TRUE(texture.IsBound());

    GLint value = 0;
    glBindTexture(GL_TEXTURE_2D, texture.GetGlName());
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &value);
    EXPECT_EQ(GL_CLAMP, value);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &value);
    EXPECT_EQ(GL_CLAMP, value);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &value);
    EXPECT_EQ(GL_LINEAR, value);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
    EXPECT_EQ(GL_LINEAR_MIPMAP_NEAREST, value);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &value);
    EXPECT_EQ(8, value);
    // An 8 x 4 picture has level widths 8, 4, 2 and 1, so level 3 is 1 wide.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 3, GL_TEXTURE_WIDTH, &value);
    EXPECT_EQ(1, value); // the whole chain down to 1 x 1
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
    EXPECT_EQ(GL_MODULATE, value);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));

    // The first binding decides: a later one with repeat changes nothing.
    texture.CreateBinding(Texture::NO_GENERATION, true);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &value);
    EXPECT_EQ(GL_CLAMP, value);
    // The second binding raises no GL error.
    EXPECT_EQ(GL_NO_ERROR, glGetError());
}

TEST(Texture, BindTypeSetsCoordinateGeneration)
{
    REQUIRE_GL();
    const struct
    {
        Texture::BindType type;
        GLint mode;
    } cases[] = {{Texture::OBJECT_LINEAR, GL_OBJECT_LINEAR}, {Texture::EYE_LINEAR, GL_EYE_LINEAR}};
    for (const auto& c : cases)
    {
        Texture texture;
        FillPattern(&texture, 2, 2);
        // Each bind type turns on generation for S and T in the matching GL mode.
        texture.CreateBinding(c.type, true);
        GLint mode = 0;
        glGetTexGeniv(GL_S, GL_TEXTURE_GEN_MODE, &mode);
        EXPECT_EQ(c.mode, mode);
        glGetTexGeniv(GL_T, GL_TEXTURE_GEN_MODE, &mode);
        EXPECT_EQ(c.mode, mode);
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_S));
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_GEN_T));
    }
    Texture empty;
    empty.CreateBinding(Texture::NO_GENERATION, true);
    EXPECT_FALSE(empty.IsBound()); // nothing to upload yet
}
