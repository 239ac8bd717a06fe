/*
 * Runs the packer as a child process on folders written into the test's folder, then reads the
 * archive back with GlueFile and FileImplGlue. The tests check that .cfg files are left out and
 * names are lowercased, and that no stray file is left beside the archive. They also check the
 * exit codes: 1 for clashing names or a missing folder, with the old archive kept byte for byte,
 * and 2 for a wrong argument count. The last test compares the built archive with the source data
 * folder.
 */
#include "foundation/File.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFile.h"
#include "foundation/GlueFileMem.h"
#include "foundation/StringUtils.h"
#include "support/ChildProcess.h"
#include "support/FileRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Trevalder;

namespace
{
class GlueToolTest : public FileRootTest
{
protected:
    // Runs the packer with the given arguments (no shell involved); its exit
    // status.
    int RunTool(const std::vector<std::string>& args)
    {
        // The tool's path comes first, then the arguments, each passed whole, so paths with spaces
        // stay single arguments.
        std::vector<std::string> command = {VORN_GLUE_TOOL};
        command.insert(command.end(), args.begin(), args.end());
        return RunProgram(command);
    }

    std::vector<std::string> Items(const std::string& archiveName)
    {
        GlueFile archive;
        std::vector<std::string> names;
        // If the archive cannot be opened the list stays empty, and the comparison with the
        // expected names fails.
        if (archive.OpenGlueFile(archiveName, true))
        {
            archive.Dir(&names);
        }
        return names;
    }
};

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}
} // namespace

TEST_F(GlueToolTest, PacksAFolderLeavingOutConfigurationFiles)
{
    m_dir.Write("in/Menus/Main.txt", "menu\n");
    m_dir.Write("in/a.txt", "0123456789");
    m_dir.Write("in/game.cfg", "11\nglue y\n");
    m_dir.Write("in/GS.cfg", "11\nscore 1\n");
    m_dir.Write("in/sub/keymap.cfg", "11\n1 a\n");
    ASSERT_EQ(0, RunTool({m_dir.Path() + "in", m_dir.Path() + "data.glue"}));
    // Names come back lowercased with forward slashes: "Menus/Main.txt" becomes "menus/main.txt".
    // All three .cfg files are missing, including the one in a subfolder.
    EXPECT_EQ((std::vector<std::string>{"a.txt", "menus/main.txt"}), Items("data.glue"));
    // Only regular files directly in the folder are listed, so "in" is skipped. data.glue must be
    // the only one, with no temporary file left beside it.
    EXPECT_EQ(std::vector<std::string>{"data.glue"}, [this] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
        {
            if (entry.is_regular_file())
            {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }());

    ASSERT_TRUE(FileImplGlue::OpenGlueFile("data.glue", new GlueFileMem));
    File f(false);
    // The mixed-case name still finds "menus/main.txt", so lookup ignores case.
    ASSERT_TRUE(f.OpenRead("MENUS/main.txt"));
    std::string line;
    ASSERT_TRUE(f.GetDataLine(&line));
    EXPECT_EQ("menu", line);
}

TEST_F(GlueToolTest, RefusesNamesThatDifferOnlyInCaseAndKeepsTheOldArchive)
{
    m_dir.Write("good/a.txt", "a");
    ASSERT_EQ(0, RunTool({m_dir.Path() + "good", m_dir.Path() + "data.glue"}));
    std::string before = m_dir.Read("data.glue");

    m_dir.Write("bad/Tex.bmp", "1");
    m_dir.Write("bad/tex.BMP", "2");
    // "Tex.bmp" and "tex.BMP" clash once lowercased. The run fails with 1 and the earlier archive
    // must be unchanged.
    EXPECT_EQ(1, RunTool({m_dir.Path() + "bad", m_dir.Path() + "data.glue"}));
    EXPECT_EQ(before, m_dir.Read("data.glue"));

    EXPECT_EQ(1, RunTool({m_dir.Path() + "missing", m_dir.Path() + "data.glue"}));
    EXPECT_EQ(before, m_dir.Read("data.glue"));
    // A wrong argument count gives 2, kept apart from the 1 of a failed pack.
    EXPECT_EQ(2, RunTool({"only-one-argument"}));
}

// The build packs data/ into data.glue beside the game: every data file is in
// it, byte for byte, and the configuration files are not.
TEST_F(GlueToolTest, TheBuiltArchiveHoldsTheDataFolder)
{
    File::SetRoot(VORN_BUILD_DIR, "/");
    ASSERT_TRUE(FileImplGlue::OpenGlueFile("data.glue", new GlueFileMem));
    std::vector<std::string> names;
    FileImplGlue::GetGlueFile()->Dir(&names);

    const std::string dataDir = std::string(VORN_SOURCE_DIR) + "/data/";
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir))
    {
        if (!entry.is_regular_file())
        {
            continue;
        }
        std::string name = std::filesystem::relative(entry.path(), dataDir).generic_string();
        bool isConfig = entry.path().extension() == ".cfg";
        // The archive holds lowercased names, so the relative path is lowered before the search.
        // The next check demands exactly one of being a config file and being packed.
        bool packed = std::find(names.begin(), names.end(), ToLower(name)) != names.end();
        EXPECT_NE(isConfig, packed) << name;
        if (isConfig)
        {
            continue;
        }
        std::string expected = ReadWhole(entry.path().string());
        File f(false);
        ASSERT_TRUE(f.OpenRead(name, File::BINARY)) << name;
        // One byte more than the source file lets an entry with extra bytes read past the expected
        // length and fail the comparison.
        std::string bytes(expected.size() + 1, '\0');
        unsigned got = f.GetBinary(static_cast<unsigned>(bytes.size()),
                                   reinterpret_cast<unsigned char*>(&bytes[0]));
        EXPECT_EQ(expected, bytes.substr(0, got)) << name;
        ++checked;
    }
    EXPECT_GE(checked, 1);

    File readme;
    ASSERT_TRUE(readme.OpenRead("readme.txt"));
    EXPECT_EQ(1, readme.GetVersion());
}
