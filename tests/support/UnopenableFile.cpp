/*
 * Puts one of four things at a path that a reader cannot open as a plain file, records its lstat
 * straight away, and later compares against that record. The named pipe kind also hands part of
 * its check to NamedPipe.
 */
#include "support/UnopenableFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Trevalder
{

const std::vector<UnopenableFile::Kind>& UnopenableFile::Kinds()
{
    static const std::vector<Kind> kinds = {UNREADABLE, NAMED_PIPE, FOLDER, LINK_LOOP};
    return kinds;
}

UnopenableFile::UnopenableFile(Kind kind, const std::string& path, const std::string& contents)
    : m_kind(kind), m_path(path), m_contents(contents), m_made()
{
    switch (kind)
    {
    case UNREADABLE:
        // The contents go in before chmod, because an ordinary account could not write the file
        // once its mode is 000.
        std::ofstream(path, std::ios::binary) << contents;
        chmod(path.c_str(), 0);
        break;
    case NAMED_PIPE: m_pPipe.reset(new NamedPipe(path)); break;
    case FOLDER: std::filesystem::create_directory(path); break;
    // The link's target is its own file name, relative to its folder, so it resolves to itself and
    // opening it fails with ELOOP.
    case LINK_LOOP: std::filesystem::create_symlink(std::filesystem::path(path).filename(), path); break;
    }
    // lstat records the entry itself, because following the link loop would fail.
    lstat(path.c_str(), &m_made);
}

const char* UnopenableFile::What() const
{
    switch (m_kind)
    {
    case UNREADABLE: return "a file this account may not read";
    case NAMED_PIPE: return "a named pipe";
    case FOLDER: return "a folder";
    case LINK_LOOP: return "a link to itself";
    }
    // This is reached only for a value outside the enum.
    return "";
}

std::string UnopenableFile::Cause() const
{
    switch (m_kind)
    {
    case UNREADABLE: return std::strerror(EACCES);
    case LINK_LOOP: return std::strerror(ELOOP);
    default: return "not a plain file";
    }
}

::testing::AssertionResult UnopenableFile::IsUntouched() const
{
    struct stat now;
    if (lstat(m_path.c_str(), &now) != 0)
    {
        return ::testing::AssertionFailure() << m_path << " is gone";
    }
    // A different inode means the entry was replaced; a changed mode, ctime or mtime means its
    // permissions, contents or metadata were changed.
    if (now.st_ino != m_made.st_ino || now.st_mode != m_made.st_mode || now.st_ctime != m_made.st_ctime ||
        now.st_mtime != m_made.st_mtime)
    {
        return ::testing::AssertionFailure() << m_path << " was replaced or changed";
    }
    if (m_kind == UNREADABLE)
    {
        // Root reads it here; anyone else has the unchanged times to go by.
        std::ifstream in(m_path, std::ios::binary);
        std::ostringstream contents;
        contents << in.rdbuf();
        if (in && contents.str() != m_contents)
        {
            return ::testing::AssertionFailure() << m_path << " holds other contents";
        }
    }
    return m_pPipe ? m_pPipe->IsUntouched() : ::testing::AssertionSuccess();
}

} // namespace Trevalder
