// Runs the built game with our data as a newcomer would: the executable, the
// archive and the default key map in a folder of their own.  The game opens
// the archive, loads the font, shows its banner and loads our data until the
// first file that only the world model reads, the character list, where the
// data load stops with its lines; the game then waits for the player to quit,
// so the test ends it.
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace Trevalder;

namespace
{

const char* const LAST_LINE = "Please quit and check files.";

// Starts ./vorn in the folder and collects its standard output until the
// last line of a failed data load, the end of the output or the time limit;
// then ends the game.
std::vector<std::string> RunUntilTheDataLoadStops(const std::string& folder)
{
    int fds[2];
    if (pipe(fds) != 0)
    {
        return {};
    }
    pid_t pid = fork();
    if (pid == 0)
    {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        if (chdir(folder.c_str()) != 0)
        {
            _exit(127);
        }
        // The GL driver's own allocations are not the game's leaks.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execl("./vorn", "vorn", static_cast<char*>(0));
        _exit(127);
    }
    close(fds[1]);
    std::vector<std::string> lines;
    std::string partial;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    bool done = pid < 0;
    while (!done && std::chrono::steady_clock::now() < deadline)
    {
        pollfd p = {fds[0], POLLIN, 0};
        if (poll(&p, 1, 500) <= 0)
        {
            continue;
        }
        char buffer[512];
        ssize_t n = read(fds[0], buffer, sizeof(buffer));
        if (n <= 0)
        {
            break;
        }
        partial.append(buffer, static_cast<size_t>(n));
        std::string::size_type end;
        while ((end = partial.find('\n')) != std::string::npos)
        {
            lines.push_back(partial.substr(0, end));
            partial.erase(0, end + 1);
            done = done || lines.back() == LAST_LINE;
        }
    }
    close(fds[0]);
    if (pid > 0)
    {
        // The sound layer turns a polite request to end into a quit event that
        // nothing answers here.
        kill(pid, SIGKILL);
        waitpid(pid, 0, 0);
    }
    return lines;
}

size_t IndexOf(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
}

} // namespace

TEST(VornDataLoad, OurDataLoadsUpToTheCharacterList)
{
    if (!std::getenv("DISPLAY"))
    {
        GTEST_SKIP() << "no display";
    }
    TempDir dir;
    for (const char* file : {"vorn", "data.glue", "keymap.cfg"})
    {
        std::filesystem::copy_file(std::string(VORN_BUILD_DIR) + "/" + file, dir.Path() + file);
    }
    std::vector<std::string> lines = RunUntilTheDataLoadStops(dir.Path());
    std::string all;
    for (const std::string& line : lines)
    {
        all += line + "\n";
    }
    SCOPED_TRACE(all);

    std::string root = dir.Path().substr(0, dir.Path().size() - 1);
    const std::vector<std::string> inOrder = {"Root is " + root, "Glue file is enabled.", "Opened glue file ok.",
                                              "VORN version 1.1", "Failed to load characters.",
                                              "Sorry, cannot continue due to file errors.", LAST_LINE};
    size_t previous = 0;
    for (const std::string& line : inOrder)
    {
        size_t at = IndexOf(lines, line);
        ASSERT_LT(at, lines.size()) << line;
        EXPECT_GE(at, previous) << line;
        previous = at;
    }
    EXPECT_EQ(IndexOf(lines, "Couldn't load font."), lines.size());
    // Between the banner and the character list only the character list's
    // own report: everything read before it loaded.
    size_t banner = IndexOf(lines, "Loading...");
    size_t characters = IndexOf(lines, "Failed to load characters.");
    ASSERT_LT(banner, characters);
    EXPECT_LE(characters - banner, 3u);
}
