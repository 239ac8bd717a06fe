/*
 * Builds glue archives with the writer in a temporary folder and checks them byte for byte, then
 * through name lookups and through File once FileImplGlue holds the archive. An archive is laid
 * out as an item count and a table offset, then the item bytes back to back, then a table with one
 * entry per item: a name length, the lowercased name and the item size. Corrupt tables must be
 * refused whole, with a report line for each refusal. The unused-items report writes a list and a
 * batch script that moves only plainly named items.
 */
#include "foundation/File.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFile.h"
#include "foundation/GlueFileMem.h"
#include "support/FileRoot.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Trevalder;

namespace
{
// Runs the test inside the temporary folder: the archive writer takes item
// paths as given and the unused-items report writes to the current folder.
class GlueFileTest : public FileRootTest
{
protected:
    void SetUp() override
    {
        FileRootTest::SetUp();
        // getcwd fails when the path does not fit in the buffer, and the assert then stops the
        // test before any chdir.
        char buf[4096];
        ASSERT_TRUE(getcwd(buf, sizeof(buf)));
        m_oldDir = buf;
        // Changes folder only after the base SetUp, which provides m_dir.
        ASSERT_EQ(0, chdir(m_dir.Path().c_str()));
    }
    void TearDown() override
    {
        // Restores the folder saved in SetUp before the base class's teardown runs.
        EXPECT_EQ(0, chdir(m_oldDir.c_str()));
        FileRootTest::TearDown();
    }

    // Packs the given files (written first) into name.
    void Pack(const std::string& name, const std::vector<std::pair<std::string, std::string> >& items)
    {
        GlueFile writer;
        ASSERT_TRUE(writer.CreateGlueFile(name));
        for (const auto& item : items)
        {
            // Each file is written just before it is added, since AddItem reads it from disk.
            m_dir.Write(item.first, item.second);
            ASSERT_TRUE(writer.AddItem(item.first)) << item.first;
        }
        ASSERT_TRUE(writer.Close());
    }

    std::string m_oldDir;
};

// Encodes v as the four bytes of a little-endian 32-bit number, the form the archive uses for
// every count, offset and size.
std::string Number(unsigned v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
    {
        s[i] = static_cast<char>((v >> (8 * i)) & 0xff);
    }
    return s;
}
} // namespace

TEST_F(GlueFileTest, TwoItemsMakeTheDocumentedBytes)
{
    Pack("data.glue", {{"a.txt", "0123456789"}, {"B.txt", "abcdefghijklmnopqrst"}});
    std::string bytes = m_dir.Read("data.glue");
    // The table offset is 8 header bytes + 10 + 20 = 38, and the names are stored lowercased.
    std::string expected = Number(2) + Number(38) + "0123456789" + "abcdefghijklmnopqrst" + Number(5) + "a.txt" +
                           Number(10) + Number(5) + "b.txt" + Number(20);
    // 8 header bytes + 30 data bytes + two table entries of 4 + 5 + 4 bytes = 64.
    ASSERT_EQ(64u, bytes.size());
    EXPECT_EQ(expected, bytes);

    GlueFile archive;
    ASSERT_TRUE(archive.OpenGlueFile("data.glue", true));
    unsigned start = 0;
    // Lookups ignore case, so "B.TXT" finds the item stored as b.txt.
    ASSERT_TRUE(archive.GetSeekBase("B.TXT", &start));
    // The second item starts after the header and the first item: 8 + 10 = 18.
    EXPECT_EQ(18u, start);
    EXPECT_EQ(20u, archive.GetSize("b.txt"));
    ASSERT_TRUE(archive.GetSeekBase("a.txt", &start));
    EXPECT_EQ(8u, start);
    EXPECT_EQ(10u, archive.GetSize("A.txt"));
    // An unknown name has size 0, and its seek base lookup fails.
    EXPECT_EQ(0u, archive.GetSize("c.txt"));
    EXPECT_FALSE(archive.GetSeekBase("c.txt", &start));
    std::vector<std::string> names;
    // Dir lists the stored lowercase names in table order.
    ASSERT_TRUE(archive.Dir(&names));
    EXPECT_EQ((std::vector<std::string>{"a.txt", "b.txt"}), names);

    // Once it is the game's archive, File reads the item added as B.txt.
    ASSERT_TRUE(FileImplGlue::OpenGlueFile("data.glue", new GlueFileMem));
    File b(false);
    ASSERT_TRUE(b.OpenRead("b.txt"));
    EXPECT_EQ((std::vector<std::string>{"abcdefghijklmnopqrst"}), ReadDataLines(&b));
}

