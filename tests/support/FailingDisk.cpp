/*
 * Routes the plain reader's reads through Read, which knows the chosen file by device and inode
 * rather than by path, so every descriptor open on it is caught; a later disk overwrites the
 * shared settings.
 */
#include "support/FailingDisk.h"

#include "foundation/FileImplStd.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace Trevalder
{

dev_t FailingDisk::s_device = 0;
ino_t FailingDisk::s_inode = 0;
off_t FailingDisk::s_readable = 0;
int FailingDisk::s_failures = 0;

FailingDisk::FailingDisk(const std::string& path, off_t readable)
{
    struct stat st = {};
    stat(path.c_str(), &st);
    s_device = st.st_dev;
    s_inode = st.st_ino;
    s_readable = readable;
    s_failures = 0;
    FileImplStd::s_pRead = Read;
}

FailingDisk::~FailingDisk()
{
    FileImplStd::s_pRead = 0;
}

ssize_t FailingDisk::Read(int fd, void* pBytes, std::size_t n)
{
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_dev != s_device || st.st_ino != s_inode)
    {
        return read(fd, pBytes, n);
    }
    const off_t at = lseek(fd, 0, SEEK_CUR);
    if (at < 0 || at >= s_readable)
    {
        ++s_failures;
        errno = EIO;
        return -1;
    }
    // With 10 bytes readable and the offset at 6, a request for 100 gets at most 4; at offset 10
    // or beyond, the read fails instead.
    return read(fd, pBytes, std::min<std::size_t>(n, static_cast<std::size_t>(s_readable - at)));
}

} // namespace Trevalder
