// Writes a whole file at once for the data-set tools: the one place where
// their encoded pictures, meshes and sounds go to disk.
#ifndef TREVALDER_TOOLS_WRITE_BYTES_H
#define TREVALDER_TOOLS_WRITE_BYTES_H

#include <cstddef>
#include <string>
#include <vector>

namespace Trevalder
{

// Creates (or replaces) the file at path holding the bytes; false, with a
// line on standard error, when it cannot be created or written whole.
bool WriteBytes(const std::string& path, const void* pBytes, std::size_t size);

inline bool WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    return WriteBytes(path, bytes.data(), bytes.size());
}

inline bool WriteBytes(const std::string& path, const std::string& bytes)
{
    return WriteBytes(path, bytes.data(), bytes.size());
}

} // namespace Trevalder

#endif
