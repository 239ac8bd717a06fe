/*
 * Writes a whole buffer to a file in one binary fwrite.
 */
#include "WriteBytes.h"

#include <cstdio>

namespace Trevalder
{

bool WriteBytes(const std::string& path, const void* pBytes, std::size_t size)
{
    std::FILE* pFile = std::fopen(path.c_str(), "wb");
    bool ok = pFile && std::fwrite(pBytes, 1, size, pFile) == size;
    // A failed fclose also counts as failure, since buffered data is flushed there.
    if (pFile && std::fclose(pFile) != 0)
    {
        ok = false;
    }
    if (!ok)
    {
        std::fprintf(stderr, "Cannot write %s\n", path.c_str());
    }
    return ok;
}

} // namespace Trevalder
