/*
 * Sends messages through a serializer made for the socket; without a socket every send fails.
 */
#include "world/SendThread.h"

namespace Trevalder
{

void SendThread::SetSocket(SharedPtr<Socket> pSocket)
{
    m_pSocket = pSocket;
    m_pSerializer = pSocket ? new MessageSerializer(pSocket) : 0;
}

bool SendThread::SendMessage(SharedPtr<Message> pMessage)
{
    return m_pSerializer && m_pSerializer->WriteMessage(pMessage);
}

} // namespace Trevalder
