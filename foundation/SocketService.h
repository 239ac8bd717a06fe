// Start-up and shut-down of the network library.  Nothing is needed on this
// platform; the entry point still makes one first, so a platform that needs
// it has its place.
#ifndef TREVALDER_SOCKET_SERVICE_H
#define TREVALDER_SOCKET_SERVICE_H

namespace Trevalder
{

class SocketService
{
public:
    SocketService() {}
    ~SocketService() {}
};

} // namespace Trevalder

#endif
