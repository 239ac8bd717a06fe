// Holds back what the program prints to std::cout while it lives, and
// keeps it: opening the archive prints a line for every item, which would
// bury the benchmarks' table (and keep the printing out of the timing).
#ifndef TREVALDER_BENCH_QUIET_STDOUT_H
#define TREVALDER_BENCH_QUIET_STDOUT_H

#include <iostream>
#include <sstream>
#include <string>

namespace Trevalder
{

class QuietStdout
{
public:
    QuietStdout() : m_pOld(std::cout.rdbuf(m_sink.rdbuf())) {}
    ~QuietStdout() { std::cout.rdbuf(m_pOld); }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

    // What was held back so far.
    std::string Text() const { return m_sink.str(); }

private:
    std::ostringstream m_sink;
    std::streambuf* m_pOld;
};

} // namespace Trevalder

#endif
