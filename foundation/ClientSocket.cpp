/*
 * Connects the TCP client: it checks the port, resolves the host to its first IPv4 address, and
 * only then closes the old descriptor and connects a new one.
 */
#include "foundation/ClientSocket.h"

#include <cstdint>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Trevalder
{

bool ClientSocket::Connect(const std::string& host, int port)
{
    // A port outside 0 to 65535 would be cut short by the 16-bit cast below.
    if (port < 0 || port > 65535)
    {
        return false;
    }
    addrinfo hints;
    std::memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* pResults = 0;
    if (getaddrinfo(host.c_str(), 0, &hints, &pResults) != 0 || !pResults)
    {
        return false;
    }
    sockaddr_in address;
    std::memcpy(&address, pResults->ai_addr, sizeof(address));
    // The address is copied out before freeaddrinfo frees the list it points into.
    freeaddrinfo(pResults);
    address.sin_port = htons(static_cast<std::uint16_t>(port));

    // The old descriptor is closed only after resolution succeeds, so a bad name leaves the old
    // connection open.
    Close();
    m_descriptor = socket(AF_INET, SOCK_STREAM, 0);
    if (m_descriptor < 0)
    {
        return false;
    }
    return connect(m_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
}

} // namespace Trevalder
