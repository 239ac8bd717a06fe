// The typed stream over a blocking TCP connection.  Every call blocks until
// its bytes have moved, the peer has closed the connection, or an error
// occurs; anything short of the requested count is a failure to the typed
// operations.  Sending never raises SIGPIPE: a closed peer is an error result.
//
// A Socket does not close its descriptor when destroyed (copies share it);
// Close() does.  One thread uses a socket at a time.
#ifndef TREVALDER_SOCKET_H
#define TREVALDER_SOCKET_H

#include "foundation/SerialInterface.h"

namespace Trevalder
{

class Socket : public SerialInterface
{
public:
    // The longest string GetString accepts; message names are far shorter.
    static const int MAX_STRING_LENGTH = 4096;

    // Opens a new TCP stream socket (descriptor -1 if that fails).
    Socket();
    // Wraps an existing descriptor.
    explicit Socket(int descriptor);
    // A second object on the same descriptor.
    Socket(const Socket& other);
    Socket& operator=(const Socket& other);
    ~Socket() override;

    // Closes the descriptor; the socket is unusable afterwards.
    void Close();

    // Binds to the port on every local address; false when binding fails.
    bool Bind(int port);

    // Reads exactly n bytes unless the peer closes first: the count read
    // (n, or less when the peer closed), or -1 on a read error.
    int ReadData(char* pBuffer, int n);
    // Sends exactly n bytes: n, or -1 on a send error (a closed peer too).
    int WriteData(const char* pData, int n);

    bool GetInteger(int* pValue) override;
    bool WriteInteger(int value) override;
    bool GetFloat(float* pValue) override;
    bool WriteFloat(float value) override;
    // Fails on a length of 0, a negative one or one above
    // MAX_STRING_LENGTH; the text ends at the first zero byte, if any.
    bool GetString(std::string* pValue) override;
    // An empty string sends the length 0 alone.
    bool WriteString(const std::string& value) override;

    // One byte each way.
    virtual bool WriteChar(char c);
    virtual bool GetChar(char* pC);

    int GetDescriptor() const { return m_descriptor; }

protected:
    int m_descriptor;
};

} // namespace Trevalder

#endif
