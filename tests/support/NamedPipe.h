// A named pipe (FIFO) made at a path for one test, to stand where a file is
// expected, holding a few bytes of the test's own.  The test keeps the pipe
// open at both ends, so nothing that opens it ever waits; a watch lets go of
// those ends as soon as anything takes bytes out of it, so a reader that
// would wait for more meets the end of the pipe instead and the test is
// never held up.  The test then asks what happened to the pipe: whether
// anything was read from it or written into it, and whether it is still a
// pipe.  A brief look at it (opened without waiting, seen to be a pipe and
// closed again) neither reads nor writes, so it passes.
#ifndef TREVALDER_TEST_NAMED_PIPE_H
#define TREVALDER_TEST_NAMED_PIPE_H

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace Trevalder
{

class NamedPipe
{
public:
    // Makes the pipe at path (nothing must be there), puts its bytes in it
    // and starts the watch.
    explicit NamedPipe(const std::string& path);
    // Stops the watch and lets go of the pipe; the pipe itself stays until
    // its folder goes.
    ~NamedPipe();

    bool IsMade() const { return m_made; }
    // Whether anything has taken bytes out of the pipe so far.
    bool WasReadFrom();
    // Whether anything has put bytes into the pipe so far.
    bool WasWrittenInto();
    // Whether the path is still a named pipe.
    bool IsStillAPipe() const;
    // Success when the path is still the pipe, nothing was read from it and
    // nothing written into it; otherwise which of these failed.
    ::testing::AssertionResult IsUntouched();

private:
    NamedPipe(const NamedPipe&);
    NamedPipe& operator=(const NamedPipe&);
    void Watch();
    // Compares what the pipe holds with its own bytes, and lets go of it once
    // something was read.  Called with m_lock held.
    void Look();

    std::string m_path;
    bool m_made;
    // The test's own open end of the pipe, -1 once let go.
    int m_end;
    bool m_readFrom;
    bool m_writtenInto;
    std::mutex m_lock;
    std::atomic<bool> m_watching;
    std::thread m_watch;
};

} // namespace Trevalder

#endif
