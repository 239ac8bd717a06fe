/*
 * Finds the folder of the running executable through the process's own link to it.
 */
#include "platform/Root.h"

#include "foundation/StringUtils.h"

#include <climits>
#include <unistd.h>

namespace Trevalder
{

std::string GetRoot()
{
    char path[PATH_MAX];
    // One byte is kept free for the terminator written below.
    ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0)
    {
        return "";
    }
    path[n] = 0;
    return GetFilePath(path);
}

} // namespace Trevalder
