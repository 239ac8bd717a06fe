// Waiting for something another thread, a process or the sound device makes
// true.  The wait ends as soon as it is true; its bound is far above what
// the slowest machine busy with other work takes, so reaching it means the
// thing never came, and a slow machine makes a test slow, never failed.
#ifndef TREVALDER_TEST_WAIT_FOR_H
#define TREVALDER_TEST_WAIT_FOR_H

#include <chrono>
#include <thread>

namespace Trevalder
{

const int WAIT_LIMIT_SECONDS = 300;

// Looks at the condition every few milliseconds until it holds or the bound
// (in seconds; 0 looks once) is reached; whether it holds.
template <class Condition>
bool WaitFor(Condition done, int seconds = WAIT_LIMIT_SECONDS)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done() && std::chrono::steady_clock::now() < limit)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

} // namespace Trevalder

#endif
