#include "foundation/File.h"
#include "support/FileRoot.h"
#include "support/FileSizeLimit.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/file.h>
#include <unistd.h>

using namespace Trevalder;

namespace
{
class FileTest : public FileRootTest
{
protected:
    // The names in the temporary folder, to find left-over temporary files.
    std::vector<std::string> FolderNames()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
        {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};
} // namespace

TEST_F(FileTest, DataLinesSkipCommentsAndBlanksAndAreTrimmed)
{
    m_dir.Write("d.txt", "// header\n"
                         "\n"
                         "   // indented comment\n"
                         "\t// a tab makes this data\n"
                         "  Hello  World  \n"
                         "    \n"
                         "/\n"
                         "value // not a comment after data\r\n"
                         "last without line end");
    File f(false, false);
    ASSERT_TRUE(f.OpenRead("d.txt"));
    EXPECT_EQ(File::NO_VERSION, f.GetVersion());
    std::vector<std::string> expected = {"\t// a tab makes this data", "Hello  World", "/",
                                         "value // not a comment after data", "last without line end"};
    EXPECT_EQ(expected, ReadDataLines(&f));
    EXPECT_EQ(9, f.GetLineNumber());
    std::string line;
    EXPECT_FALSE(f.GetDataLine(&line));
}

TEST_F(FileTest, VersionIsTheFirstDataLine)
{
    m_dir.Write("v.txt", "// comment\n// File version follows on next line.\n5\n\nnext\n");
    m_dir.Write("g.cfg", "glue y\nsecond\n");
    File versioned;
    EXPECT_EQ(-1, versioned.GetVersion());
    ASSERT_TRUE(versioned.OpenRead("v.txt"));
    EXPECT_EQ(5, versioned.GetVersion());
    std::string line;
    ASSERT_TRUE(versioned.GetDataLine(&line));
    EXPECT_EQ("next", line);

    // A first data line that is no number still becomes the version, and is
    // spent.
    File lossy;
    ASSERT_TRUE(lossy.OpenRead("g.cfg"));
    EXPECT_EQ(0, lossy.GetVersion());
    ASSERT_TRUE(lossy.GetDataLine(&line));
    EXPECT_EQ("second", line);
}

TEST_F(FileTest, VersionedFileWithoutDataFailsWithItsNameAndLine)
{
    m_dir.Write("empty.txt", "// only\n\n   \n// comments\n");
    ReportCapture capture;
    File f;
    EXPECT_FALSE(f.OpenRead("empty.txt"));
    std::vector<std::string> expected = {"empty.txt, Line 4: ", "Unexpected end of file, wanted integer."};
    EXPECT_EQ(expected, capture.Lines());

    File plain(false);
    ASSERT_TRUE(plain.OpenRead("empty.txt"));
    std::string line;
    EXPECT_FALSE(plain.GetDataLine(&line));
}

TEST_F(FileTest, MissingFileFailsQuietlyAndStaysAtTheEnd)
{
    ReportCapture capture;
    File f(false);
    EXPECT_FALSE(f.OpenRead("nothing.txt"));
    EXPECT_TRUE(capture.Lines().empty());
    std::string line;
    EXPECT_FALSE(f.GetLine(&line));
    unsigned char byte;
    EXPECT_EQ(0u, f.GetBinary(1, &byte));
}

TEST_F(FileTest, NumbersInTextMode)
{
    m_dir.Write("n.txt", "7 // seven\nseven\n3.5e2\n  -2.25  \n");
    ReportCapture capture;
    File f(false);
    ASSERT_TRUE(f.OpenRead("n.txt"));
    int i = -1;
    float x = -1;
    ASSERT_TRUE(f.GetInteger(&i));
    EXPECT_EQ(7, i);
    ASSERT_TRUE(f.GetInteger(&i));
    EXPECT_EQ(0, i);
    ASSERT_TRUE(f.GetFloat(&x));
    EXPECT_FLOAT_EQ(350.0f, x);
    ASSERT_TRUE(f.GetFloat(&x));
    EXPECT_FLOAT_EQ(-2.25f, x);
    EXPECT_TRUE(capture.Lines().empty());

    // At the end GetFloat is silent, GetInteger reports; neither writes.
    x = 9;
    EXPECT_FALSE(f.GetFloat(&x));
    EXPECT_EQ(9.0f, x);
    EXPECT_TRUE(capture.Lines().empty());
    i = 9;
    EXPECT_FALSE(f.GetInteger(&i));
    EXPECT_EQ(9, i);
    std::vector<std::string> expected = {"n.txt, Line 4: ", "Unexpected end of file, wanted integer."};
    EXPECT_EQ(expected, capture.Lines());
}

TEST_F(FileTest, ErrorReportNamesTheFileAndPhysicalLine)
{
    std::string text;
    for (int i = 1; i <= 11; ++i)
    {
        text += (i % 3 == 0) ? "// comment\n" : "1\n";
    }
    text += "bad\n";
    m_dir.Write("player.txt", text);
    File f(false);
    ASSERT_TRUE(f.OpenRead("player.txt"));
    std::string line;
    do
    {
        ASSERT_TRUE(f.GetDataLine(&line));
    } while (line != "bad");
    ReportCapture capture;
    f.ReportError("Expected something else.");
    std::vector<std::string> expected = {"player.txt, Line 12: ", "Expected something else."};
    EXPECT_EQ(expected, capture.Lines());
}

TEST_F(FileTest, VeryLongLinesAreReadWhole)
{
    std::string longLine(5000, 'x');
    m_dir.Write("long.txt", longLine + "\r\nafter\n");
    File f(false);
    ASSERT_TRUE(f.OpenRead("long.txt"));
    std::string line;
    ASSERT_TRUE(f.GetDataLine(&line));
    EXPECT_EQ(longLine, line);
    ASSERT_TRUE(f.GetDataLine(&line));
    EXPECT_EQ("after", line);
    EXPECT_EQ(2, f.GetLineNumber());
}

TEST_F(FileTest, TokenReaders)
{
    m_dir.Write("t.txt", "// tokens\nsize 3  name: box\n  1.5\nend\n");
    File f(false);
    ASSERT_TRUE(f.OpenRead("t.txt"));
    std::string token;
    int size = 0;
    float scale = 0;
    ASSERT_TRUE(f.FindToken("size"));
    ASSERT_TRUE(f.GetIntToken(&size));
    EXPECT_EQ(3, size);
    ASSERT_TRUE(f.GetToken(&token));
    EXPECT_EQ("name:", token);
    ASSERT_TRUE(f.GetToken(&token));
    EXPECT_EQ("box", token);
    ASSERT_TRUE(f.GetFloatToken(&scale));
    EXPECT_FLOAT_EQ(1.5f, scale);
    EXPECT_FALSE(f.FindToken("missing"));
    EXPECT_FALSE(f.GetToken(&token));
}

TEST_F(FileTest, BinaryReadsStopAtTheEnd)
{
    m_dir.Write("b.bin", std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a", 10));
    File f(false);
    ASSERT_TRUE(f.OpenRead("b.bin", File::BINARY));
    unsigned char bytes[14];
    EXPECT_EQ(10u, f.GetBinary(14, bytes));
    EXPECT_EQ(0u, f.GetBinary(14, bytes));
    f.BinarySeek(8);
    EXPECT_EQ(2u, f.GetBinary(14, bytes));
    EXPECT_EQ(9, bytes[0]);

    // A binary number needs all four of its bytes.
    f.BinarySeek(7);
    int value = -5;
    EXPECT_FALSE(f.GetInteger(&value));
    EXPECT_EQ(-5, value);
    f.BinarySeek(6);
    float x = -5;
    EXPECT_TRUE(f.GetFloat(&x));
    f.BinarySeek(7);
    EXPECT_FALSE(f.GetFloat(&x));
}

TEST_F(FileTest, WriteGivesTheHeaderAndOneValuePerLine)
{
    std::filesystem::create_directories(m_dir.Path() + "sub");
    {
        File f;
        ASSERT_TRUE(f.OpenWrite("sub/gs.cfg", File::CURRENT_VERSION, false));
        EXPECT_TRUE(f.Write("key value"));
        EXPECT_TRUE(f.WriteInteger(-3));
        EXPECT_TRUE(f.WriteFloat(0.1f));
        EXPECT_TRUE(f.WriteFloat(1000000.0f));
        EXPECT_TRUE(f.WriteFloat(1e-05f));
        EXPECT_TRUE(f.WriteComment("// done"));
        EXPECT_EQ(10, f.GetLineNumber());
        EXPECT_TRUE(f.Commit());
        EXPECT_FALSE(f.Write("after commit"));
    }
    EXPECT_EQ("// gs.cfg\n// File version follows on next line.\n11\n\n"
              "key value\n-3\n0.1\n1e+06\n1e-05\n// done\n",
              m_dir.Read("sub/gs.cfg"));

    File unversioned(false);
    EXPECT_FALSE(unversioned.Write("nothing open"));
    EXPECT_FALSE(unversioned.WriteInteger(1));
    EXPECT_FALSE(unversioned.Commit());
}

TEST_F(FileTest, DestructorCommitsAndNewFilesGetTheUsualMode)
{
    {
        File f(false);
        ASSERT_TRUE(f.OpenWrite("plain.txt", 3, false));
        f.Write("x");
    }
    EXPECT_EQ("// plain.txt\nx\n", m_dir.Read("plain.txt"));
    mode_t mask = umask(0);
    umask(mask);
    auto perms = std::filesystem::status(m_dir.Path() + "plain.txt").permissions();
    EXPECT_EQ(static_cast<unsigned>(0664 & ~mask), static_cast<unsigned>(perms) & 0777u);
    std::vector<std::string> expected = {"plain.txt"};
    EXPECT_EQ(expected, FolderNames());
}

TEST_F(FileTest, BinaryLinesAreZeroTerminated)
{
    {
        File f(false);
        ASSERT_TRUE(f.OpenWrite("b.dat", 0, File::BINARY));
        EXPECT_TRUE(f.WriteComment("// not written in binary"));
        EXPECT_TRUE(f.Write("ab"));
        EXPECT_TRUE(f.WriteInteger(0x01020304));
        EXPECT_TRUE(f.Write(""));
    }
    std::string bytes = m_dir.Read("b.dat");
    ASSERT_EQ(8u, bytes.size());
    EXPECT_EQ(std::string("ab\0", 3), bytes.substr(0, 3));

    File f(false);
    ASSERT_TRUE(f.OpenRead("b.dat", File::BINARY));
    std::string line;
    ASSERT_TRUE(f.GetLine(&line));
    EXPECT_EQ("ab", line);
    int value = 0;
    ASSERT_TRUE(f.GetInteger(&value));
    EXPECT_EQ(0x01020304, value);
    ASSERT_TRUE(f.GetLine(&line));
    EXPECT_EQ("", line);
    EXPECT_FALSE(f.GetLine(&line));
    ReportCapture capture;
    f.ReportError("bad");
    EXPECT_EQ("b.dat, Line 0: ", capture.Lines()[0]);
}

TEST_F(FileTest, SetRootAddsTheSeparatorOnce)
{
    File::SetRoot("/data", "/");
    EXPECT_EQ("/data/", File::s_root);
    File::SetRoot("/data/", "/");
    EXPECT_EQ("/data/", File::s_root);
    File::SetRoot("", "/");
    EXPECT_EQ("", File::s_root);
    File::SetRoot("/data/", "//");
    EXPECT_EQ("/data///", File::s_root);
}

// A failed save leaves the old file exactly as it was and says why.
TEST_F(FileTest, FailedSaveKeepsTheOldFile)
{
    m_dir.Write("keep.cfg", "old contents\n");
    ReportCapture capture;

    // A write that the system refuses: the file size limit stops it.
    bool committed = true;
    {
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.IsSet());
        File f;
        EXPECT_TRUE(f.OpenWrite("keep.cfg", File::CURRENT_VERSION, false));
        f.Write(std::string(200, 'z'));
        committed = f.Commit();
    }

    EXPECT_FALSE(committed);
    EXPECT_EQ("old contents\n", m_dir.Read("keep.cfg"));
    ASSERT_EQ(2u, capture.Lines().size());
    EXPECT_EQ("keep.cfg, Line 5: ", capture.Lines()[0]);
    EXPECT_TRUE(capture.Lines()[1].find("Couldn't save") == 0) << capture.Lines()[1];
    EXPECT_TRUE(capture.Lines()[1].find("old file is kept") != std::string::npos);
    std::vector<std::string> expected = {"keep.cfg"};
    EXPECT_EQ(expected, FolderNames());

    // The rename itself can fail too (here the target is a folder).
    std::filesystem::create_directories(m_dir.Path() + "taken");
    capture.Clear();
    {
        File f(false);
        ASSERT_TRUE(f.OpenWrite("taken", 0, false));
        EXPECT_FALSE(f.Commit());
    }
    EXPECT_EQ(2u, capture.Lines().size());
    EXPECT_TRUE(std::filesystem::is_directory(m_dir.Path() + "taken"));
    EXPECT_EQ(2u, FolderNames().size());

    // A folder that does not exist cannot be written to at all.
    File f(false);
    EXPECT_FALSE(f.OpenWrite("no/such/folder.cfg", 0, false));
    EXPECT_FALSE(f.Write("x"));
}

// A save killed mid-write leaves its temporary file; the next save of the
// same file removes every such leftover and nothing else: not another
// file's, not one in another folder, not a name off the pattern (another
// program's copy made beside its target, ".gs.cfg." and six characters, as
// a file synchroniser writes it, among them), not a link or a folder, and
// not the file of a save still under way.
TEST_F(FileTest, ASaveRemovesTheLeftoversOfInterruptedSavesOfTheSameFile)
{
    for (const char* leftover : {".gs.cfg.vorn-save-a1B2c3", ".gs.cfg.vorn-save-ZZZZZZ", ".gs.cfg.vorn-save-000000"})
    {
        m_dir.Write(leftover, "// gs.cfg\n// File version");
    }
    const std::vector<std::string> kept = {".gs.cfg.a1B2c3",
                                           ".gs.cfg.rvVBDy",
                                           ".gs.cfg.vorn-save-a1B2c",
                                           ".gs.cfg.vorn-save-a1B2c34",
                                           ".gs.cfg.vorn-save-a1-2c3",
                                           ".gs.cfg.vorn-savea1B2c3",
                                           "gs.cfg.vorn-save-a1B2c3",
                                           ".keymap.cfg.vorn-save-a1B2c3",
                                           "sub/.gs.cfg.vorn-save-a1B2c3",
                                           "target"};
    for (const std::string& name : kept)
    {
        m_dir.Write(name, "keep");
    }
    std::filesystem::create_directories(m_dir.Path() + ".gs.cfg.vorn-save-folder");
    std::filesystem::create_symlink(m_dir.Path() + "target", m_dir.Path() + ".gs.cfg.vorn-save-link00");
    File underWay(false);
    ASSERT_TRUE(underWay.OpenWrite("gs.cfg", 0, false));
    ASSERT_TRUE(underWay.Write("from the save under way"));

    File f;
    ASSERT_TRUE(f.OpenWrite("gs.cfg"));
    ASSERT_TRUE(f.Write("score 5"));
    ASSERT_TRUE(f.Commit());
    std::vector<std::string> names = FolderNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), ".gs.cfg.vorn-save-a1B2c3"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), ".gs.cfg.vorn-save-ZZZZZZ"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), ".gs.cfg.vorn-save-000000"), 0);
    for (const std::string& name : kept)
    {
        EXPECT_EQ(m_dir.Read(name), "keep") << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(m_dir.Path() + ".gs.cfg.vorn-save-folder"));
    EXPECT_TRUE(std::filesystem::is_symlink(m_dir.Path() + ".gs.cfg.vorn-save-link00"));
    // The save under way still has its file, and replaces the target.
    EXPECT_NE(m_dir.Read("gs.cfg").find("score 5"), std::string::npos);
    ASSERT_TRUE(underWay.Commit());
    EXPECT_NE(m_dir.Read("gs.cfg").find("from the save under way"), std::string::npos);
    EXPECT_EQ(FolderNames().size(), names.size() - 1);
}

