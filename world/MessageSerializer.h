// Reads and writes messages in their network form over a typed stream.
//
// One message on the wire: the lead integer 0, then the message's own
// fields (see Message::Save).  A message that breaks off after its lead is
// never handed out: the rest of the stream can no longer be read in step,
// so the serializer says so (IsOutOfStep) and the reader should stop.
// A name the reading end would refuse (empty, or longer than a socket
// accepts) is never written, so a writer cannot put the stream out of step.
//
// The serializer borrows nothing from the thread that uses it: it is made
// where the stream is handed over, and reading or writing changes no count
// but that of the messages it builds.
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
    explicit MessageSerializer(SharedPtr<SerialInterface> pStream);

    // The next message; null when its lead could not be read, or when it
    // broke off after the lead (the stream is then out of step).
    SharedPtr<Message> ReadMessage();
    // Writes the lead and the message; false when the name cannot travel or
    // a write fails.
    bool WriteMessage(const SharedPtr<Message>& pMessage);

    // True once a message broke off after its lead.
    bool IsOutOfStep() const { return m_outOfStep; }

private:
    SharedPtr<SerialInterface> m_pStream;
    bool m_outOfStep;
};

} // namespace Trevalder

#endif
