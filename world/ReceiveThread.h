// A thread that reads messages in their network form from a socket and hands
// each to ProcessMessage.
//
// Stand-in until the network form of messages is built: the thread reads
// nothing and ends at once.
#ifndef TREVALDER_RECEIVE_THREAD_H
#define TREVALDER_RECEIVE_THREAD_H

#include "foundation/Socket.h"
#include "foundation/Thread.h"
#include "world/Message.h"

namespace Trevalder
{

class ReceiveThread : public Thread
{
public:
    void SetSocket(SharedPtr<Socket> pSocket) { m_pSocket = pSocket; }
    void Work() override {}
    virtual void ProcessMessage(SharedPtr<Message> pMessage) = 0;

protected:
    SharedPtr<Socket> m_pSocket;
};

} // namespace Trevalder

#endif
