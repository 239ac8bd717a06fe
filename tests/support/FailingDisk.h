// A disk that fails under one file: while it is alive, the game's reads of
// that file (through the plain reader, foundation/FileImplStd.h) give its
// first bytes, as many as allowed, and then fail with EIO, as a failing
// disk or a network folder gone does.  Every other file reads as usual.
#ifndef TREVALDER_TEST_FAILING_DISK_H
#define TREVALDER_TEST_FAILING_DISK_H

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace Trevalder
{

class FailingDisk
{
public:
    // The file at path (which must be there) reads its first readable bytes.
    FailingDisk(const std::string& path, off_t readable);
    ~FailingDisk();

    // How many reads of the file have failed, so that a test knows its
    // reader met the failure.
    static int Failures() { return s_failures; }

private:
    FailingDisk(const FailingDisk&);
    FailingDisk& operator=(const FailingDisk&);

    static ssize_t Read(int fd, void* pBytes, std::size_t n);

    static dev_t s_device;
    static ino_t s_inode;
    static off_t s_readable;
    static int s_failures;
};

} // namespace Trevalder

#endif
