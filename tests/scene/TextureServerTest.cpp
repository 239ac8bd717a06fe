/*
 * Tests the shared texture cache. Each test writes small bitmaps into the fixture's folder, then
 * gets textures from the server in one of three ways: by image and alpha-file name, by a text
 * block read through File, or by CreateNewTexture. Results are compared by pointer, showing that
 * one Texture is kept per exact image and alpha pair and that a failed read leaves nothing cached.
 * Save writes the same block layout that Get(File*) reads, so a saved file gives back the same
 * pointers. TearDown clears the singleton so each test starts with an empty cache.
 */
#include "scene/TextureServer.h"

#include "foundation/File.h"
#include "scene/Texture.h"
#include "support/FileRoot.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"
#include "support/TestBitmap.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

class TextureServerTest : public FileRootTest
{
protected:
    void SetUp() override
    {
        FileRootTest::SetUp();
        // The server is a process-wide instance, so anything cached here would carry into the next
        // test unless TearDown clears it.
        m_pServer = TextureServer::Instance();
        m_dir.Write("pic.bmp", TestBitmap(4, 4, TestRgb{10, 20, 30}));
        m_dir.Write("grey.bmp", TestBitmap(4, 4, TestRgb{30, 60, 90}));
        // Two pixels wide against the 4 x 4 pictures, this is the alpha of the wrong size used in
        // AFailedLookupCachesNothing.
        m_dir.Write("small.bmp", TestBitmap(2, 4, TestRgb{255, 255, 255}));
    }
    void TearDown() override
    {
        // Empties the singleton's cache so pointers handed out in this test can never match
        // lookups in a later one.
        m_pServer->Clear();
        FileRootTest::TearDown();
    }

    // Opens a data file written into the test folder.
    bool Open(File* pFile, const std::string& name, const std::string& text)
    {
        // The file is written under the bare name, then opened by that name, so the File starts at
        // the block's first line for Get(File*).
        m_dir.Write(name, text);
        return pFile->OpenRead(name);
    }

    // Not owned: it points at the singleton.
    TextureServer* m_pServer;
};

} // namespace

TEST_F(TextureServerTest, SharesOneTexturePerImageAndAlphaPair)
{
    REQUIRE_GL();
    Texture* pPlain = m_pServer->Get("pic.bmp", "");
    ASSERT_NE(nullptr, pPlain);
    EXPECT_EQ(pPlain, m_pServer->Get("pic.bmp", ""));
    // A plain BMP stays at 3 bytes per pixel; only an alpha file makes it 32-bit.
    EXPECT_EQ(24u, pPlain->GetBitsPerPixel());
    EXPECT_EQ(10, pPlain->GetPixels()[0]); // red first once converted

    Texture* pAlpha = m_pServer->Get("pic.bmp", "grey.bmp");
    ASSERT_NE(nullptr, pAlpha);
    // The alpha variant is a separate Texture, so the plain one keeps its 24 bits.
    EXPECT_NE(pPlain, pAlpha);
    EXPECT_EQ(pAlpha, m_pServer->Get("pic.bmp", "grey.bmp"));
    EXPECT_EQ(32u, pAlpha->GetBitsPerPixel());
    EXPECT_EQ("grey.bmp", pAlpha->GetAlphaFileName());
    const unsigned char* p = pAlpha->GetPixels();
    // The colour bytes match the plain texture's, in RGB order; the fourth byte comes from
    // grey.bmp.
    EXPECT_EQ(10, p[0]);
    EXPECT_EQ(20, p[1]);
    EXPECT_EQ(30, p[2]);
    EXPECT_EQ(60, p[3]); // (30 + 60 + 90) / 3

    // Names compare exactly: another spelling is another texture.
    m_dir.Write("PIC.bmp", TestBitmap(4, 4, TestRgb{1, 1, 1}));
    EXPECT_NE(pPlain, m_pServer->Get("PIC.bmp", ""));
}

TEST_F(TextureServerTest, AFailedLookupCachesNothing)
{
    REQUIRE_GL();
    ReportCapture reports;
    // late.bmp does not exist yet, so the lookup fails and the reader reports it.
    EXPECT_EQ(nullptr, m_pServer->Get("late.bmp", ""));
    EXPECT_FALSE(reports.Lines().empty()); // the reader's line

    m_dir.Write("late.bmp", TestBitmap(2, 2, TestRgb{1, 2, 3}));
    // The same name now succeeds once the file exists, so the earlier failure was not stored as a
    // null entry.
    EXPECT_NE(nullptr, m_pServer->Get("late.bmp", ""));

    reports.Clear();
    // pic.bmp is 4 x 4 and small.bmp is 2 x 4, so the alpha is refused and exactly one line is
    // reported.
    EXPECT_EQ(nullptr, m_pServer->Get("pic.bmp", "small.bmp"));
    EXPECT_EQ(std::vector<std::string>{"Bad texture: alpha file is wrong size: small.bmp"}, reports.Lines());
    EXPECT_EQ(nullptr, m_pServer->Get("pic.bmp", "missing.bmp"));
    // Only .bmp names are read; the name is refused by its extension.
    EXPECT_EQ(nullptr, m_pServer->Get("pic.png", ""));
    EXPECT_TRUE(reports.Has("Bad Texture filename: pic.png"));
}

