// The client end of a TCP connection: Connect() resolves the server's name
// and connects a fresh descriptor to it.
#ifndef TREVALDER_CLIENT_SOCKET_H
#define TREVALDER_CLIENT_SOCKET_H

#include "foundation/Socket.h"

#include <string>

namespace Trevalder
{

class ClientSocket : public Socket
{
public:
    ClientSocket() {}

    // Resolves host (an IPv4 name or address) and connects to port on its
    // first address.  The descriptor this replaces is closed.  False when the
    // name does not resolve, no socket can be made or the connection fails.
    bool Connect(const std::string& host, int port);
};

} // namespace Trevalder

#endif
