/*
 * Reads items of a packed archive through File, once with GlueFile and once with GlueFileMem,
 * chosen by the test parameter. OpenArchive packs the items into data.glue and opens it through
 * FileImplGlue::OpenGlueFile before any File is made, and from then on File looks names up in the
 * archive. The tests check that each item ends at its own end for lines, binary reads and seeks,
 * and that reports name the item. They also check that Files open together keep their own places
 * and that a missing item fails silently.
 */
#include "foundation/File.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFile.h"
#include "foundation/GlueFileMem.h"
#include "support/FileRoot.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace Trevalder;

namespace
{
// Reading items through File, over both kinds of archive: the one that reads
// the file as it goes and the one held in memory.
class FileImplGlueTest : public FileRootTest, public ::testing::WithParamInterface<bool>
{
protected:
    void OpenArchive(const std::vector<std::pair<std::string, std::string> >& items)
    {
        PackArchive(items);
        GlueFile* pArchive = GetParam() ? new GlueFileMem : new GlueFile;
        ASSERT_TRUE(FileImplGlue::OpenGlueFile("data.glue", pArchive));
    }
};
} // namespace

TEST_P(FileImplGlueTest, TextItemsEndAtTheirOwnEnd)
{
    // "line\r1" must read as "line1": a carriage return inside a line is dropped as well as one at
    // its end.
    OpenArchive({{"first.txt", "// c\r\nline\r1\r\n  two  \r\nno end"},
                 {"Menus/Main.txt", "5\nmenu\n"},
                 {"last.txt", "last line"}});
    File first(false);
    // The upper-case name still finds first.txt, so the lookup ignores case.
    ASSERT_TRUE(first.OpenRead("FIRST.TXT"));
    EXPECT_EQ((std::vector<std::string>{"line1", "two", "no end"}), ReadDataLines(&first));
    std::string line;
    EXPECT_FALSE(first.GetLine(&line));
    // Four physical lines were read: the comment and the three data lines.
    EXPECT_EQ(4, first.GetLineNumber());

    File menu;
    ASSERT_TRUE(menu.OpenRead("menus/main.txt"));
    // Made without false, the File takes the first data line as the version.
    EXPECT_EQ(5, menu.GetVersion());
    EXPECT_EQ((std::vector<std::string>{"menu"}), ReadDataLines(&menu));

    // The archive's last item ends where the archive's table begins.
    File last(false);
    ASSERT_TRUE(last.OpenRead("last.txt"));
    EXPECT_EQ((std::vector<std::string>{"last line"}), ReadDataLines(&last));
    int number = 0;
    ReportCapture capture;
    EXPECT_FALSE(last.GetInteger(&number));
    // The report names the item and the line it stopped at.
    EXPECT_EQ("last.txt, Line 1: ", capture.Lines()[0]);

    // No directory is stripped, and with the archive open plain files are
    // not a fall-back; configuration files ask for plain files themselves.
    m_dir.Write("main.txt", "plain\n");
    File stripped(false);
    // main.txt is in the archive only as Menus/Main.txt, so no folder is stripped to find it.
    EXPECT_FALSE(stripped.OpenRead("main.txt"));
    // The second false asks for a plain file, as configuration files do.
    File plain(false, false);
    ASSERT_TRUE(plain.OpenRead("main.txt"));
    EXPECT_EQ((std::vector<std::string>{"plain"}), ReadDataLines(&plain));
}

TEST_P(FileImplGlueTest, BinaryReadsAreCappedAtTheItem)
{
    OpenArchive({{"a.bin", "0123456789"}, {"b.bin", "ABCDEFGHIJ"}});
    File f(false);
    ASSERT_TRUE(f.OpenRead("a.bin", File::BINARY));
    unsigned char bytes[32];
    // Reads stop at the item's tenth byte: 4 bytes, then the 6 left, then none, never running into
    // b.bin.
    EXPECT_EQ(4u, f.GetBinary(4, bytes));
    EXPECT_EQ('0', bytes[0]);
    EXPECT_EQ(6u, f.GetBinary(14, bytes));
    EXPECT_EQ('4', bytes[0]);
    EXPECT_EQ('9', bytes[5]);
    EXPECT_EQ(0u, f.GetBinary(14, bytes));
    int value = 0;
    EXPECT_FALSE(f.GetInteger(&value));

    // Seeking is within the item, and never past its end.
    f.BinarySeek(0);
    EXPECT_EQ(10u, f.GetBinary(32, bytes));
    EXPECT_EQ('0', bytes[0]);
    f.BinarySeek(8);
    // A seek to 8 leaves 2 bytes, too few for a four-byte integer.
    EXPECT_FALSE(f.GetInteger(&value));
    f.BinarySeek(1000);
    EXPECT_EQ(0u, f.GetBinary(1, bytes));
    f.BinarySeek(6);
    // The integer holds the item's raw bytes "6789", not a number parsed from text.
    ASSERT_TRUE(f.GetInteger(&value));
    EXPECT_EQ(0, std::memcmp(&value, "6789", 4));

    File second(false);
    ASSERT_TRUE(second.OpenRead("b.bin", File::BINARY));
    EXPECT_EQ(10u, second.GetBinary(32, bytes));
    EXPECT_EQ('A', bytes[0]);
    EXPECT_EQ(0u, second.GetBinary(32, bytes));
}

TEST_P(FileImplGlueTest, NestedFileLeavesTheOuterPlaceAlone)
{
    OpenArchive({{"outer.txt", "one\ntwo\nthree\n"}, {"inner.txt", "x\ny\n"}});
    File outer(false);
    ASSERT_TRUE(outer.OpenRead("outer.txt"));
    std::string line;
    ASSERT_TRUE(outer.GetDataLine(&line));
    EXPECT_EQ("one", line);
    {
        File inner(false);
        ASSERT_TRUE(inner.OpenRead("inner.txt"));
        EXPECT_EQ((std::vector<std::string>{"x", "y"}), ReadDataLines(&inner));
    }
    // The inner File did not move the outer one's place.
    EXPECT_EQ((std::vector<std::string>{"two", "three"}), ReadDataLines(&outer));
}

TEST_P(FileImplGlueTest, MissingItemFailsQuietly)
{
    OpenArchive({{"a.txt", "1\n"}});
    ReportCapture capture;
    File f;
    // A missing item fails without any report.
    EXPECT_FALSE(f.OpenRead("b.txt"));
    EXPECT_TRUE(capture.Lines().empty());
    std::string line;
    EXPECT_FALSE(f.GetLine(&line));
}

INSTANTIATE_TEST_SUITE_P(Archives, FileImplGlueTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Names the two instances after the archive kind.
                             return info.param ? std::string("InMemory") : std::string("Streamed");
                         });
