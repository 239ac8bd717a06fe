/*
 * Checks ConfigFile, which keeps key/value entries. Load reads a versioned text file through File
 * and merges its entries over those held, while Set, GetValue, Erase and Clear edit them. Save
 * writes the entries back and echoes each line to standard output. Failures go to the report
 * channel, caught here by ReportCapture, and Load's outcomes are told apart by GetLoadResult and
 * GetOpenFailure. GetChecksum is held to fixed values.
 */
#include "foundation/ConfigFile.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFile.h"
#include "support/FileRoot.h"
#include "support/NamedPipe.h"
#include "support/PlainUser.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

using namespace Trevalder;

namespace
{
class ConfigFileTest : public FileRootTest
{
};

// The same shape Save writes, but with another first comment: version 11, then a blank line.
const char* const HEADER = "// cfg\n// File version follows on next line.\n11\n\n";
} // namespace

TEST_F(ConfigFileTest, EntriesSplitAtTheFirstSpaceOrColon)
{
    // A key ends at the first space or colon. A colon that ends it stays on the key, so "a: b"
    // gives "a:" and "b", while "e : f" splits at the space and keeps ": f". Values are trimmed at
    // both ends but keep their inner spaces, and a later duplicate wins.
    m_dir.Write("game.cfg", std::string(HEADER) +
                                "player_fwd_vel_run 6.5\n"
                                "title  The  Game \n"
                                "a: b\n"
                                "c:d\n"
                                "e : f\n"
                                "// comment\n"
                                "dup 1\n"
                                "dup 2\n");
    ConfigFile config;
    ASSERT_TRUE(config.Load("game.cfg"));
    ConfigFile::Entries expected = {{"player_fwd_vel_run", "6.5"}, {"title", "The  Game"}, {"a:", "b"},
                                    {"c:", "d"},   {"e", ": f"},  {"dup", "2"}};
    EXPECT_EQ(expected, config.GetEntries());
}

// A file written with Windows line ends (or converted to them twice, or
// with blanks added after the carriage return) holds the same entries as one
// with LF, and saving and loading keeps them.
TEST_F(ConfigFileTest, CarriageReturnsBeforeTheLineEndStayOutOfTheValues)
{
    const ConfigFile::Entries expected = {{"control_style", "dirkeys"}, {"title", "The  Game"}, {"last", "line"}};
    // Each end goes after every line. finalEnd drops only the last LF, so with "\r\r\n" the file
    // ends in "last line\r\r" and the value must still be "line".
    for (const std::string end : {"\n", "\r\n", "\r\r\n", "\r \n", " \r  \r \n"})
    {
        const std::string finalEnd = end.substr(0, end.size() - 1); // the last line has no LF
        m_dir.Write("game.cfg", "// cfg" + end + "11" + end + end + "control_style dirkeys" + end +
                                    "title The  Game " + end + end + "last line" + finalEnd);
        ConfigFile config;
        ASSERT_TRUE(config.Load("game.cfg"));
        EXPECT_EQ(expected, config.GetEntries());
        // Save echoes each saved line to standard output, captured here only to keep the test's
        // output quiet.
        testing::internal::CaptureStdout(); // the lines echoed while saving
        const bool saved = config.Save("game.cfg");
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(saved);
        ConfigFile reloaded;
        // Reloading checks that no carriage return was written into a value.
        ASSERT_TRUE(reloaded.Load("game.cfg"));
        EXPECT_EQ(expected, reloaded.GetEntries());
    }
}

TEST_F(ConfigFileTest, LoadMergesOverWhatIsHeld)
{
    // The file sets glue only, so its value replaces the held one, and data_dir, absent from the
    // file, stays.
    m_dir.Write("game.cfg", std::string(HEADER) + "glue n\n");
    ConfigFile config;
    config.Set("glue", "y");
    config.Set("data_dir", "./Data/");
    ASSERT_TRUE(config.Load("game.cfg"));
    EXPECT_EQ("n", config.GetValue("glue"));
    EXPECT_EQ("./Data/", config.GetValue("data_dir"));
}

