#include "support/NamedPipe.h"

#include <chrono>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Trevalder
{

namespace
{
// What the pipe holds until something reads it: no file the game reads.
const char BYTES[] = "bytes a test put in a named pipe\n";
const int BYTE_COUNT = sizeof(BYTES) - 1;
} // namespace

NamedPipe::NamedPipe(const std::string& path)
    : m_path(path), m_made(false), m_end(-1), m_readFrom(false), m_writtenInto(false), m_watching(false)
{
    if (mkfifo(path.c_str(), 0644) != 0)
    {
        return;
    }
    // Open for reading and writing, the pipe has a writer and a reader for
    // as long as the test holds it: no open of it waits.
    m_end = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    m_made = m_end >= 0 && write(m_end, BYTES, BYTE_COUNT) == BYTE_COUNT;
    if (m_made)
    {
        m_watching = true;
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
    if (m_end >= 0)
    {
        close(m_end);
    }
}

void NamedPipe::Look()
{
    int held = 0;
    if (m_end < 0 || ioctl(m_end, FIONREAD, &held) != 0)
    {
        return;
    }
    m_writtenInto = m_writtenInto || held > BYTE_COUNT;
    if (held < BYTE_COUNT)
    {
        // A reader took bytes and may be waiting for more: with no writer
        // left it meets the end instead.
        m_readFrom = true;
        close(m_end);
        m_end = -1;
    }
}

bool NamedPipe::WasReadFrom()
{
    std::lock_guard<std::mutex> hold(m_lock);
    Look();
    return m_readFrom;
}

bool NamedPipe::WasWrittenInto()
{
    std::lock_guard<std::mutex> hold(m_lock);
    Look();
    return m_writtenInto;
}

bool NamedPipe::IsStillAPipe() const
{
    struct stat st;
    return lstat(m_path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

::testing::AssertionResult NamedPipe::IsUntouched()
{
    if (!IsStillAPipe())
    {
        return ::testing::AssertionFailure() << m_path << " is no longer a named pipe";
    }
    if (WasReadFrom())
    {
        return ::testing::AssertionFailure() << m_path << " was read from";
    }
    if (WasWrittenInto())
    {
        return ::testing::AssertionFailure() << m_path << " was written into";
    }
    return ::testing::AssertionSuccess();
}

void NamedPipe::Watch()
{
    // What the pipe holds changes only when something reads or writes it,
    // and stays changed: the watch is here only to let a waiting reader go,
    // so how often it looks decides how long such a reader waits, never
    // what the test finds.
    while (m_watching)
    {
        {
            std::lock_guard<std::mutex> hold(m_lock);
            Look();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace Trevalder