namespace
{
// Another process's hold on a save's new temporary file, taken in the moment
// between the file's making and the save's lock: a clean-up stopped just
// then, or a program that locks every new file.  It holds the first files
// made, up to its limit, through descriptors of its own, until released.
struct TemporaryHolder
{
    static int s_limit;
    static std::vector<int> s_held;
    static std::vector<std::string> s_made;

    static void Hold(const std::string& path)
    {
        s_made.push_back(path);
        if (static_cast<int>(s_held.size()) < s_limit)
        {
            int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0)
            {
                s_held.push_back(fd);
            }
            else if (fd >= 0)
            {
                close(fd);
            }
        }
    }
    static void ReleaseAll()
    {
        for (int fd : s_held)
        {
            close(fd);
        }
        s_held.clear();
    }

    explicit TemporaryHolder(int limit)
    {
        s_limit = limit;
        s_made.clear();
        File::s_pTemporaryMade = Hold;
    }
    ~TemporaryHolder()
    {
        File::s_pTemporaryMade = 0;
        ReleaseAll();
    }
};
int TemporaryHolder::s_limit = 0;
std::vector<int> TemporaryHolder::s_held;
std::vector<std::string> TemporaryHolder::s_made;

// A save of name with one line, run so that a save that waits on a lock
// fails the test instead of holding it for ever: after a minute the holder
// lets go.  The save's result.
bool SaveWithoutWaiting(const std::string& name, const std::string& line)
{
    std::future<bool> save = std::async(std::launch::async, [&] {
        File f(false);
        return f.OpenWrite(name, 0, false) && f.Write(line) && f.Commit();
    });
    if (save.wait_for(std::chrono::seconds(60)) != std::future_status::ready)
    {
        ADD_FAILURE() << "the save waited on another's lock";
        TemporaryHolder::ReleaseAll();
    }
    return save.get();
}
} // namespace

