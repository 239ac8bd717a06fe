#include "foundation/FileImplStd.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Trevalder
{

FileImplStd::FileImplStd() : m_in(nullptr)
{
    // With no file open every read fails at once.
    m_in.setstate(std::ios::badbit);
}

bool FileImplStd::OpenRead(const std::string& root, const std::string& name, bool binary)
{
    m_openFailure.clear();
    // Opened without waiting: a named pipe would otherwise hold the open
    // until a writer came.  Only a plain file is read.
    int fd = open((root + name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
    {
        if (errno != ENOENT && errno != ENOTDIR)
        {
            m_openFailure = std::strerror(errno);
        }
        return false;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        m_openFailure = "not a plain file";
        close(fd);
        return false;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::ios::openmode mode = std::ios::in;
    if (binary)
    {
        mode |= std::ios::binary;
    }
    m_pBuffer.reset(new __gnu_cxx::stdio_filebuf<char>(fd, mode));
    m_in.rdbuf(m_pBuffer.get());
    m_in.clear();
    return true;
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
