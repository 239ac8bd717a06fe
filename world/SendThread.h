// Writes messages in their network form to a socket: the sending end of the
// connection whose receiving end is a ReceiveThread.  Despite its name it
// runs on the caller's thread.
#ifndef TREVALDER_SEND_THREAD_H
#define TREVALDER_SEND_THREAD_H

#include "foundation/Socket.h"
#include "world/Message.h"
#include "world/MessageSerializer.h"

namespace Trevalder
{

class SendThread
{
public:
    // Keeps the socket and makes the serializer that writes to it.
    void SetSocket(SharedPtr<Socket> pSocket);
    // False without a socket, for a name that cannot travel, or when a
    // write fails.
    bool SendMessage(SharedPtr<Message> pMessage);

private:
    SharedPtr<Socket> m_pSocket;
    SharedPtr<MessageSerializer> m_pSerializer;
};

} // namespace Trevalder

#endif
