/*
 * Sends and receives typed values over TCP in the SerialInterface wire form. ReadData and
 * WriteData loop until the full count has moved. ReadWord and WriteWord carry the four-byte words
 * that integers and floats share bit for bit. A string is a length word followed by its bytes.
 * Copies share the descriptor, and only Close releases it.
 */
#include "foundation/Socket.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace Trevalder
{

// Gives the in-class constant a definition, so any use that needs its address links.
const int Socket::MAX_STRING_LENGTH;

namespace
{

void PutBigEndian(std::uint32_t value, char* pOut)
{
    // Example: 258 is written as the bytes 0, 0, 1, 2, and GetBigEndian reads them back as 258.
    pOut[0] = static_cast<char>((value >> 24) & 0xff);
    pOut[1] = static_cast<char>((value >> 16) & 0xff);
    pOut[2] = static_cast<char>((value >> 8) & 0xff);
    pOut[3] = static_cast<char>(value & 0xff);
}

std::uint32_t GetBigEndian(const char* pIn)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pIn);
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

// Reinterprets the four bytes of one type as another (int or float bits).
template <class To, class From>
To SameBits(From from)
{
    static_assert(sizeof(To) == sizeof(From), "four bytes each");
    To to;
    std::memcpy(&to, &from, sizeof(to));
    return to;
}

} // namespace

// socket returns -1 on failure, and the later system calls then fail on that descriptor.
Socket::Socket() : m_descriptor(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP))
{
}

Socket::Socket(int descriptor) : m_descriptor(descriptor)
{
}

// Copies share the descriptor and destructors never close it, so one holder calls Close; other
// copies keep the old number afterwards.
Socket::Socket(const Socket& other) : SerialInterface(other), m_descriptor(other.m_descriptor)
{
}

Socket& Socket::operator=(const Socket& other)
{
    m_descriptor = other.m_descriptor;
    return *this;
}

Socket::~Socket()
{
}

void Socket::Close()
{
    if (m_descriptor >= 0)
    {
        close(m_descriptor);
        // Marked -1 so a second Close on this object does nothing.
        m_descriptor = -1;
    }
}

bool Socket::Bind(int port)
{
    // Out-of-range ports fail before any system call; port 0 lets the system choose one.
    if (port < 0 || port > 65535)
    {
        return false;
    }
    sockaddr_in address;
    std::memset(&address, 0, sizeof(address));
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    return bind(m_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
}

int Socket::ReadData(char* pBuffer, int n)
{
    int total = 0;
    while (total < n)
    {
        ssize_t count = read(m_descriptor, pBuffer + total, static_cast<size_t>(n - total));
        if (count > 0)
        {
            total += static_cast<int>(count);
        }
        else if (count == 0)
        {
            break; // the peer closed: no more bytes will come
        }
        else if (errno != EINTR)
        {
            return -1;
        }
    }
    // Fewer than n bytes when the peer closed early; callers compare the result with n.
    return total;
}

int Socket::WriteData(const char* pData, int n)
{
    int total = 0;
    while (total < n)
    {
        // MSG_NOSIGNAL makes a write to a closed peer fail with an error instead of raising
        // SIGPIPE.
        ssize_t count = send(m_descriptor, pData + total, static_cast<size_t>(n - total), MSG_NOSIGNAL);
        if (count > 0)
        {
            total += static_cast<int>(count);
        }
        else if (count < 0 && errno == EINTR)
        {
            continue;
        }
        else
        {
            return -1;
        }
    }
    return total;
}

namespace
{

// One four-byte value, most significant byte first.
bool ReadWord(Socket* pSocket, std::uint32_t* pWord)
{
    char bytes[4];
    if (pSocket->ReadData(bytes, 4) != 4)
    {
        return false;
    }
    *pWord = GetBigEndian(bytes);
    return true;
}

bool WriteWord(Socket* pSocket, std::uint32_t word)
{
    char bytes[4];
    PutBigEndian(word, bytes);
    return pSocket->WriteData(bytes, 4) == 4;
}

} // namespace

// The bytes ff ff ff ff read back as -1, since SameBits copies the word's bits into an int of the
// same size.
bool Socket::GetInteger(int* pValue)
{
    std::uint32_t word;
    if (!ReadWord(this, &word))
    {
        return false;
    }
    *pValue = SameBits<int>(word);
    return true;
}

bool Socket::WriteInteger(int value)
{
    return WriteWord(this, SameBits<std::uint32_t>(value));
}

bool Socket::GetFloat(float* pValue)
{
    std::uint32_t word;
    if (!ReadWord(this, &word))
    {
        return false;
    }
    *pValue = SameBits<float>(word);
    return true;
}

bool Socket::WriteFloat(float value)
{
    return WriteWord(this, SameBits<std::uint32_t>(value));
}

bool Socket::GetString(std::string* pValue)
{
    int length = 0;
    if (!GetInteger(&length))
    {
        return false;
    }
    // A length from the wire decides an allocation: only sane ones are read.
    if (length <= 0 || length > MAX_STRING_LENGTH)
    {
        // A zero or negative length also fails here, and the bytes after it stay unread.
        return false;
    }
    std::vector<char> bytes(static_cast<size_t>(length));
    if (ReadData(bytes.data(), length) != length)
    {
        return false;
    }
    // The stored string stops at the first zero byte: the bytes a, 0, b give "a".
    pValue->assign(bytes.data(), strnlen(bytes.data(), bytes.size()));
    return true;
}

bool Socket::WriteString(const std::string& value)
{
    // INT32_MAX is the largest length the four-byte integer can carry.
    if (value.size() > static_cast<size_t>(INT32_MAX))
    {
        return false; // its length has no integer form
    }
    int length = static_cast<int>(value.size());
    if (!WriteInteger(length))
    {
        return false;
    }
    // An empty string sends only its length word.
    return length == 0 || WriteData(value.data(), length) == length;
}

// A single raw byte with no length word, outside the typed wire form.
bool Socket::WriteChar(char c)
{
    return WriteData(&c, 1) == 1;
}

bool Socket::GetChar(char* pC)
{
    char c;
    if (ReadData(&c, 1) != 1)
    {
        return false;
    }
    *pC = c;
    return true;
}

} // namespace Trevalder