TEST_F(ConfigFileTest, BadFilesAreReportedAndKeepEarlierEntries)
{
    ConfigFile config;
    config.Set("kept", "1");
    ReportCapture capture;

    EXPECT_FALSE(config.Load("missing.cfg"));
    EXPECT_EQ((std::vector<std::string>{"missing.cfg, Line 0: ", "Couldn't open config file."}), capture.Lines());

    capture.Clear();
    m_dir.Write("empty.cfg", "// nothing\n\n");
    // File's report of the missing version comes first, at the last line read, then ConfigFile's
    // own.
    EXPECT_FALSE(config.Load("empty.cfg"));
    EXPECT_EQ((std::vector<std::string>{"empty.cfg, Line 2: ", "Unexpected end of file, wanted integer.",
                                        "empty.cfg, Line 2: ", "Couldn't open config file."}),
              capture.Lines());
    EXPECT_EQ((ConfigFile::Entries{{"kept", "1"}}), config.GetEntries());

    capture.Clear();
    m_dir.Write("half.cfg", "11\nfirst 1\nlonely\nnever 3\n");
    EXPECT_FALSE(config.Load("half.cfg"));
    EXPECT_EQ((std::vector<std::string>{"half.cfg, Line 3: ", "No value for lonely in config file."}), capture.Lines());
    EXPECT_EQ((ConfigFile::Entries{{"first", "1"}, {"kept", "1"}}), config.GetEntries());

    // A first data line that is an entry is taken as the version and lost.
    m_dir.Write("noversion.cfg", "glue y\nscore 5\n");
    // "glue y" is spent as the version, so only score is kept, and Load still succeeds.
    ConfigFile lossy;
    ASSERT_TRUE(lossy.Load("noversion.cfg"));
    EXPECT_EQ((ConfigFile::Entries{{"score", "5"}}), lossy.GetEntries());
}

TEST_F(ConfigFileTest, SetGetEraseAndClear)
{
    ConfigFile config;
    // An empty key is ignored, and GetValue gives an empty string for a key not held.
    config.Set("", "ignored");
    EXPECT_TRUE(config.GetEntries().empty());
    EXPECT_EQ("", config.GetValue("absent"));
    config.Set("k", "v");
    config.Set("k", "w");
    EXPECT_EQ("w", config.GetValue("k"));
    config.Erase("k");
    // Erasing a key that is not held does nothing.
    config.Erase("never there");
    EXPECT_EQ("", config.GetValue("k"));
    config.Set("x", "1");
    config.Clear();
    EXPECT_TRUE(config.GetEntries().empty());
}

TEST_F(ConfigFileTest, SaveWritesTheHeaderThenEntriesInKeyOrder)
{
    // Set out of order: Save writes the entries sorted by key.
    ConfigFile config;
    config.Set("b", "2");
    config.Set("a", "1");
    config.Set("title", "The  Game");
    testing::internal::CaptureStdout();
    const bool saved = config.Save("gs.cfg");
    std::string echoed = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(saved);
    // The header's first comment is the saved file's name, then one "key value" line for each
    // entry.
    EXPECT_EQ("// gs.cfg\n// File version follows on next line.\n11\n\na 1\nb 2\ntitle The  Game\n",
              m_dir.Read("gs.cfg"));
    EXPECT_EQ("Config file: saving: a 1\nConfig file: saving: b 2\nConfig file: saving: title The  Game\n", echoed);

    ConfigFile reloaded;
    ASSERT_TRUE(reloaded.Load("gs.cfg"));
    EXPECT_EQ(config.GetEntries(), reloaded.GetEntries());
    // The checksum comes from the entries alone, so the reloaded copy matches.
    EXPECT_EQ(config.GetChecksum(), reloaded.GetChecksum());
}

TEST_F(ConfigFileTest, FailedSaveKeepsTheOldFile)
{
    ConfigFile config;
    config.Set("score", "10");
    ReportCapture capture;
    // In a folder that does not exist the save is refused. The report names the full path under
    // the root and the system's cause, and ConfigFile adds its own line.
    EXPECT_FALSE(config.Save("no/such/folder/gs.cfg"));
    EXPECT_EQ((std::vector<std::string>{"no/such/folder/gs.cfg, Line 0: ",
                                        "Couldn't save " + m_dir.Path() +
                                            "no/such/folder/gs.cfg (No such file or directory); the old file is kept.",
                                        "no/such/folder/gs.cfg, Line 0: ", "Couldn't open config file for writing."}),
              capture.Lines());

    // A folder where the file would go is no plain file: refused before
    // anything is written.
    capture.Clear();
    // A folder stands where the file would go.
    std::filesystem::create_directories(m_dir.Path() + "gs.cfg");
    EXPECT_FALSE(config.Save("gs.cfg"));
    EXPECT_EQ((std::vector<std::string>{
                  "gs.cfg, Line 0: ",
                  "Couldn't save " + m_dir.Path() + "gs.cfg (not a plain file); the old file is kept.",
                  "gs.cfg, Line 0: ",
                  "Couldn't open config file for writing.",
              }),
              capture.Lines());
    EXPECT_TRUE(std::filesystem::is_directory(m_dir.Path() + "gs.cfg"));
    // The folder is the only entry, so no temporary file was left beside it.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(m_dir.Path()), {}));
}

