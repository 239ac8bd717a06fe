/*
 * Tests TexVertex, a pair of texture coordinates s and t. Save writes a comment line and the two
 * values, and Load reads them back through File. A missing value is reported with its file and
 * line, and DrawVertex sets the current GL texture coordinate.
 */
#include "foundation/TexVertex.h"

#include "foundation/File.h"
#include "support/FileRoot.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{
class TexVertexRecord : public FileRootTest
{
};
} // namespace

TEST_F(TexVertexRecord, LoadsWhatSaveWrote)
{
    {
        File out;
        ASSERT_TRUE(out.OpenWrite("tex.txt", 1));
        EXPECT_TRUE(TexVertex(0.25f, 1).Save(&out));
        ASSERT_TRUE(out.Commit());
    }
    EXPECT_NE(std::string::npos, m_dir.Read("tex.txt").find("// Texture (s, t)\n0.25\n1\n"));
    File in;
    ASSERT_TRUE(in.OpenRead("tex.txt"));
    TexVertex t;
    ASSERT_TRUE(t.Load(&in));
    EXPECT_EQ(0.25f, t.s);
    EXPECT_EQ(1.0f, t.t);
}

TEST_F(TexVertexRecord, AMissingCoordinateIsNamed)
{
    m_dir.Write("short.txt", "1\n0.5\n");
    File in;
    ASSERT_TRUE(in.OpenRead("short.txt"));
    TexVertex t(7, 7);
    ReportCapture capture;
    EXPECT_FALSE(t.Load(&in));
    ASSERT_EQ(2u, capture.Lines().size());
    // The location prefix and the message arrive as separate report lines.
    EXPECT_EQ("short.txt, Line 2: ", capture.Lines()[0]);
    EXPECT_EQ("Expected vertex T.", capture.Lines()[1]);
    // s keeps the 0.5 read before the gap, while t keeps its 7.
    EXPECT_EQ(0.5f, t.s);
    EXPECT_EQ(7.0f, t.t);

    TexVertex none;
    File empty;
    // The file holds only the leading 1, which Load does not read as a value, so S is already
    // missing.
    m_dir.Write("empty.txt", "1\n");
    ASSERT_TRUE(empty.OpenRead("empty.txt"));
    EXPECT_FALSE(none.Load(&empty));
    EXPECT_TRUE(capture.Has("Expected vertex S."));
}

TEST_F(TexVertexRecord, SaveWithoutAnOpenFileFails)
{
    File closed;
    EXPECT_FALSE(TexVertex(1, 2).Save(&closed));
}

TEST(TexVertex, DrawVertexSetsTheTextureCoordinates)
{
    REQUIRE_GL();
    TexVertex(0.25f, 0.75f).DrawVertex();
    float st[4];
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, st);
    EXPECT_FLOAT_EQ(0.25f, st[0]);
    EXPECT_FLOAT_EQ(0.75f, st[1]);
}
