// A named pipe (FIFO) made at a path for one test, to stand where a file is
// expected, and a watch on it: should anything open it for reading, which
// would wait for a writer that never comes, the watch opens it for writing
// at once and closes it again, so the reader gets an empty file instead of
// waiting for ever, and the test learns that it was opened.
#ifndef TREVALDER_TEST_NAMED_PIPE_H
#define TREVALDER_TEST_NAMED_PIPE_H

#include <atomic>
#include <string>
#include <thread>

namespace Trevalder
{

class NamedPipe
{
public:
    // Makes the pipe at path (nothing must be there) and starts the watch.
    explicit NamedPipe(const std::string& path);
    // Stops the watch; the pipe itself stays until its folder goes.
    ~NamedPipe();

    bool IsMade() const { return m_made; }
    // Whether anything has opened the pipe for reading so far.
    bool WasOpenedForReading() const { return m_readers > 0; }
    // Whether the path is still a named pipe.
    bool IsStillAPipe() const;

private:
    NamedPipe(const NamedPipe&);
    NamedPipe& operator=(const NamedPipe&);
    void Watch();

    std::string m_path;
    bool m_made;
    std::atomic<bool> m_watching;
    std::atomic<int> m_readers;
    std::thread m_watch;
};

} // namespace Trevalder

#endif
