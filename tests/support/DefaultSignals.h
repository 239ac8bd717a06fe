// SIGINT and SIGTERM at their default dispositions for one scope, whatever
// the program was started with (a shell starting it in the background sets
// SIGINT to be ignored), and put back as they were found afterwards.  A
// library that installs handlers of its own only over default dispositions
// would do so within the scope: the tests that the sound kit and the joystick
// leave the program's signals alone look for that.
#ifndef TREVALDER_TEST_DEFAULT_SIGNALS_H
#define TREVALDER_TEST_DEFAULT_SIGNALS_H

#include <csignal>

namespace Trevalder
{

class DefaultSignals
{
public:
    DefaultSignals()
    {
        for (int i = 0; i < COUNT; ++i)
        {
            struct sigaction defaultAction = {};
            defaultAction.sa_handler = SIG_DFL;
            sigemptyset(&defaultAction.sa_mask);
            m_found[i] = sigaction(SIGNALS[i], &defaultAction, &m_was[i]) == 0;
        }
    }
    ~DefaultSignals()
    {
        for (int i = 0; i < COUNT; ++i)
        {
            if (m_found[i])
            {
                sigaction(SIGNALS[i], &m_was[i], 0);
            }
        }
    }

    // Whether every one of them is still at its default disposition.
    bool AllStillDefault() const
    {
        for (int signal : SIGNALS)
        {
            struct sigaction action;
            if (sigaction(signal, 0, &action) != 0 || (action.sa_flags & SA_SIGINFO) || action.sa_handler != SIG_DFL)
            {
                return false;
            }
        }
        return true;
    }

private:
    DefaultSignals(const DefaultSignals&);
    DefaultSignals& operator=(const DefaultSignals&);

    static constexpr int COUNT = 2;
    static constexpr int SIGNALS[COUNT] = {SIGINT, SIGTERM};
    struct sigaction m_was[COUNT];
    bool m_found[COUNT];
};

} // namespace Trevalder

#endif