TEST_F(TextureServerTest, ReadsTheTextureBlockByFileVersion)
{
    REQUIRE_GL();
    {
        // Version 2: the image line alone; the next line is the next item.
        File file;
        // The first integer is the file version. Version 2 has no alpha flag, so the 7 is left
        // unread for the next GetInteger.
        ASSERT_TRUE(Open(&file, "v2.txt", "2\npic.bmp\n7\n"));
        Texture* pTexture = m_pServer->Get(&file);
        ASSERT_NE(nullptr, pTexture);
        EXPECT_EQ(24u, pTexture->GetBitsPerPixel());
        int next = 0;
        ASSERT_TRUE(file.GetInteger(&next));
        EXPECT_EQ(7, next);
    }
    {
        // Version 3: any flag other than 0 means an alpha file follows.
        File file;
        // The flag 7 is not 0, so grey.bmp is taken as the alpha file, and the result is the
        // pointer cached for that pair.
        ASSERT_TRUE(Open(&file, "v3.txt", "3\npic.bmp\n7\ngrey.bmp\n"));
        Texture* pTexture = m_pServer->Get(&file);
        ASSERT_NE(nullptr, pTexture);
        EXPECT_EQ(pTexture, m_pServer->Get("pic.bmp", "grey.bmp"));
    }
    {
        File file;
        ASSERT_TRUE(Open(&file, "flag0.txt", "3\npic.bmp\n0\n"));
        // With flag 0 no alpha line is read, and the block yields the plain texture.
        EXPECT_EQ(m_pServer->Get("pic.bmp", ""), m_pServer->Get(&file));
    }
}

TEST_F(TextureServerTest, ReportsEachMissingLineOfTheBlock)
{
    REQUIRE_GL();
    const struct
    {
        const char* text;
        const char* message;
    } cases[] = {
        {"3\n", "Expected texture filename."},
        {"3\npic.bmp\n", "Expected alpha layer flag."},
        {"3\npic.bmp\n1\n", "Expected alpha layer filename."},
    };
    for (const auto& c : cases)
    {
        ReportCapture reports;
        File file;
        // Each case rewrites block.txt and opens a fresh File, and its own ReportCapture keeps one
        // case's message from satisfying the next.
        ASSERT_TRUE(Open(&file, "block.txt", c.text));
        EXPECT_EQ(nullptr, m_pServer->Get(&file)) << c.text;
        EXPECT_TRUE(reports.Has(c.message)) << c.message;
    }
}

TEST_F(TextureServerTest, SavesTheBlockItReads)
{
    REQUIRE_GL();
    Texture* pPlain = m_pServer->Get("pic.bmp", "");
    Texture* pAlpha = m_pServer->Get("pic.bmp", "grey.bmp");
    {
        File out;
        // Version 3 is written, which matches the header expected below.
        ASSERT_TRUE(out.OpenWrite("saved.txt", 3));
        // A null texture writes nothing and returns false, so the text holds only two blocks.
        EXPECT_FALSE(m_pServer->Save(&out, nullptr));
        EXPECT_TRUE(m_pServer->Save(&out, pPlain));
        EXPECT_TRUE(m_pServer->Save(&out, pAlpha));
        ASSERT_TRUE(out.Commit());
        File notOpen;
        EXPECT_FALSE(m_pServer->Save(&notOpen, pAlpha)); // nothing written
    }
    // OpenWrite puts out the file name, a comment line, the version and a blank line before the
    // first block.
    const std::string header = "// saved.txt\n// File version follows on next line.\n3\n\n";
    EXPECT_EQ(header +
                  "// Texture file name\npic.bmp\n// Use alpha layer (1) or no alpha layer (0)\n0\n"
                  "// Texture file name\npic.bmp\n// Use alpha layer (1) or no alpha layer (0)\n1\n"
                  "// Alpha layer filename\ngrey.bmp\n",
              m_dir.Read("saved.txt"));

    File in;
    ASSERT_TRUE(in.OpenRead("saved.txt"));
    // The blocks are read back in the order saved, and each resolves to the pointer already cached
    // for its pair.
    EXPECT_EQ(pPlain, m_pServer->Get(&in));
    EXPECT_EQ(pAlpha, m_pServer->Get(&in));
}

TEST_F(TextureServerTest, TheFirstBindingDecidesTheWrapForEveryUser)
{
    REQUIRE_GL();
    m_dir.Write("other.bmp", TestBitmap(4, 4, TestRgb{1, 2, 3}));
    const struct
    {
        const char* image;
        bool firstWrap;
        GLint expected;
    } cases[] = {{"pic.bmp", false, GL_CLAMP}, {"other.bmp", true, GL_REPEAT}};
    for (const auto& c : cases)
    {
        // Both calls reach the same cached Texture, so the second CreateBinding meets a texture
        // that is already bound.
        m_pServer->Get(c.image, "")->CreateBinding(Texture::NO_GENERATION, c.firstWrap);
        Texture* pLater = m_pServer->Get(c.image, "");
        pLater->CreateBinding(Texture::NO_GENERATION, !c.firstWrap);
        pLater->Bind();
        GLint wrap = 0;
        // Bind made this texture current, so the query reads its own wrap mode.
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
        EXPECT_EQ(c.expected, wrap) << c.image;
    }
}

TEST_F(TextureServerTest, CreateNewTextureAndClear)
{
    REQUIRE_GL();
    // The made texture has no pixels, so IsValid is false, but it is registered under the name and
    // alpha name.
    Texture* pMade = m_pServer->CreateNewTexture("made", "alpha.bmp");
    ASSERT_NE(nullptr, pMade);
    EXPECT_FALSE(pMade->IsValid());
    EXPECT_EQ("alpha.bmp", pMade->GetAlphaFileName());
    // The same pair returns the cached object rather than a new one.
    EXPECT_EQ(pMade, m_pServer->CreateNewTexture("made", "alpha.bmp"));

    // After the cache is emptied, the next Get reads pic.bmp from the folder again.
    m_pServer->Clear();
    // After Clear the pictures are read anew.
    EXPECT_NE(nullptr, m_pServer->Get("pic.bmp", ""));
}
