// Messages that a data file describes to be sent together.
//
// The owning game object loads the list from its data file (every message's
// sender becomes the owner's id) and sends the whole list when its event
// happens.  The list keeps its messages, so each send passes the same
// objects to the engine again.
#ifndef TREVALDER_MESSAGE_LIST_H
#define TREVALDER_MESSAGE_LIST_H

#include "world/Message.h"

#include <vector>

namespace Trevalder
{

class File;

class MessageList
{
public:
    // A count line, then that many message records.  False at the first
    // failure; the messages read before it stay in the list.
    bool Load(File* pFile, int ownerId);
    void SendMessages() const;

    int Size() const { return (int)m_messages.size(); }
    SharedPtr<Message> Get(int i) const { return m_messages[i]; }

private:
    std::vector<SharedPtr<Message>> m_messages;
};

} // namespace Trevalder

#endif
