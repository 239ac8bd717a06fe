/*
 * Frames each message with a lead integer on the stream it was given. Messages are read whole, or
 * the stream is marked out of step, and only names the reading end accepts are written.
 */
#include "world/MessageSerializer.h"

#include "foundation/Socket.h"

namespace Trevalder
{

namespace
{
// Written before every message; the reader takes it and ignores it.
const int LEAD = 0;
} // namespace

MessageSerializer::MessageSerializer(SharedPtr<SerialInterface> pStream)
    : m_pStream(pStream), m_outOfStep(false)
{
}

SharedPtr<Message> MessageSerializer::ReadMessage()
{
    int lead = 0;
    if (!m_pStream->GetInteger(&lead))
    {
        // No message was begun, so the stream is still in step and the flag keeps its value.
        return SharedPtr<Message>();
    }
    SharedPtr<Message> pMessage(new Message);
    if (!pMessage->Load(m_pStream))
    {
        m_outOfStep = true;
        return SharedPtr<Message>();
    }
    return pMessage;
}

bool MessageSerializer::WriteMessage(const SharedPtr<Message>& pMessage)
{
    const std::string& name = pMessage->GetName();
    if (name.empty() || name.size() > static_cast<size_t>(Socket::MAX_STRING_LENGTH))
    {
        return false;
    }
    return m_pStream->WriteInteger(LEAD) && pMessage->Save(m_pStream);
}

} // namespace Trevalder
