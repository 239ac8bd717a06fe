#include "foundation/File.h"
#include "support/FailingDisk.h"
#include "support/FileRoot.h"
#include "support/FileSizeLimit.h"
#include "support/PlainUser.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <iostream>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Trevalder;

namespace
{
class FileTest : public FileRootTest
{
protected:
    // The names in the temporary folder (or a folder in it), to find
    // left-over temporary files; sorted.
    std::vector<std::string> FolderNames(const std::string& folder = "")
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path() + folder))
        {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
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

// A read that fails (a failing disk) ends the reading as the end of the
// file does, but is told from it: GetReadFailure names the system's cause,
// the line it cut short is never handed out, and nothing is reported as an
// unexpected end of the file.  Wherever the failure comes, the lines read
// whole before it are all that is read.
TEST_F(FileTest, AFailedReadIsToldFromTheEndOfTheFile)
{
    const std::string text = "11\nfirst line\nsecond line\n";
    m_dir.Write("d.txt", text);
    struct Case
    {
        off_t readable; // bytes read before the failure
        bool opened;    // the version was read
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {0, false, {}},
        {1, false, {}}, // within the version's line
        {3, true, {}},
        {8, true, {}}, // within the first line
        {14, true, {"first line"}},
        {static_cast<off_t>(text.size()), true, {"first line", "second line"}}, // where the end would be
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.readable);
        FailingDisk disk(m_dir.Path() + "d.txt", c.readable);
        ReportCapture capture;
        File f;
        EXPECT_EQ(f.OpenRead("d.txt"), c.opened);
        EXPECT_EQ(ReadDataLines(&f), c.lines);
        int value = -1;
        EXPECT_FALSE(f.GetInteger(&value));
        EXPECT_EQ(value, -1);
        EXPECT_EQ(f.GetReadFailure(), std::strerror(EIO));
        EXPECT_EQ(f.GetOpenFailure(), "");
        EXPECT_EQ(capture.Lines(), std::vector<std::string>{});
        EXPECT_GE(FailingDisk::Failures(), 1);
    }

    // Binary reads hand out the bytes read before the failure, then none.
    {
        FailingDisk disk(m_dir.Path() + "d.txt", 5);
        File f(false);
        ASSERT_TRUE(f.OpenRead("d.txt", File::BINARY));
        unsigned char bytes[64];
        EXPECT_EQ(f.GetBinary(sizeof(bytes), bytes), 5u);
        EXPECT_EQ(f.GetBinary(sizeof(bytes), bytes), 0u);
        EXPECT_EQ(f.GetReadFailure(), std::strerror(EIO));
    }

    // The true end of the file is no failure.
    ReportCapture capture;
    File f;
    ASSERT_TRUE(f.OpenRead("d.txt"));
    EXPECT_EQ(ReadDataLines(&f), (std::vector<std::string>{"first line", "second line"}));
    int value = -1;
    EXPECT_FALSE(f.GetInteger(&value));
    EXPECT_EQ(f.GetReadFailure(), "");
    EXPECT_EQ(capture.Lines(),
              (std::vector<std::string>{"d.txt, Line 3: ", "Unexpected end of file, wanted integer."}));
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

    // A folder that does not exist cannot be written to at all.
    File f(false);
    EXPECT_FALSE(f.OpenWrite("no/such/folder.cfg", 0, false));
    EXPECT_FALSE(f.Write("x"));
}

