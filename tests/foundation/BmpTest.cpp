/*
 * Checks LoadDIBitmap against BMP files built byte by byte and written under the test root.
 * MakeBmp lays out both headers from a BmpShape, Le32 and Le16 give their little-endian fields,
 * and Pattern fills the pixels so that a shifted or short copy shows. A good file must give back
 * the stored bytes, width and height with no report. A bad one gives null and exactly one report
 * line ending with the file's name. The last test reads such a file out of an archive opened
 * through FileImplGlue.
 */
#include "foundation/Bmp.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFile.h"
#include "foundation/GlueFileMem.h"
#include "support/FileRoot.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Trevalder;

namespace
{
class BmpTest : public FileRootTest
{
};

// Lowest byte first: Le32(54) gives the bytes 54, 0, 0, 0.
std::string Le32(unsigned v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
    {
        s[i] = static_cast<char>((v >> (8 * i)) & 0xff);
    }
    return s;
}

std::string Le16(unsigned v)
{
    // Keeps the two low bytes, so anything above 16 bits is dropped.
    return Le32(v).substr(0, 2);
}

// A negative height is kept as given, for a top-down image. An imageSize of 0 leaves the size to
// the loader, and offset is where the pixels start.
struct BmpShape
{
    int width;
    int height;
    unsigned bits;
    unsigned imageSize;
    unsigned offset;
    unsigned compression = 0;
};

// A BMP file: headers as given, any extra header bytes as 'x', then pixels.
std::string MakeBmp(const BmpShape& s, const std::string& pixels)
{
    // A 14-byte file header comes first. Its size field is offset plus pixels, the true length
    // only when the offset is at least 54. The 40-byte information header follows, 54 bytes in
    // all.
    std::string file = "BM" + Le32(static_cast<unsigned>(s.offset + pixels.size())) + Le32(0) + Le32(s.offset);
    file += Le32(40) + Le32(static_cast<unsigned>(s.width)) + Le32(static_cast<unsigned>(s.height)) + Le16(1) +
            Le16(s.bits) + Le32(s.compression) + Le32(s.imageSize) + Le32(2835) + Le32(2835) + Le32(0) + Le32(0);
    // An offset below 54, as in the case with 40, adds nothing here, so the header then points
    // inside itself.
    if (s.offset > file.size())
    {
        file += std::string(s.offset - file.size(), 'x');
    }
    return file + pixels;
}

std::string Pattern(std::size_t n)
{
    std::string bytes(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
    {
        // As 7 is odd, the first 256 bytes all differ, and bytes copied from the wrong place
        // cannot match.
        bytes[i] = static_cast<char>(i * 7 + 1);
    }
    return bytes;
}
} // namespace

TEST_F(BmpTest, ReturnsThePixelBytesAsStored)
{
    // Rows are rounded up to four bytes. Two pixels of three bytes make 6, stored as 8, so 2x2
    // needs 16 and 4x2 needs 24. A stored size of 8 for a 1x1 image, whose row takes 4, is read
    // whole.
    struct Case
    {
        const char* what;
        BmpShape shape;
        std::size_t fileBytes;
        std::size_t expected;
        // A height of -2 comes back as its unsigned bits, not as 2.
        unsigned height;
    } cases[] = {
        {"2x2 with stored size", {2, 2, 24, 16, 54}, 16, 16, 2},
        {"4x2 computed size", {4, 2, 24, 0, 54}, 24, 24, 2},
        {"2x2 computed size", {2, 2, 24, 0, 54}, 16, 16, 2},
        {"top-down image", {2, -2, 24, 0, 54}, 16, 16, static_cast<unsigned>(-2)},
        {"longer header", {2, 2, 24, 0, 124}, 16, 16, 2},
        {"stored size above the rows", {1, 1, 24, 8, 54}, 8, 8, 1},
    };
    for (const Case& c : cases)
    {
        std::string pixels = Pattern(c.fileBytes);
        m_dir.Write("img.bmp", MakeBmp(c.shape, pixels));
        ReportCapture capture;
        unsigned width = 0;
        unsigned height = 0;
        unsigned char* pPixels = LoadDIBitmap("img.bmp", &width, &height);
        ASSERT_TRUE(pPixels) << c.what;
        EXPECT_EQ(static_cast<unsigned>(c.shape.width), width) << c.what;
        EXPECT_EQ(c.height, height) << c.what;
        // Only the expected count of bytes is compared, as the buffer's length is not handed back.
        EXPECT_EQ(pixels.substr(0, c.expected), std::string(reinterpret_cast<char*>(pPixels), c.expected)) << c.what;
        EXPECT_TRUE(capture.Lines().empty()) << c.what;
        // The buffer is the caller's, freed with delete[].
        delete[] pPixels;
    }
}

TEST_F(BmpTest, BadFilesGiveOneReportAndNull)
{
    const std::string good = MakeBmp({2, 2, 24, 0, 54}, Pattern(16));
    // Width 0x7fffffff times itself at three bytes a pixel is past 32 bits, and so is the most
    // negative height, which has no positive int. A stored size of 12 is below the 16 that 2x2
    // rows need, and replace at 10 rewrites the pixel offset field to 5000.
    struct Case
    {
        const char* what;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"short file header", good.substr(0, 10), "Couldn't load .BMP file header: "},
        {"wrong signature", "PM" + good.substr(2), "Apparently not a .BMP file: "},
        {"information header cut", good.substr(0, 30), "Couldn't read .BMP file header: "},
        {"8-bit image", MakeBmp({2, 2, 8, 0, 54}, Pattern(8)), ".BMP file is not 24-bit: "},
        {"pixel data cut", good.substr(0, good.size() - 1), "Couldn't read .BMP data: "},
        {"offset inside the headers", MakeBmp({2, 2, 24, 0, 40}, Pattern(16)), "Couldn't read .BMP file header: "},
        {"zero width", MakeBmp({0, 2, 24, 0, 54}, Pattern(16)), "Couldn't read .BMP file header: "},
        {"negative width", MakeBmp({-4, 2, 24, 0, 54}, Pattern(16)), "Couldn't read .BMP file header: "},
        {"zero height", MakeBmp({2, 0, 24, 0, 54}, Pattern(16)), "Couldn't read .BMP file header: "},
        {"run-length encoded", MakeBmp({2, 2, 24, 0, 54, 1}, std::string("\x02\x10\x02\x20\x00\x00\x00\x01", 8)),
         "Compressed .BMP files are not supported: "},
        {"size past 32 bits", MakeBmp({0x7fffffff, 0x7fffffff, 24, 16, 54}, Pattern(16)), ".BMP file is too large: "},
        {"most negative height", MakeBmp({0x40000000, -0x7fffffff - 1, 24, 0, 54}, Pattern(16)),
         ".BMP file is too large: "},
        {"stored size below the rows", MakeBmp({2, 2, 24, 12, 54}, Pattern(16)), "Couldn't read .BMP data: "},
        {"huge stored size, little data", MakeBmp({2, 2, 24, 0xfffffff0u, 54}, Pattern(16)),
         "Couldn't read .BMP data: "},
        {"pixel offset past the end", MakeBmp({2, 2, 24, 0, 54}, Pattern(16)).replace(10, 4, Le32(5000)),
         "Couldn't read .BMP data: "},
    };
    for (const Case& c : cases)
    {
        m_dir.Write("bad.bmp", c.bytes);
        ReportCapture capture;
        unsigned width = 0;
        unsigned height = 0;
        EXPECT_EQ(nullptr, LoadDIBitmap("bad.bmp", &width, &height)) << c.what;
        // Exactly one line: the message with the file's name after it.
        EXPECT_EQ((std::vector<std::string>{std::string(c.message) + "bad.bmp"}), capture.Lines()) << c.what;
    }
    ReportCapture capture;
    unsigned width = 0;
    unsigned height = 0;
    // A file that is not there has a message of its own.
    EXPECT_EQ(nullptr, LoadDIBitmap("missing.bmp", &width, &height));
    EXPECT_EQ((std::vector<std::string>{"Couldn't open .BMP file: missing.bmp"}), capture.Lines());
}

TEST_F(BmpTest, ReadsFromTheArchiveWhenItIsOpen)
{
    std::string pixels = Pattern(24);
    // The name is stored in mixed case and asked for in lower case. The second item keeps the
    // image from being the archive's last.
    PackArchive({{"Tex/Crate.BMP", MakeBmp({4, 2, 24, 0, 54}, pixels)}, {"after.txt", "not pixels"}});
    ASSERT_TRUE(FileImplGlue::OpenGlueFile("data.glue", new GlueFileMem));
    unsigned width = 0;
    unsigned height = 0;
    unsigned char* pPixels = LoadDIBitmap("tex/crate.bmp", &width, &height);
    ASSERT_TRUE(pPixels);
    EXPECT_EQ(4u, width);
    EXPECT_EQ(2u, height);
    EXPECT_EQ(pixels, std::string(reinterpret_cast<char*>(pPixels), 24));
    delete[] pPixels;
}
