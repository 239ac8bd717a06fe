// While it is alive, no file of the process may grow past the given size:
// writes beyond it fail (the signal such a write raises is ignored), which is
// how the tests make a save fail part-way.  The old limit and signal handling
// come back when it goes, and the standard streams, which a refused write
// to a standard output that is a file leaves failed, are usable again.
#ifndef TREVALDER_TEST_FILE_SIZE_LIMIT_H
#define TREVALDER_TEST_FILE_SIZE_LIMIT_H

#include <csignal>
#include <cstdio>
#include <iostream>
#include <sys/resource.h>

namespace Trevalder
{

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes) : m_set(false)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &m_saved) == 0)
        {
            struct rlimit small = m_saved;
            small.rlim_cur = bytes;
            m_set = setrlimit(RLIMIT_FSIZE, &small) == 0;
        }
    }
    ~FileSizeLimit()
    {
        if (m_set)
        {
            setrlimit(RLIMIT_FSIZE, &m_saved);
        }
        std::signal(SIGXFSZ, m_oldHandler);
        std::cout.clear();
        std::cerr.clear();
        std::clearerr(stdout);
        std::clearerr(stderr);
    }
    // False when the limit could not be set (the test cannot go on).
    bool IsSet() const { return m_set; }

private:
    FileSizeLimit(const FileSizeLimit&);
    FileSizeLimit& operator=(const FileSizeLimit&);

    struct rlimit m_saved;
    void (*m_oldHandler)(int);
    bool m_set;
};

} // namespace Trevalder

#endif
