// The built game run as a newcomer runs it: "./vorn" started in a folder
// that holds it (and whatever data the test put there), in a process of its
// own, on a virtual display of its own, so that the test talks to this game
// alone.  Its standard output is collected line by line; its standard error
// is left to the test's.
#ifndef TREVALDER_TEST_GAME_PROCESS_H
#define TREVALDER_TEST_GAME_PROCESS_H

#include "support/VirtualDisplay.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace Trevalder
{

class GameProcess
{
public:
    // Starts the display, then the game in folder (a path ending in "/").
    explicit GameProcess(const std::string& folder);
    // Kills the game if it still runs, then ends the display.
    ~GameProcess();

    // Whether the display and the game were started.
    bool IsStarted() const { return m_pid > 0; }
    const VirtualDisplay& GetDisplay() const { return m_display; }

    // Collects what the game writes, waiting up to milliseconds (-1: as long
    // as it takes) for something to come; false once its output has ended.
    bool ReadOutput(int milliseconds);
    // The whole lines written so far.
    const std::vector<std::string>& Lines() const { return m_lines; }
    bool HasLine(const std::string& line) const;
    // The lines as one text, for a failure's trace.
    std::string AllLines() const;

    // Waits up to seconds for the game to end (0: only looks); true when it
    // has, with its exit status (-1 when a signal ended it).
    bool EndsWithin(int seconds, int* pStatus);
    // Waits as long as it takes; the exit status, -1 when a signal ended it.
    int ExitStatus();

private:
    GameProcess(const GameProcess&);
    GameProcess& operator=(const GameProcess&);
    // Whether the game has ended, without waiting; notes its status.
    bool HasEnded();

    VirtualDisplay m_display;
    pid_t m_pid;
    int m_output;
    std::string m_partial;
    std::vector<std::string> m_lines;
    bool m_ended;
    int m_status;
};

} // namespace Trevalder

#endif