TEST_F(ConfigFileTest, ChecksumDependsOnTheEntriesAloneAndIsPinned)
{
    ConfigFile config;
    // Even with no entries the value is fixed and not zero.
    EXPECT_EQ(-2128831035, config.GetChecksum());
    config.Set("score", "120");
    config.Set("real_level", "3");
    // The value is stored in saved games: it must never change between runs,
    // builds or machines.
    EXPECT_EQ(1037081766, config.GetChecksum());

    ConfigFile other;
    other.Set("real_level", "3");
    other.Set("score", "120");
    // The order of the Set calls does not change the checksum.
    EXPECT_EQ(config.GetChecksum(), other.GetChecksum());
    other.Set("score", "121");
    EXPECT_NE(config.GetChecksum(), other.GetChecksum());

    ConfigFile split1;
    split1.Set("ab", "c");
    ConfigFile split2;
    split2.Set("a", "bc");
    // "ab" with "c" and "a" with "bc" differ, so where the key ends counts, not just the joined
    // text.
    EXPECT_EQ(896568933, split1.GetChecksum());
    EXPECT_EQ(-1322924647, split2.GetChecksum());
}

TEST_F(ConfigFileTest, ReadsPlainFilesEvenWithTheArchiveOpen)
{
    // An eight-byte archive file that OpenGlueFile accepts.
    m_dir.Write("data.glue", std::string("\0\0\0\0\x08\0\0\0", 8));
    ASSERT_TRUE(FileImplGlue::OpenGlueFile("data.glue", 0));
    m_dir.Write("game.cfg", std::string(HEADER) + "glue y\n");
    ConfigFile config;
    // Load asks for a plain file itself, so an open archive does not hide game.cfg.
    ASSERT_TRUE(config.Load("game.cfg"));
    EXPECT_EQ("y", config.GetValue("glue"));
}

// Load tells a file that is not there from one that is there but cannot be
// opened, and both from one opened but read in part.  A named pipe, a folder
// or a device is refused without waiting on it, and nothing is read from the
// pipe or written into it.
TEST_F(ConfigFileTest, LoadTellsAMissingFileFromOneThatCannotBeOpened)
{
    m_dir.Write("whole.cfg", std::string(HEADER) + "glue y\n");
    m_dir.Write("noversion.cfg", "// nothing\n");
    m_dir.Write("half.cfg", std::string(HEADER) + "lonely\n");
    m_dir.Write("locked.cfg", std::string(HEADER) + "glue y\n");
    // With no permissions the plain user below is refused the open, where root would not be.
    std::filesystem::permissions(m_dir.Path() + "locked.cfg", std::filesystem::perms::none);
    std::filesystem::create_directories(m_dir.Path() + "folder.cfg");
    // A link to itself, which the system will not follow (ELOOP).
    std::filesystem::create_symlink("loop.cfg", m_dir.Path() + "loop.cfg");
    std::filesystem::create_symlink("nowhere.cfg", m_dir.Path() + "dangling.cfg");
    NamedPipe pipe(m_dir.Path() + "pipe.cfg");
    ASSERT_TRUE(pipe.IsMade());
    struct Case
    {
        const char* name;
        ConfigFile::LoadResult result;
        std::string failure;
    };
    // A path through a file or a dangling link counts as missing. A file that opens but lacks its
    // version, or breaks off at an entry with no value, counts as read in part.
    const std::vector<Case> cases = {
        {"whole.cfg", ConfigFile::LOADED, ""},
        {"missing.cfg", ConfigFile::MISSING, ""},
        {"nofolder/missing.cfg", ConfigFile::MISSING, ""},
        {"whole.cfg/missing.cfg", ConfigFile::MISSING, ""},
        {"dangling.cfg", ConfigFile::MISSING, ""},
        {"noversion.cfg", ConfigFile::READ_IN_PART, ""},
        {"half.cfg", ConfigFile::READ_IN_PART, ""},
        {"locked.cfg", ConfigFile::NOT_OPENED, std::strerror(EACCES)},
        {"folder.cfg", ConfigFile::NOT_OPENED, "not a plain file"},
        {"pipe.cfg", ConfigFile::NOT_OPENED, "not a plain file"},
        {"/dev/null", ConfigFile::NOT_OPENED, "not a plain file"},
        {"loop.cfg", ConfigFile::NOT_OPENED, std::strerror(ELOOP)},
    };
    // Runs as a plain user, so that the permissions set above are enforced.
    ASSERT_TRUE(RunAsPlainUser([&] {
        for (const Case& c : cases)
        {
            // An absolute name needs an empty root, or it would be looked for under the test
            // folder. The root is set back after each case.
            if (c.name[0] == '/')
            {
                File::SetRoot("", "/");
            }
            ConfigFile config;
            ReportCapture capture;
            // Load returns true only when the whole file was read, and every other result is
            // reported.
            EXPECT_EQ(config.Load(c.name), c.result == ConfigFile::LOADED) << c.name;
            EXPECT_EQ(config.GetLoadResult(), c.result) << c.name;
            EXPECT_EQ(config.GetOpenFailure(), c.failure) << c.name;
            EXPECT_EQ(capture.Lines().empty(), c.result == ConfigFile::LOADED) << c.name;
            File::SetRoot(m_dir.Path(), "/");
        }
    }));
    // Nothing was read from the pipe or written into it.
    EXPECT_TRUE(pipe.IsUntouched());
}
