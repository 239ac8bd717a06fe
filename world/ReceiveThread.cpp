/*
 * Runs the receive loop. Work reads until it hits the failure limit or the stream falls out of
 * step, hands each message on, then closes the socket. Work relies on the serializer that
 * SetSocket builds.
 */
#include "world/ReceiveThread.h"

namespace Trevalder
{

// The definition outside the class lets the constant be bound by reference.
const int ReceiveThread::MAX_FAILED_READS;

ReceiveThread::ReceiveThread() : m_clientId(0)
{
}

ReceiveThread::~ReceiveThread()
{
}

void ReceiveThread::SetSocket(SharedPtr<Socket> pSocket)
{
    m_pSocket = pSocket;
    m_pSerializer = pSocket ? new MessageSerializer(pSocket) : 0;
}

void ReceiveThread::Work()
{
    if (!m_pSerializer)
    {
        return;
    }
    int failures = 0;
    while (failures < MAX_FAILED_READS && !m_pSerializer->IsOutOfStep())
    {
        SharedPtr<Message> pMessage = m_pSerializer->ReadMessage();
        if (pMessage)
        {
            ProcessMessage(pMessage);
        }
        else
        {
            ++failures;
        }
    }
    m_pSocket->Close();
}

} // namespace Trevalder
