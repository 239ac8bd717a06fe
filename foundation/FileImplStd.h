// File back end over a plain file under the data root.
//
// Only a plain file is ever read: a name that is a folder, a named pipe or a
// device is opened without waiting, seen to be what it is and closed again
// at once, never read (a named pipe would hold a reader until a writer
// came), so no read can block.  The name is opened before it is looked at,
// so what is looked at is what would be read.
//
// A read that fails (a failing disk, a network folder gone) ends the
// reading as the end of the file does, but is told apart from it:
// GetReadFailure names the system's cause, and the line it cut short is
// never handed out.
#ifndef TREVALDER_FILE_IMPL_STD_H
#define TREVALDER_FILE_IMPL_STD_H

#include "foundation/FileImpl.h"

#include <cstddef>
#include <istream>
#include <memory>
#include <sys/types.h>

namespace Trevalder
{

class FileImplStd : public FileImpl
{
public:
    // Called, when set, in place of the system's read for every read of a
    // plain file, with read's arguments and result.  Unset in the game;
    // tests make reads fail there as a failing disk does.
    static ssize_t (*s_pRead)(int fd, void* pBytes, std::size_t n);

    FileImplStd();
    ~FileImplStd() override;

    bool OpenRead(const std::string& root, const std::string& name, bool binary) override;
    // Empty when the open succeeded or nothing is there by that name (the
    // name, or a folder on its way, missing); otherwise why the file that is
    // there was not opened: the system's cause, or "not a plain file".
    std::string GetOpenFailure() const override { return m_openFailure; }
    // Empty unless a read failed; then the system's cause.
    std::string GetReadFailure() const override;

    // Lines of any length are read whole; the carriage returns before the
    // line end (or before the end of the file) are dropped.
    bool GetLine(std::string* pLine) override;
    unsigned GetBinary(unsigned n, unsigned char* pBytes) override;
    void BinarySeek(unsigned position) override;

    // Always 0: the plain back end does not track its size.
    unsigned GetBinaryFileSize() override;

private:
    // The file's bytes, read through s_pRead or the system's read; owns the
    // file's descriptor and closes it when destroyed.
    class Buffer;
    std::unique_ptr<Buffer> m_pBuffer;
    std::istream m_in;
    std::string m_openFailure;
};

} // namespace Trevalder

#endif
