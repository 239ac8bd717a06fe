#include "platform/GlDriverPin.h"

#include <dlfcn.h>

#include <fstream>
#include <string>

namespace Trevalder
{

namespace
{

bool IsDriverModule(const std::string& path)
{
    return path.find("/dri/") != std::string::npos || path.find("gallium") != std::string::npos ||
           path.find("libLLVM") != std::string::npos;
}

} // namespace

void PinGlDrivers()
{
    // The process's own map names every module it has loaded.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
    {
        std::string::size_type slash = line.find('/');
        if (slash == std::string::npos)
        {
            continue;
        }
        std::string path = line.substr(slash);
        if (IsDriverModule(path))
        {
            // RTLD_NOLOAD only finds a module already loaded; the handle it
            // returns is kept on purpose, and RTLD_NODELETE makes the module
            // outlive every dlclose.
            dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}

} // namespace Trevalder
