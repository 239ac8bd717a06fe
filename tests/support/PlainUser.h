// Runs a piece of a test with the file permissions a player's own account
// has.  Tests run as root on some machines, and root reads and writes any
// file whatever its mode; the piece runs on a thread of its own which, when
// the process is root, gives up those powers (capabilities belong to a
// thread on Linux), so a file of mode 000 cannot be opened there.  The rest
// of the process keeps them.
//
// Some tests need files or links of another account, or device nodes,
// which only root can make: they ask RunsAsRoot first and are left out for
// an ordinary user (CI runs as root).
#ifndef TREVALDER_TEST_PLAIN_USER_H
#define TREVALDER_TEST_PLAIN_USER_H

#include <functional>
#include <sys/types.h>
#include <unistd.h>

namespace Trevalder
{

// Runs body and waits for it; false (body not run) when the powers could
// not be given up.
bool RunAsPlainUser(const std::function<void()>& body);

// An account other than the player's (the usual "nobody"): the owner of the
// files and links a test makes as another's.
const uid_t ANOTHER_ACCOUNT = 65534;

// Whether the tests run as root, and so may make files and links of
// another account, and device nodes.
inline bool RunsAsRoot()
{
    return geteuid() == 0;
}

} // namespace Trevalder

#endif
