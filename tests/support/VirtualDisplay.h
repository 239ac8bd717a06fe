// A virtual display (an Xvfb server) of one test's own: a game the test
// starts on it, and every window on it, belong to that test alone, however
// many other tests or test runs share the machine.  The server picks a free
// display number itself and says it once it takes clients; it ends with the
// object (or with the test program, should that end first).
#ifndef TREVALDER_TEST_VIRTUAL_DISPLAY_H
#define TREVALDER_TEST_VIRTUAL_DISPLAY_H

#include <string>
#include <sys/types.h>

namespace Trevalder
{

class VirtualDisplay
{
public:
    // Starts the server (a 1024 x 768 screen) and waits until it is ready.
    VirtualDisplay();
    ~VirtualDisplay();

    // Whether the server runs and takes clients.
    bool IsReady() const { return !m_name.empty(); }
    // Its name, as DISPLAY takes it (":N"); empty when it did not start.
    const std::string& Name() const { return m_name; }
    // "DISPLAY=" and its name, for a program started on it.
    std::string Setting() const { return "DISPLAY=" + m_name; }

private:
    VirtualDisplay(const VirtualDisplay&);
    VirtualDisplay& operator=(const VirtualDisplay&);

    pid_t m_server;
    std::string m_name;
};

} // namespace Trevalder

#endif
