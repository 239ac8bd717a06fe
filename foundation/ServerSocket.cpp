/*
 * Opens a listening TCP endpoint on top of Socket and hands out a Socket for each incoming
 * connection.
 */
#include "foundation/ServerSocket.h"

#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Trevalder
{

ServerSocket::ServerSocket(int port) : m_listening(false)
{
    // Through the short-circuit &&, listen runs only when Bind succeeded.
    m_listening = Bind(port) && listen(m_descriptor, 3) == 0;
}

int ServerSocket::GetPort() const
{
    if (!m_listening)
    {
        return 0;
    }
    sockaddr_in address;
    socklen_t size = sizeof(address);
    if (getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    {
        return 0;
    }
    return ntohs(address.sin_port);
}

Socket ServerSocket::Accept()
{
    int descriptor;
    do
    {
        // Retried when a signal interrupts the wait; any other failure returns -1 at once.
        descriptor = accept(m_descriptor, 0, 0);
    } while (descriptor < 0 && errno == EINTR);
    return Socket(descriptor);
}

} // namespace Trevalder
