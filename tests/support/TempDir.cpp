/*
 * Makes a uniquely named folder under TMPDIR, or under /tmp when TMPDIR is unset or empty, and
 * removes the whole tree when the object dies. Write, Read and Exists all take names relative to
 * that folder.
 */
#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Trevalder
{

TempDir::TempDir()
{
    const char* pBase = std::getenv("TMPDIR");
    std::string templ = std::string(pBase && *pBase ? pBase : "/tmp") + "/vorn-test-XXXXXX";
    // mkdtemp replaces the XXXXXX in place and creates the folder, so templ then holds the final
    // name.
    char* pMade = mkdtemp(&templ[0]);
    m_path = std::string(pMade ? pMade : templ.c_str()) + "/";
}

TempDir::~TempDir()
{
    // The error_code form keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::Write(const std::string& relativeName, const std::string& bytes) const
{
    std::string full = m_path + relativeName;
    // Parent folders are made first, so a name like "a/b/f" works in an empty folder.
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::ofstream out(full.c_str(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return full;
}

std::string TempDir::Read(const std::string& relativeName) const
{
    std::ifstream in((m_path + relativeName).c_str(), std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

bool TempDir::Exists(const std::string& relativeName) const
{
    return std::filesystem::exists(m_path + relativeName);
}

} // namespace Trevalder
