// The listening end: binds a port on every local address and accepts
// connections from it.
#ifndef TREVALDER_SERVER_SOCKET_H
#define TREVALDER_SERVER_SOCKET_H

#include "foundation/Socket.h"

namespace Trevalder
{

class ServerSocket : public Socket
{
public:
    // Binds the port and listens (backlog 3).  Port 0 takes a free port.
    explicit ServerSocket(int port);

    // False when binding or listening failed (the port is taken, say).
    bool IsListening() const { return m_listening; }
    // The local port listened on; 0 when not listening.
    int GetPort() const;

    // Waits for a connection and returns a socket on it (descriptor -1 when
    // accepting fails).
    Socket Accept();

private:
    bool m_listening;
};

} // namespace Trevalder

#endif