// The rename itself can fail too: in a shared folder (sticky, and writable
// by everyone) a player may not replace another account's file.  The old
// file stays, and so does nothing of the save.
TEST_F(FileTest, AFailedRenameKeepsTheOldFile)
{
    if (!RunsAsRoot())
    {
        GTEST_SKIP() << "only root makes files of another account";
    }
    const std::string shared = m_dir.Path() + "shared";
    m_dir.Write("shared/taken.cfg", "another's\n");
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(chown(shared.c_str(), ANOTHER_ACCOUNT, ANOTHER_ACCOUNT), 0);
    ASSERT_EQ(chown((shared + "/taken.cfg").c_str(), ANOTHER_ACCOUNT, ANOTHER_ACCOUNT), 0);
    ReportCapture capture;
    ASSERT_TRUE(RunAsPlainUser([&] {
        File f(false);
        ASSERT_TRUE(f.OpenWrite("shared/taken.cfg", 0, false));
        EXPECT_FALSE(f.Commit());
    }));
    ASSERT_EQ(2u, capture.Lines().size());
    EXPECT_EQ(capture.Lines()[1], "Couldn't save " + shared + "/taken.cfg (" + std::strerror(EPERM) +
                                      "); the old file is kept.");
    EXPECT_EQ("another's\n", m_dir.Read("shared/taken.cfg"));
    EXPECT_EQ(std::vector<std::string>{"taken.cfg"}, FolderNames("shared"));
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

// A chain of links leads a save as far as it leads an open: 40 links to
// the file at their end, and a 41st is refused, with the system's cause.
TEST_F(FileTest, ASaveFollowsAsManyLinksAsTheSystemDoes)
{
    for (int links : {40, 41})
    {
        SCOPED_TRACE(links);
        const std::string folder = "chain" + std::to_string(links) + "/";
        m_dir.Write(folder + "end.cfg", "old\n");
        for (int i = 0; i < links; ++i)
        {
            const std::string next = i + 1 < links ? "link" + std::to_string(i + 1) : "end.cfg";
            std::filesystem::create_symlink(next, m_dir.Path() + folder + "link" + std::to_string(i));
        }
        const int fd = open((m_dir.Path() + folder + "link0").c_str(), O_RDONLY | O_CLOEXEC);
        const int openError = errno;
        const bool opened = fd >= 0;
        if (opened)
        {
            close(fd);
        }
        EXPECT_EQ(opened, links == 40);

        ReportCapture capture;
        File f(false);
        const bool saved = f.OpenWrite(folder + "link0", 0, false) && f.Write("new") && f.Commit();
        EXPECT_EQ(saved, opened);
        EXPECT_EQ(m_dir.Read(folder + "end.cfg"), saved ? "// link0\nnew\n" : "old\n");
        EXPECT_TRUE(std::filesystem::is_symlink(m_dir.Path() + folder + "link0"));
        if (!opened)
        {
            ASSERT_EQ(capture.Lines().size(), 2u);
            EXPECT_NE(capture.Lines()[1].find("(" + std::string(std::strerror(openError)) + ")"), std::string::npos)
                << capture.Lines()[1];
        }
    }
}

// In a folder that is sticky and writable by everyone (a shared install), a
// link is followed only where the system's rule for such folders lets an
// open follow it: a link of the player's own, or of the folder's owner.
// Another account's link there, pointing at the player's file, is refused
// ("Permission denied"), and the file stays as it was; so is a chain with
// such a link anywhere in it.  Outside such folders every link is followed.
TEST_F(FileTest, ASaveFollowsAnotherAccountsLinkOnlyWhereTheSystemWould)
{
    if (!RunsAsRoot())
    {
        GTEST_SKIP() << "only root makes links of another account";
    }
    const uid_t mine = geteuid();
    struct Case
    {
        const char* how;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    };
    const std::vector<Case> cases = {
        {"another's link in a shared folder", 01777, mine, ANOTHER_ACCOUNT, false},
        {"my own link in a shared folder", 01777, mine, mine, true},
        {"the shared folder's owner's link", 01777, ANOTHER_ACCOUNT, ANOTHER_ACCOUNT, true},
        {"another's link in a folder everyone may write to, not sticky", 0777, mine, ANOTHER_ACCOUNT, true},
        {"another's link in a sticky folder only its group may write to", 01775, mine, ANOTHER_ACCOUNT, true},
    };
    const std::string shared = m_dir.Path() + "shared";
    for (const Case& c : cases)
    {
        for (bool chained : {false, true})
        {
            SCOPED_TRACE(std::string(c.how) + (chained ? ", reached through my own link" : ""));
            m_dir.Write("mine.cfg", "my own\n");
            std::filesystem::remove_all(shared);
            std::filesystem::create_directory(shared);
            std::filesystem::create_symlink("../mine.cfg", shared + "/gs.cfg");
            ASSERT_EQ(lchown((shared + "/gs.cfg").c_str(), c.linkOwner, c.linkOwner), 0);
            ASSERT_EQ(chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
            ASSERT_EQ(chmod(shared.c_str(), c.folderMode), 0);
            std::filesystem::remove(m_dir.Path() + "gs.cfg");
            if (chained)
            {
                std::filesystem::create_symlink("shared/gs.cfg", m_dir.Path() + "gs.cfg");
            }
            const std::string name = chained ? "gs.cfg" : "shared/gs.cfg";

            ReportCapture capture;
            File f(false);
            const bool saved = f.OpenWrite(name, 0, false) && f.Write("saved") && f.Commit();
            EXPECT_EQ(saved, c.followed);
            EXPECT_EQ(m_dir.Read("mine.cfg"), c.followed ? "// " + name.substr(name.rfind('/') + 1) + "\nsaved\n"
                                                         : std::string("my own\n"));
            EXPECT_TRUE(std::filesystem::is_symlink(shared + "/gs.cfg"));
            EXPECT_EQ(FolderNames("shared"), std::vector<std::string>{"gs.cfg"});
            if (!c.followed)
            {
                ASSERT_EQ(capture.Lines().size(), 2u);
                EXPECT_EQ(capture.Lines()[1], "Couldn't save " + m_dir.Path() + name + " (" +
                                                  std::strerror(EACCES) + "); the old file is kept.");
            }
        }
    }
}

namespace
{
// What a save never replaces, made at a path: things that are no plain file.
struct NotAPlainFile
{
    const char* what;
    bool (*make)(const std::string& path);
    bool needsRoot;
};

bool MakeSocket(const std::string& path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
    {
        return false;
    }
    std::strcpy(address.sun_path, path.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0)
    {
        close(fd);
    }
    return bound;
}

const NotAPlainFile NOT_PLAIN_FILES[] = {
    {"a named pipe", [](const std::string& path) { return mkfifo(path.c_str(), 0644) == 0; }, false},
    {"a socket", MakeSocket, false},
    // The null device's own numbers: what a link to /dev/null leads to.
    {"a device", [](const std::string& path) { return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }, true},
    {"a folder", [](const std::string& path) { return mkdir(path.c_str(), 0755) == 0; }, false},
};
} // namespace

// A save never turns what is not a plain file into one: a named pipe, a
// socket, a device or a folder, as the target or at the end of its links,
// stays as it was; the save is refused, "not a plain file", and nothing is
// written beside it.  What was a plain file when the save began is looked
// at again just before the rename: a named pipe put in its place meanwhile
// stays too.
TEST_F(FileTest, ASaveNeverReplacesWhatIsNotAPlainFile)
{
    const std::string root = m_dir.Path();
    std::filesystem::create_directory(root + "special");
    for (const NotAPlainFile& special : NOT_PLAIN_FILES)
    {
        if (special.needsRoot && !RunsAsRoot())
        {
            std::cout << "Left out, as only root makes one: " << special.what << std::endl;
            continue;
        }
        for (const char* name : {"special/node", "gs.cfg"})
        {
            SCOPED_TRACE(std::string(special.what) + " saved as " + name);
            std::filesystem::remove_all(root + "special/node");
            ASSERT_TRUE(special.make(root + "special/node"));
            std::filesystem::remove(root + "gs.cfg");
            std::filesystem::create_symlink("special/node", root + "gs.cfg");
            struct stat before;
            ASSERT_EQ(lstat((root + "special/node").c_str(), &before), 0);

            ReportCapture capture;
            File f(false);
            EXPECT_FALSE(f.OpenWrite(name, 0, false));
            EXPECT_FALSE(f.Commit());
            ASSERT_EQ(capture.Lines().size(), 2u);
            EXPECT_EQ(capture.Lines()[1],
                      "Couldn't save " + root + "special/node (not a plain file); the old file is kept.");
            struct stat after;
            ASSERT_EQ(lstat((root + "special/node").c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(FolderNames("special"), std::vector<std::string>{"node"});
            EXPECT_TRUE(std::filesystem::is_symlink(root + "gs.cfg"));
        }
    }

    std::filesystem::remove(root + "gs.cfg");
    m_dir.Write("gs.cfg", "old\n");
    ReportCapture capture;
    File f(false);
    ASSERT_TRUE(f.OpenWrite("gs.cfg", 0, false));
    ASSERT_TRUE(f.Write("new"));
    std::filesystem::remove(root + "gs.cfg");
    ASSERT_EQ(mkfifo((root + "gs.cfg").c_str(), 0644), 0);
    EXPECT_FALSE(f.Commit());
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[1], "Couldn't save " + root + "gs.cfg (not a plain file); the old file is kept.");
    EXPECT_EQ(std::filesystem::status(root + "gs.cfg").type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"gs.cfg", "special"}));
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