// A save never waits on a lock held by another: a file locked before the save
// could lock it is left to its holder, and the save makes another.  Those
// left go with the first save after their holder lets go.  A holder of every
// file made fails the save, with the cause, and the old file stays.
TEST_F(FileTest, ASaveNeverWaitsOnAnotherHoldingItsNewFile)
{
    m_dir.Write("gs.cfg", "old\n");
    {
        TemporaryHolder holder(3);
        EXPECT_TRUE(SaveWithoutWaiting("gs.cfg", "new"));
        EXPECT_EQ(m_dir.Read("gs.cfg"), "// gs.cfg\nnew\n");
        EXPECT_EQ(TemporaryHolder::s_made.size(), 4u);
        EXPECT_EQ(FolderNames().size(), 4u); // gs.cfg and the three held
    }
    EXPECT_TRUE(SaveWithoutWaiting("gs.cfg", "newer"));
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"gs.cfg"});

    ReportCapture capture;
    {
        TemporaryHolder holder(1000);
        EXPECT_FALSE(SaveWithoutWaiting("gs.cfg", "never"));
    }
    EXPECT_EQ(m_dir.Read("gs.cfg"), "// gs.cfg\nnewer\n");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_NE(capture.Lines()[1].find("(" + std::string(std::strerror(EWOULDBLOCK)) + ")"), std::string::npos)
        << capture.Lines()[1];
}

