#include "support/PlainUser.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace Trevalder
{

namespace
{
// Drops, for the calling thread only, the powers that let root past a file's
// mode: reading, writing and searching any file, and acting as its owner.
bool DropFileOverrides()
{
    if (geteuid() != 0)
    {
        return true;
    }
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
    {
        return false;
    }
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
    {
        data[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    }
    return syscall(SYS_capset, &header, data) == 0;
}
} // namespace

bool RunAsPlainUser(const std::function<void()>& body)
{
    bool ran = false;
    std::thread plain([&] {
        if (DropFileOverrides())
        {
            body();
            ran = true;
        }
    });
    plain.join();
    return ran;
}

} // namespace Trevalder
