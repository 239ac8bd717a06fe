// Runs the built game as a newcomer would: copied into an empty folder,
// which is then its data root, on a display of the test's own.
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace Trevalder;

namespace
{
struct GameRun
{
    bool started = false;
    int status = -1;
    std::vector<std::string> lines;
    bool Has(const std::string& line) const
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    size_t IndexOf(const std::string& line) const
    {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    }
};

class VornStartTest : public ::testing::Test
{
protected:
    void SetUp() override { std::filesystem::copy_file(VORN_BUILD_DIR "/vorn", m_dir.Path() + "vorn"); }

    // Runs the game to its end, which it comes to by itself here.
    GameRun Start()
    {
        GameProcess game(m_dir.Path());
        GameRun run;
        run.started = game.IsStarted();
        while (game.ReadOutput(-1))
        {
        }
        run.status = game.ExitStatus();
        run.lines = game.Lines();
        return run;
    }

    TempDir m_dir;
};

TEST_F(VornStartTest, WithoutTheArchiveItStopsBeforeAnyWindow)
{
    GameRun run = Start();
    ASSERT_TRUE(run.started);
    std::string root = m_dir.Path().substr(0, m_dir.Path().size() - 1);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines[0], "Root is " + root);
    EXPECT_TRUE(run.Has("Glue file is enabled."));
    EXPECT_TRUE(run.Has("Failed to open glue file."));
    EXPECT_LT(run.IndexOf("Glue file is enabled."), run.IndexOf("Failed to open glue file."));
    EXPECT_FALSE(run.Has("Couldn't load font."));
    EXPECT_EQ(run.status, 255);
}

TEST_F(VornStartTest, WithoutFontFilesItStopsAfterOpeningTheWindow)
{
    m_dir.Write("game.cfg", "1\nglue n\n");
    GameRun run = Start();
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.Has("Glue file is disabled."));
    EXPECT_TRUE(run.Has("Couldn't load font."));
    EXPECT_FALSE(run.Has("Failed to load config file."));
    EXPECT_LT(run.IndexOf("Glue file is disabled."), run.IndexOf("Couldn't load font."));
    EXPECT_EQ(run.status, 255);
}

} // namespace
