// Reads and writes messages in their network form over a typed stream.
//
// Stand-in until the network form of messages is built: it holds the stream
// and reads no message.
#ifndef TREVALDER_MESSAGE_SERIALIZER_H
#define TREVALDER_MESSAGE_SERIALIZER_H

#include "foundation/SerialInterface.h"
#include "foundation/SharedPtr.h"
#include "world/Message.h"

namespace Trevalder
{

class MessageSerializer : public Shareable
{
public:
    explicit MessageSerializer(SharedPtr<SerialInterface> pStream) : m_pStream(pStream) {}
    // The next message of the stream; null when none could be read.
    SharedPtr<Message> Read() { return SharedPtr<Message>(); }

private:
    SharedPtr<SerialInterface> m_pStream;
};

} // namespace Trevalder

#endif
