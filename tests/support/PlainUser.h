// Runs a piece of a test with the file permissions a player's own account
// has.  Tests run as root on some machines, and root reads and writes any
// file whatever its mode; the piece runs on a thread of its own which, when
// the process is root, gives up those powers (capabilities belong to a
// thread on Linux), so a file of mode 000 cannot be opened there.  The rest
// of the process keeps them.
#ifndef TREVALDER_TEST_PLAIN_USER_H
#define TREVALDER_TEST_PLAIN_USER_H

#include <functional>

namespace Trevalder
{

// Runs body and waits for it; false (body not run) when the powers could
// not be given up.
bool RunAsPlainUser(const std::function<void()>& body);

} // namespace Trevalder

#endif