TEST_F(GlueFileTest, EmptyArchiveIsAHeaderOnly)
{
    Pack("empty.glue", {});
    // With no items, the table starts right after the header at offset 8 and holds nothing.
    EXPECT_EQ(Number(0) + Number(8), m_dir.Read("empty.glue"));
    GlueFileMem archive;
    ASSERT_TRUE(archive.OpenGlueFile("empty.glue", true));
    unsigned start = 0;
    EXPECT_FALSE(archive.GetSeekBase("anything", &start));
}

TEST_F(GlueFileTest, WriterRefusesDuplicatesAndUnreadableFiles)
{
    m_dir.Write("Same.txt", "1");
    m_dir.Write("dir/x.txt", "2");
    GlueFile writer;
    ASSERT_TRUE(writer.CreateGlueFile("w.glue"));
    EXPECT_TRUE(writer.AddItem("Same.txt"));
    // A name that differs only in case counts as a duplicate and is refused.
    EXPECT_FALSE(writer.AddItem("same.TXT"));
    EXPECT_FALSE(writer.AddItem("missing.txt"));
    // A missing file and a folder are both refused without stopping the archive; the nested path
    // is kept with its slash.
    EXPECT_FALSE(writer.AddItem("dir"));
    EXPECT_TRUE(writer.AddItem("dir/x.txt"));
    ASSERT_TRUE(writer.Close());
    // The data is "1" then "2", so the table starts at 8 + 2 = 10.
    EXPECT_EQ(Number(2) + Number(10) + "12" + Number(8) + "same.txt" + Number(1) + Number(9) + "dir/x.txt" + Number(1),
              m_dir.Read("w.glue"));
}

TEST_F(GlueFileTest, BadTablesAreRefused)
{
    // Each case is a whole archive file; none of them may open.
    const std::string item = "0123456789";
    struct Case
    {
        // The reason is printed with a failing case.
        const char* why;
        std::string bytes;
    } cases[] = {
        {"shorter than the header", Number(1)},
        {"table offset below 8", Number(0) + Number(4)},
        {"table offset past the end", Number(0) + Number(100)},
        {"more items than table bytes", Number(1000000) + Number(18) + item + Number(5) + "a.txt" + Number(10)},
        {"table cut short", Number(2) + Number(18) + item + Number(5) + "a.txt" + Number(10)},
        {"name longer than the file", Number(1) + Number(18) + item + Number(0xfffffff0u) + "a.txt" + Number(10)},
        {"name length just past the end", Number(1) + Number(18) + item + Number(6) + "a.txt" + Number(10)},
        {"item past the table", Number(1) + Number(18) + item + Number(5) + "a.txt" + Number(11)},
        {"huge item size", Number(1) + Number(18) + item + Number(5) + "a.txt" + Number(0xffffffffu)},
        {"sizes adding past the table",
         Number(2) + Number(18) + item + Number(1) + "a" + Number(6) + Number(1) + "b" + Number(6)},
    };
    for (const Case& c : cases)
    {
        m_dir.Write("bad.glue", c.bytes);
        ReportCapture capture;
        GlueFile plain;
        EXPECT_FALSE(plain.OpenGlueFile("bad.glue", true)) << c.why;
        // The same bytes are also refused when given to FileImplGlue with an in-memory archive.
        EXPECT_FALSE(FileImplGlue::OpenGlueFile("bad.glue", new GlueFileMem)) << c.why;
        // A failed open leaves no archive ready for File.
        EXPECT_FALSE(FileImplGlue::IsReady());
        // Two report lines, one for each of the two refused opens.
        ASSERT_EQ(2u, capture.Lines().size()) << c.why;
        EXPECT_EQ(0u, capture.Lines()[0].find("Bad glue file table: ")) << capture.Lines()[0];
    }
    // The same bytes with a correct table open.
    m_dir.Write("good.glue", Number(1) + Number(18) + item + Number(5) + "a.txt" + Number(10));
    EXPECT_TRUE(FileImplGlue::OpenGlueFile("good.glue", new GlueFileMem));
}

