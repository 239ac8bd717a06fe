/*
 * Starts the game binary in a folder on its own virtual display, with its standard output sent
 * down a close-on-exec pipe. ReadOutput polls that pipe and splits the bytes into whole lines,
 * keeping any unfinished tail in m_partial. HasEnded reaps the game without waiting and records
 * its status. EndsWithin repeats HasEnded through WaitFor, while ExitStatus blocks until the game
 * ends. m_ended keeps the game from being reaped twice.
 */
#include "support/GameProcess.h"

#include "support/ChildProcess.h"
#include "support/WaitFor.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Trevalder
{

GameProcess::GameProcess(const std::string& folder) : m_pid(-1), m_output(-1), m_ended(false), m_status(-1)
{
    int ends[2];
    // On either failure m_pid stays -1, so IsStarted is false, and m_output stays -1, so
    // ReadOutput returns false at once.
    if (!m_display.IsReady() || pipe2(ends, O_CLOEXEC) != 0)
    {
        return;
    }
    ProgramOptions options;
    options.folder = folder;
    // The GL driver's own allocations are not the game's leaks.
    options.settings = {m_display.Setting(), "ASAN_OPTIONS=detect_leaks=0"};
    options.output = ends[1];
    m_pid = StartProgram({folder + "vorn"}, options);
    // The parent's copy of the write end must close, or read would never see end-of-file after the
    // game exits.
    close(ends[1]);
    m_output = ends[0];
}

GameProcess::~GameProcess()
{
    // A zero-second look; a game still running is killed and then reaped so it leaves no zombie.
    if (m_pid > 0 && !EndsWithin(0, &m_status))
    {
        kill(m_pid, SIGKILL);
        ExitStatus();
    }
    if (m_output >= 0)
    {
        close(m_output);
    }
}

bool GameProcess::ReadOutput(int milliseconds)
{
    if (m_output < 0)
    {
        return false;
    }
    pollfd p = {m_output, POLLIN, 0};
    const int ready = poll(&p, 1, milliseconds);
    // An interrupted poll is not the end of the output, so the caller may read again.
    if (ready < 0 && errno == EINTR)
    {
        return true;
    }
    if (ready <= 0)
    {
        return ready == 0;
    }
    char buffer[512];
    const ssize_t n = read(m_output, buffer, sizeof(buffer));
    // End of output (or a read error) closes the pipe, so every later call returns false without
    // polling.
    if (n <= 0)
    {
        close(m_output);
        m_output = -1;
        return false;
    }
    m_partial.append(buffer, static_cast<size_t>(n));
    std::string::size_type end;
    // A line split across reads waits in m_partial: "ab\ncd" gives the line "ab" and keeps "cd";
    // text never followed by a newline never becomes a line.
    while ((end = m_partial.find('\n')) != std::string::npos)
    {
        m_lines.push_back(m_partial.substr(0, end));
        m_partial.erase(0, end + 1);
    }
    return true;
}

bool GameProcess::HasLine(const std::string& line) const
{
    return std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end();
}

std::string GameProcess::AllLines() const
{
    std::string all;
    for (const std::string& line : m_lines)
    {
        all += line + "\n";
    }
    return all;
}

bool GameProcess::EndsWithin(int seconds, int* pStatus)
{
    WaitFor([this] { return HasEnded(); }, seconds);
    *pStatus = m_status;
    return m_ended;
}

bool GameProcess::HasEnded()
{
    int status = 0;
    // The m_ended check keeps a pid that was already reaped from being waited on again.
    if (!m_ended && m_pid > 0 && waitpid(m_pid, &status, WNOHANG) == m_pid)
    {
        m_ended = true;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return m_ended;
}

int GameProcess::ExitStatus()
{
    // Sets m_ended so later calls and the destructor do not wait again.
    if (!m_ended && m_pid > 0)
    {
        m_status = ExitStatusOf(m_pid);
        m_ended = true;
    }
    return m_status;
}

} // namespace Trevalder
