#include "foundation/FileImplStd.h"

namespace Trevalder
{

bool FileImplStd::OpenRead(const std::string& root, const std::string& name, bool binary)
{
    std::ios::openmode mode = std::ios::in;
    if (binary)
    {
        mode |= std::ios::binary;
    }
    m_in.open((root + name).c_str(), mode);
    return m_in.is_open();
}

bool FileImplStd::GetLine(std::string* pLine)
{
    if (m_in.eof())
    {
        return false;
    }
    // getline fails only when it extracted nothing: the end of the file.
    if (!std::getline(m_in, *pLine))
    {
        return false;
    }
    // CR LF ends a line as LF does, and so do several carriage returns before
    // the LF (a CR LF file converted once more): none stays in the line.
    const std::string::size_type last = pLine->find_last_not_of('\r');
    pLine->erase(last == std::string::npos ? 0 : last + 1);
    return true;
}

unsigned FileImplStd::GetBinary(unsigned n, unsigned char* pBytes)
{
    if (m_in.eof() || !m_in.good())
    {
        return 0;
    }
    m_in.read(reinterpret_cast<char*>(pBytes), static_cast<std::streamsize>(n));
    return static_cast<unsigned>(m_in.gcount());
}

void FileImplStd::BinarySeek(unsigned position)
{
    // Seeking back after the end was met is allowed: forget the end first.
    m_in.clear();
    m_in.seekg(static_cast<std::streamoff>(position), std::ios::beg);
}

unsigned FileImplStd::GetBinaryFileSize()
{
    return 0;
}

} // namespace Trevalder