// A save through a symbolic link (to a file in a synchronised folder, say)
// replaces the file the link names, from a temporary file beside that file,
// and the link stays a link; a chain of links that never ends fails the
// save, reported with its cause, and the link stays.
TEST_F(FileTest, ASaveThroughALinkReplacesTheFileItNames)
{
    std::filesystem::create_directories(m_dir.Path() + "synced");
    struct Case
    {
        const char* how;
        std::vector<std::pair<std::string, std::string>> links; // name, what it names
        const char* file;                                       // the file saved, under the root
        bool fileThereFirst;
    };
    const std::string root = m_dir.Path();
    const std::vector<Case> cases = {
        {"relative", {{"gs.cfg", "synced/gs.cfg"}}, "synced/gs.cfg", true},
        {"absolute", {{"gs.cfg", root + "synced/gs.cfg"}}, "synced/gs.cfg", true},
        {"a chain", {{"gs.cfg", "middle.cfg"}, {"middle.cfg", "synced/last.cfg"}}, "synced/last.cfg", true},
        {"relative to its own folder", {{"gs.cfg", "synced/via.cfg"}, {"synced/via.cfg", "gs.cfg"}}, "synced/gs.cfg", true},
        {"to a file not made yet", {{"gs.cfg", "synced/new.cfg"}}, "synced/new.cfg", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.how);
        for (const auto& link : c.links)
        {
            std::filesystem::remove(root + link.first);
            std::filesystem::create_symlink(link.second, root + link.first);
        }
        std::filesystem::remove(root + c.file);
        if (c.fileThereFirst)
        {
            m_dir.Write(c.file, "old\n");
        }
        TemporaryHolder watch(0);
        File f(false);
        ASSERT_TRUE(f.OpenWrite("gs.cfg", 0, false));
        ASSERT_TRUE(f.Write(c.how));
        ASSERT_TRUE(f.Commit());
        for (const auto& link : c.links)
        {
            EXPECT_TRUE(std::filesystem::is_symlink(root + link.first)) << link.first;
        }
        EXPECT_EQ(m_dir.Read(c.file), std::string("// gs.cfg\n") + c.how + "\n");
        ASSERT_EQ(TemporaryHolder::s_made.size(), 1u);
        EXPECT_EQ(TemporaryHolder::s_made[0].rfind(root + "synced/.", 0), 0u) << TemporaryHolder::s_made[0];
        for (const auto& link : c.links)
        {
            std::filesystem::remove(root + link.first);
        }
    }

    std::filesystem::create_symlink("loop.cfg", root + "gs.cfg");
    std::filesystem::create_symlink("gs.cfg", root + "loop.cfg");
    ReportCapture capture;
    File f(false);
    EXPECT_FALSE(f.OpenWrite("gs.cfg", 0, false));
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_NE(capture.Lines()[1].find("(" + std::string(std::strerror(ELOOP)) + ")"), std::string::npos)
        << capture.Lines()[1];
    EXPECT_TRUE(std::filesystem::is_symlink(root + "gs.cfg"));
}