TEST_F(GlueFileTest, ItemSizesThatDoNotFillTheDataAreRefusedWhole)
{
    // An intact header and table but the first size a byte short or a byte
    // long: every later item would be read from its neighbour's bytes.
    Pack("good.glue", {{"a.txt", "0123456789"}, {"b.txt", "abcdefghijklmnopqrst"}});
    const std::string good = m_dir.Read("good.glue");
    // The table starts at 38; the first size follows the 4-byte name length and the 5 bytes of
    // "a.txt", at 47.
    const std::size_t firstSizeAt = 38 + 4 + 5;
    for (unsigned size : {9u, 11u})
    {
        std::string bytes = good;
        bytes.replace(firstSizeAt, 4, Number(size));
        m_dir.Write("bad.glue", bytes);
        ReportCapture capture;
        testing::internal::CaptureStdout();
        GlueFile plain;
        EXPECT_FALSE(plain.OpenGlueFile("bad.glue", true)) << size;
        EXPECT_FALSE(FileImplGlue::OpenGlueFile("bad.glue", new GlueFileMem)) << size;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(FileImplGlue::IsReady());
        // The item data runs from 8 to the table at 38, which is 30 bytes. A first size of 9 or 11
        // gives 29 or 31.
        const std::string line = "Bad glue file table: the item sizes do not add up to the 30 bytes of item data";
        EXPECT_EQ((std::vector<std::string>{line, line}), capture.Lines()) << size;

        // Nothing of the table was taken.
        EXPECT_EQ(std::string::npos, out.find("start:")) << out;
        unsigned start = 0;
        EXPECT_FALSE(plain.GetSeekBase("b.txt", &start));
        EXPECT_EQ(0u, plain.GetSize("a.txt"));
        std::vector<std::string> names;
        plain.Dir(&names);
        EXPECT_TRUE(names.empty());
    }
}

TEST_F(GlueFileTest, MissingArchiveAndWritableMemoryArchiveFail)
{
    // A missing archive fails, and FileImplGlue stays not ready.
    EXPECT_FALSE(FileImplGlue::OpenGlueFile("nothing.glue", new GlueFileMem));
    EXPECT_FALSE(FileImplGlue::IsReady());
    Pack("data.glue", {{"a.txt", "x"}});
    testing::internal::CaptureStdout();
    GlueFileMem mem;
    // The memory archive only opens read-only and says why on stdout.
    EXPECT_FALSE(mem.OpenGlueFile("data.glue", false));
    EXPECT_EQ("Glue file mem: read-only flag is false\n", testing::internal::GetCapturedStdout());
}

TEST_F(GlueFileTest, UnusedItemsReport)
{
    Pack("data.glue", {{"a.txt", "0123456789"}, {"B.txt", "abcdefghijklmnopqrst"}});
    {
        GlueFile archive;
        ASSERT_TRUE(archive.OpenGlueFile("data.glue", true));
        unsigned start;
        // Looking an item up, in any case, marks it used; with both used, PrintUnused writes no
        // files.
        archive.GetSeekBase("A.TXT", &start);
        archive.GetSeekBase("b.txt", &start);
        archive.PrintUnused();
        EXPECT_FALSE(m_dir.Exists("unused.txt"));
        EXPECT_FALSE(m_dir.Exists("del_unused.bat"));
    }
    GlueFile archive;
    ASSERT_TRUE(archive.OpenGlueFile("data.glue", true));
    unsigned start;
    archive.GetSeekBase("a.txt", &start);
    archive.PrintUnused();
    // Only a.txt was used, so b.txt is listed with its 20 bytes and the script moves it into the
    // unused folder.
    EXPECT_EQ("Unused files follow\n0: b.txt      20 bytes\nTotal bytes: 20\n", m_dir.Read("unused.txt"));
    EXPECT_EQ("REM delete unused files. Machine generated file.\nmkdir unused\nmove b.txt unused\n",
              m_dir.Read("del_unused.bat"));
}

TEST_F(GlueFileTest, UnusedItemsReportNeverPutsACraftedNameInTheScript)
{
    Pack("data.glue", {{"ok/file-1.txt", "1"},
                       {"x & del c.txt", "2"},
                       {"line\nrd s", "3"},
                       {"-y", "4"},
                       {"../up.txt", "5"},
                       {"%path%", "6"}});
    GlueFile archive;
    ASSERT_TRUE(archive.OpenGlueFile("data.glue", true));
    archive.PrintUnused();
    // Only the plain name at index 0 gets a move line. The names with a space, an ampersand, a
    // newline, a leading dash, a ".." or percent signs each get a REM line giving their table
    // index instead.
    EXPECT_EQ("REM delete unused files. Machine generated file.\n"
              "mkdir unused\n"
              "move ok/file-1.txt unused\n"
              "REM skipped unused item 1: its name is unsafe in a script\n"
              "REM skipped unused item 2: its name is unsafe in a script\n"
              "REM skipped unused item 3: its name is unsafe in a script\n"
              "REM skipped unused item 4: its name is unsafe in a script\n"
              "REM skipped unused item 5: its name is unsafe in a script\n",
              m_dir.Read("del_unused.bat"));
}

TEST_F(GlueFileTest, FileSizeOfPlainFiles)
{
    m_dir.Write("seven.txt", "1234567");
    EXPECT_EQ(7u, FileSize("seven.txt"));
    // A missing file reports size 0.
    EXPECT_EQ(0u, FileSize("missing.txt"));
}
