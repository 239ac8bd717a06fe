// Runs the built game as a newcomer would: copied into an empty folder,
// which is then its data root.
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

using namespace Trevalder;

namespace
{
struct GameRun
{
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
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
        {
            GTEST_SKIP() << "no display";
        }
        std::filesystem::copy_file(VORN_BUILD_DIR "/vorn", m_dir.Path() + "vorn");
    }

    GameRun Start()
    {
        // The GL driver's own allocations are not the game's leaks.
        std::string command = "cd '" + m_dir.Path() + "' && ASAN_OPTIONS=detect_leaks=0 ./vorn 2>/dev/null";
        GameRun run;
        FILE* pOut = popen(command.c_str(), "r");
        char line[1024];
        while (pOut && std::fgets(line, sizeof(line), pOut))
        {
            std::string text(line);
            if (!text.empty() && text.back() == '\n')
            {
                text.pop_back();
            }
            run.lines.push_back(text);
        }
        int status = pOut ? pclose(pOut) : -1;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    TempDir m_dir;
};

TEST_F(VornStartTest, WithoutTheArchiveItStopsBeforeAnyWindow)
{
    GameRun run = Start();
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
    EXPECT_TRUE(run.Has("Glue file is disabled."));
    EXPECT_TRUE(run.Has("Couldn't load font."));
    EXPECT_FALSE(run.Has("Failed to load config file."));
    EXPECT_LT(run.IndexOf("Glue file is disabled."), run.IndexOf("Couldn't load font."));
    EXPECT_EQ(run.status, 255);
}

} // namespace
