/*
 * Reads the message records of a data file into the list for their owner and sends every stored
 * message to the engine, in the order they were read.
 */
#include "world/MessageList.h"

#include "engine/Engine.h"
#include "foundation/File.h"

namespace Trevalder
{

bool MessageList::Load(File* pFile, int ownerId)
{
    int count = 0;
    if (!pFile->ExpectInteger(&count, "Expected number of messages."))
    {
        return false;
    }
    for (int i = 0; i < count; i++)
    {
        SharedPtr<Message> pMessage(new Message);
        if (!pMessage->Load(pFile))
        {
            pFile->ReportError("Failed to load message.");
            return false;
        }
        // The record carries no sender, so the owner's id is set only after the record loads; a
        // record that fails to load is never added.
        pMessage->SetSenderId(ownerId);
        m_messages.push_back(pMessage);
    }
    return true;
}

void MessageList::SendMessages() const
{
    for (const SharedPtr<Message>& pMessage : m_messages)
    {
        Engine::Instance()->SendGameMessage(pMessage);
    }
}

} // namespace Trevalder