// Every failed save names the cause the system gave, whether the temporary
// file could not be made or a write into it failed, and keeps the old file.
TEST_F(FileTest, AFailedSaveNamesItsCause)
{
    m_dir.Write("plain", "a file, not a folder");
    struct Case
    {
        const char* name;
        int cause;
    };
    for (const Case& c : {Case{"no/such/folder.cfg", ENOENT}, Case{"plain/gs.cfg", ENOTDIR}})
    {
        ReportCapture capture;
        File f(false);
        EXPECT_FALSE(f.OpenWrite(c.name, 0, false));
        ASSERT_EQ(capture.Lines().size(), 2u) << c.name;
        EXPECT_EQ(capture.Lines()[1],
                  "Couldn't save " + m_dir.Path() + c.name + " (" + std::strerror(c.cause) + "); the old file is kept.");
    }

    // A write refused part-way through, past what the writer buffers: the
    // system's cause, as for a full disk, not just that a write failed.
    m_dir.Write("keep.cfg", "old contents\n");
    ReportCapture capture;
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.IsSet());
        File f(false);
        ASSERT_TRUE(f.OpenWrite("keep.cfg", 0, false));
        f.Write(std::string(100000, 'z'));
        EXPECT_FALSE(f.Commit());
    }
    EXPECT_EQ("old contents\n", m_dir.Read("keep.cfg"));
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_NE(capture.Lines()[1].find("(" + std::string(std::strerror(EFBIG)) + ")"), std::string::npos)
        << capture.Lines()[1];
}

