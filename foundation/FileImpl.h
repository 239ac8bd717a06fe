// The back end behind File: where the bytes of a data file come from.  File
// picks one when it is constructed, a plain file (FileImplStd) or an item of
// the open archive (FileImplGlue); loaders never see which.
#ifndef TREVALDER_FILE_IMPL_H
#define TREVALDER_FILE_IMPL_H

#include "foundation/SharedPtr.h"

#include <string>

namespace Trevalder
{

class FileImpl : public Shareable
{
public:
    ~FileImpl() override {}

    // Opens root + name (the archive back end uses the name alone).
    virtual bool OpenRead(const std::string& root, const std::string& name, bool binary) = 0;

    // After a failed OpenRead: why something that is there by that name could
    // not be opened; empty when nothing is there (the archive's only failure).
    virtual std::string GetOpenFailure() const { return std::string(); }

    // Why the reading ended before the end of the file: the system's cause
    // of a read that failed; empty while none has (the archive back end
    // reads an item it holds, and never fails so).
    virtual std::string GetReadFailure() const { return std::string(); }

    // Replaces *pLine with the next physical line, without its line end;
    // false when no line is left, or a read failed.
    virtual bool GetLine(std::string* pLine) = 0;

    // Reads up to n raw bytes into pBytes; the number read (0 at the end).
    virtual unsigned GetBinary(unsigned n, unsigned char* pBytes) = 0;

    // Moves to an absolute byte position within the file.
    virtual void BinarySeek(unsigned position) = 0;

    // The file's size in bytes; 0 when the back end does not know it.
    virtual unsigned GetBinaryFileSize() = 0;
};

} // namespace Trevalder

#endif
