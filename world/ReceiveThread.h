// A thread that reads messages in their network form from a socket and hands
// each to ProcessMessage, on the receiving thread itself.
//
// Work ends at the sixth failed read of the thread's life (failures need not
// come in a row), and at once when a message breaks off half read, since
// nothing after it can be read in step.  When Work ends the socket is
// closed, so the peer sees the connection go.
//
// Counts are not atomic, so the thread never copies or drops a handle that
// another thread holds: SetSocket, called before Start, makes the
// serializer, and Work only reads through it.
#ifndef TREVALDER_RECEIVE_THREAD_H
#define TREVALDER_RECEIVE_THREAD_H

#include "foundation/Socket.h"
#include "foundation/Thread.h"
#include "world/Message.h"
#include "world/MessageSerializer.h"

namespace Trevalder
{

class ReceiveThread : public Thread
{
public:
    ReceiveThread();
    ~ReceiveThread() override;

    void Work() override;
    // Runs on the receiving thread for every message read.
    virtual void ProcessMessage(SharedPtr<Message> pMessage) = 0;

    // Call before Start.
    void SetSocket(SharedPtr<Socket> pSocket);
    void SetClientId(int id) { m_clientId = id; }
    int GetClientId() const { return m_clientId; }

    // How many failed reads end the thread.
    static const int MAX_FAILED_READS = 6;

private:
    SharedPtr<Socket> m_pSocket;
    int m_clientId;
    SharedPtr<MessageSerializer> m_pSerializer;
};

} // namespace Trevalder

#endif
