// File back end over a plain file under the data root.
//
// Only a plain file is ever opened for reading: a name that is a folder, a
// named pipe or a device is refused without waiting on it (a named pipe
// would hold the reader until a writer came), so no read can block.
#ifndef TREVALDER_FILE_IMPL_STD_H
#define TREVALDER_FILE_IMPL_STD_H

#include "foundation/FileImpl.h"

#include <ext/stdio_filebuf.h>
#include <istream>
#include <memory>

namespace Trevalder
{

class FileImplStd : public FileImpl
{
public:
    FileImplStd();

    bool OpenRead(const std::string& root, const std::string& name, bool binary) override;
    // Empty when the open succeeded or nothing is there by that name (the
    // name, or a folder on its way, missing); otherwise why the file that is
    // there was not opened: the system's cause, or "not a plain file".
    std::string GetOpenFailure() const override { return m_openFailure; }

    // Lines of any length are read whole; the carriage returns before the
    // line end (or before the end of the file) are dropped.
    bool GetLine(std::string* pLine) override;
    unsigned GetBinary(unsigned n, unsigned char* pBytes) override;
    void BinarySeek(unsigned position) override;

    // Always 0: the plain back end does not track its size.
    unsigned GetBinaryFileSize() override;

private:
    // Owns the file's descriptor and closes it when destroyed.
    std::unique_ptr<__gnu_cxx::stdio_filebuf<char>> m_pBuffer;
    std::istream m_in;
    std::string m_openFailure;
};

} // namespace Trevalder

#endif