TEST_F(FileTest, ExpectReadersReportTheirMessageAtTheLineWhereTheyFail)
{
    m_dir.Write("record.txt", "7\n2.5\nname\n1\n2\n");
    File f(false);
    ASSERT_TRUE(f.OpenRead("record.txt"));
    int n = 0;
    float x = 0;
    std::string name;
    float pair[2] = {0, 0};
    ReportCapture capture;
    EXPECT_TRUE(f.ExpectInteger(&n, "Expected count."));
    EXPECT_TRUE(f.ExpectFloat(&x, "Expected size."));
    EXPECT_TRUE(f.ExpectDataLine(&name, "Expected name."));
    EXPECT_TRUE(f.ExpectFloats(pair, 2, "Expected pair."));
    EXPECT_EQ(7, n);
    EXPECT_EQ(2.5f, x);
    EXPECT_EQ("name", name);
    EXPECT_EQ(1.0f, pair[0]);
    EXPECT_EQ(2.0f, pair[1]);
    EXPECT_TRUE(capture.Lines().empty());

    // At the end each reports its own message once (GetInteger adds its own
    // end-of-file line first).
    float a = -1, b = -1;
    EXPECT_FALSE(f.ExpectFloats({{&a, "Expected a."}, {&b, "Expected b."}}));
    EXPECT_FALSE(f.ExpectDataLine(&name, "Expected title."));
    EXPECT_FALSE(f.ExpectInteger(&n, "Expected flag."));
    std::vector<std::string> expected = {"record.txt, Line 5: ", "Expected a.",
                                         "record.txt, Line 5: ", "Expected title.",
                                         "record.txt, Line 5: ", "Unexpected end of file, wanted integer.",
                                         "record.txt, Line 5: ", "Expected flag."};
    EXPECT_EQ(expected, capture.Lines());
    EXPECT_EQ(-1.0f, a);
    EXPECT_EQ(7, n);
}

