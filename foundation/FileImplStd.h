// File back end over a plain file under the data root.
#ifndef TREVALDER_FILE_IMPL_STD_H
#define TREVALDER_FILE_IMPL_STD_H

#include "foundation/FileImpl.h"

#include <fstream>

namespace Trevalder
{

class FileImplStd : public FileImpl
{
public:
    bool OpenRead(const std::string& root, const std::string& name, bool binary) override;

    // Lines of any length are read whole; the carriage returns before the
    // line end (or before the end of the file) are dropped.
    bool GetLine(std::string* pLine) override;
    unsigned GetBinary(unsigned n, unsigned char* pBytes) override;
    void BinarySeek(unsigned position) override;

    // Always 0: the plain back end does not track its size.
    unsigned GetBinaryFileSize() override;

private:
    std::ifstream m_in;
};

} // namespace Trevalder

#endif
