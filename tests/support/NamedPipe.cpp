#include "support/NamedPipe.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Trevalder
{

NamedPipe::NamedPipe(const std::string& path)
    : m_path(path), m_made(mkfifo(path.c_str(), 0644) == 0), m_watching(m_made), m_readers(0)
{
    if (m_made)
    {
        m_watch = std::thread(&NamedPipe::Watch, this);
    }
}

NamedPipe::~NamedPipe()
{
    m_watching = false;
    if (m_watch.joinable())
    {
        m_watch.join();
    }
}

bool NamedPipe::IsStillAPipe() const
{
    struct stat st;
    return lstat(m_path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

void NamedPipe::Watch()
{
    while (m_watching)
    {
        // Opening for writing without waiting succeeds only while a reader
        // has the pipe open, or waits in its open; it then lets the reader
        // go on, to an empty file once this end is closed.
        int fd = open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
        {
            ++m_readers;
            close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace Trevalder
