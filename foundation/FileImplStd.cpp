#include "foundation/FileImplStd.h"

#include "foundation/ProcessState.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>

namespace Trevalder
{

ssize_t (*FileImplStd::s_pRead)(int fd, void* pBytes, std::size_t n) = 0;
const bool s_startValueRegistered = RegisterStartValue(&FileImplStd::s_pRead);

// A stream buffer of the file's bytes that keeps the cause of a read that
// failed: the standard file buffers end the input there as at the end of
// the file, and the cause is lost.  Once a read has failed, the input stays
// ended.
class FileImplStd::Buffer : public std::streambuf
{
public:
    explicit Buffer(int fd) : m_fd(fd), m_error(0) {}
    ~Buffer() override { close(m_fd); }

    // 0 unless a read failed; then its errno.
    int GetError() const { return m_error; }

protected:
    int_type underflow() override
    {
        if (gptr() < egptr())
        {
            return traits_type::to_int_type(*gptr());
        }
        if (m_error != 0)
        {
            return traits_type::eof();
        }
        ssize_t n;
        do
        {
            n = s_pRead ? s_pRead(m_fd, m_bytes, sizeof(m_bytes)) : read(m_fd, m_bytes, sizeof(m_bytes));
        } while (n < 0 && errno == EINTR);
        if (n < 0)
        {
            m_error = errno;
        }
        if (n <= 0)
        {
            return traits_type::eof();
        }
        setg(m_bytes, m_bytes, m_bytes + n);
        return traits_type::to_int_type(*gptr());
    }

    pos_type seekoff(off_type offset, std::ios::seekdir from, std::ios::openmode) override
    {
        // The bytes held but not handed out yet lie before the descriptor's
        // position.
        if (from == std::ios::cur)
        {
            offset -= egptr() - gptr();
        }
        const int whence = from == std::ios::beg ? SEEK_SET : from == std::ios::cur ? SEEK_CUR : SEEK_END;
        const off_t at = lseek(m_fd, static_cast<off_t>(offset), whence);
        if (at < 0)
        {
            return pos_type(off_type(-1));
        }
        setg(m_bytes, m_bytes, m_bytes);
        return pos_type(static_cast<off_type>(at));
    }

    pos_type seekpos(pos_type position, std::ios::openmode which) override
    {
        return seekoff(off_type(position), std::ios::beg, which);
    }

private:
    int m_fd;
    int m_error;
    char m_bytes[BUFSIZ];
};

FileImplStd::FileImplStd() : m_in(nullptr)
{
    // With no file open every read fails at once.
    m_in.setstate(std::ios::badbit);
}

FileImplStd::~FileImplStd()
{
}

std::string FileImplStd::GetReadFailure() const
{
    return m_pBuffer && m_pBuffer->GetError() != 0 ? std::strerror(m_pBuffer->GetError()) : std::string();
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
    // Binary and text mode read the same bytes on this system.
    m_pBuffer.reset(new Buffer(fd));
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
    // getline fails only when it extracted nothing: the end of the file, or
    // a read that failed.  A line that a failed read cut short is no line.
    if (!std::getline(m_in, *pLine) || m_pBuffer->GetError() != 0)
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
