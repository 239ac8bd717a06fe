#include "support/VirtualDisplay.h"

#include "support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Trevalder
{

VirtualDisplay::VirtualDisplay() : m_server(-1)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
    {
        return;
    }
    ProgramOptions options;
    options.passed = ends[1];
    options.quiet = true;
    // -noreset: the server stays as it is when its last client leaves, so a
    // client coming just then is not refused.
    m_server = StartProgram({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"},
                            options);
    close(ends[1]);
    // The number comes once the server takes clients; the end of the pipe
    // comes instead when it could not start.
    std::string number;
    char c = 0;
    ssize_t n = 0;
    while (m_server > 0 && (n = read(ends[0], &c, 1)) != 0 && c != '\n')
    {
        if (n > 0)
        {
            number += c;
        }
        else if (errno != EINTR)
        {
            break;
        }
    }
    close(ends[0]);
    if (c == '\n' && !number.empty())
    {
        m_name = ":" + number;
    }
}

VirtualDisplay::~VirtualDisplay()
{
    if (m_server > 0)
    {
        kill(m_server, SIGTERM);
        waitpid(m_server, 0, 0);
    }
}

} // namespace Trevalder