TEST_F(FileTest, BoundedReadersTakeOnlyValuesWithinTheirBoundsAndReportTheRest)
{
    m_dir.Write("flags.txt", "1\n2\n0\n3\n1\n2\n0\n");
    File f(false);
    ASSERT_TRUE(f.OpenRead("flags.txt"));
    ReportCapture capture;
    int n = -1;
    EXPECT_TRUE(f.ExpectIntegerIn(&n, 1, 2, "Expected count.", "Bad count."));
    EXPECT_EQ(1, n);
    EXPECT_TRUE(f.ExpectIntegerIn(&n, 1, 2, "Expected count.", "Bad count."));
    EXPECT_EQ(2, n);
    // Below, then above: the value stays as it was.
    EXPECT_FALSE(f.ExpectIntegerIn(&n, 1, 2, "Expected count.", "Bad count."));
    EXPECT_FALSE(f.ExpectIntegerIn(&n, 1, 2, "Expected count.", "Bad count."));
    EXPECT_EQ(2, n);

    // A flag: 1 yes, 2 no, anything else bad.
    bool yes = false;
    EXPECT_TRUE(f.ExpectFlag(&yes, "Expected flag.", "Bad flag."));
    EXPECT_TRUE(yes);
    EXPECT_TRUE(f.ExpectFlag(&yes, "Expected flag.", "Bad flag."));
    EXPECT_FALSE(yes);
    yes = true;
    EXPECT_FALSE(f.ExpectFlag(&yes, "Expected flag.", "Bad flag."));
    EXPECT_FALSE(f.ExpectFlag(&yes, "Expected flag.", "Bad flag."));
    EXPECT_TRUE(yes);
    std::vector<std::string> expected = {"flags.txt, Line 3: ", "Bad count.",
                                         "flags.txt, Line 4: ", "Bad count.",
                                         "flags.txt, Line 7: ", "Bad flag.",
                                         "flags.txt, Line 7: ", "Unexpected end of file, wanted integer.",
                                         "flags.txt, Line 7: ", "Expected flag."};
    EXPECT_EQ(expected, capture.Lines());
}
