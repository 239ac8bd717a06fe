/*
 * Every message constructed takes the next value of one shared atomic counter as its serial, and a
 * process-state reset sets it back to 0. The stream form carries the sender id and the file form
 * does not, so a message read from a file keeps the sender it was built with. Copies are new
 * messages with fresh serials.
 */
#include "world/Message.h"

#include "foundation/File.h"
#include "foundation/ProcessState.h"
#include "foundation/SerialInterface.h"

namespace Trevalder
{

std::atomic<int> Message::s_id(0);

namespace
{
void ResetSerials()
{
    Message::s_id = 0;
}
const bool s_resetRegistered = ProcessState::Register(&ResetSerials);
} // namespace

// With no arguments: code 0, zero delay, zero ids, and the name NULL MESSAGE.
Message::Message()
    : m_code(0), m_name("NULL MESSAGE"), m_delay(0), m_dueTime(0), m_senderId(0),
      m_recipientId(0), m_serial(s_id++), m_queued(false), m_fromNetwork(false)
{
}

Message::Message(const std::string& name, float delay, int senderId, int recipientId, int code)
    : m_code(code), m_name(name), m_delay(delay), m_dueTime(0), m_senderId(senderId),
      m_recipientId(recipientId), m_serial(s_id++), m_queued(false), m_fromNetwork(false)
{
}

Message::~Message()
{
}

SharedPtr<Message> Message::Clone() const
{
    // Only name, delay, ids and code carry over; the clone gets a new serial, due time 0 and both
    // flags false.
    return SharedPtr<Message>(new Message(m_name, m_delay, m_senderId, m_recipientId, m_code));
}

SharedPtr<Message> Message::Copy() const
{
    return Clone();
}

void Message::Print(std::ostream& os) const
{
    os << m_serial << " " << m_name << " from: " << m_senderId << " to: " << m_recipientId
       << " code: " << m_code;
}

bool Message::Load(const SharedPtr<SerialInterface>& pStream)
{
    // Reads in the order Save writes: name, delay, sender, recipient, code; stops at the first
    // failure.
    return pStream->GetString(&m_name) && pStream->GetFloat(&m_delay) &&
           pStream->GetInteger(&m_senderId) && pStream->GetInteger(&m_recipientId) &&
           pStream->GetInteger(&m_code);
}

bool Message::Save(const SharedPtr<SerialInterface>& pStream) const
{
    return pStream->WriteString(m_name) && pStream->WriteFloat(m_delay) &&
           pStream->WriteInteger(m_senderId) && pStream->WriteInteger(m_recipientId) &&
           pStream->WriteInteger(m_code);
}

bool Message::LoadCode(File* pFile)
{
    if (!pFile->ExpectInteger(&m_code, "Expected message code."))
    {
        return false;
    }
    return true;
}

// File order is name, delay, recipient, code, matching Save(File) without its comment lines.
bool Message::Load(File* pFile)
{
    if (!pFile->ExpectDataLine(&m_name, "Expected message name."))
    {
        return false;
    }
    if (!pFile->ExpectFloat(&m_delay, "Expected message time interval."))
    {
        return false;
    }
    if (!pFile->ExpectInteger(&m_recipientId, "Expected message recipient ID."))
    {
        return false;
    }
    return LoadCode(pFile);
}

bool Message::Save(File* pFile) const
{
    return pFile->WriteComment("// Messsage name") && pFile->Write(m_name) &&
           pFile->WriteComment("// Message interval") && pFile->WriteFloat(m_delay) &&
           pFile->WriteComment("// Message recipient ID") && pFile->WriteInteger(m_recipientId) &&
           pFile->WriteComment("// Message code") && pFile->WriteInteger(m_code);
}

std::ostream& operator<<(std::ostream& os, const Message& m)
{
    m.Print(os);
    return os;
}

PlayerMessage::PlayerMessage(const std::string& name, float delay, int senderId, int recipientId,
                             int code, float arg)
    : Message(name, delay, senderId, recipientId, code), m_arg(arg), m_serial2(s_id++)
{
}

SharedPtr<Message> PlayerMessage::Copy() const
{
    // Keeps the arg, unlike Message::Copy, and takes two fresh serials.
    return SharedPtr<Message>(
        new PlayerMessage(GetName(), GetDelay(), GetSenderId(), GetRecipientId(), GetCode(), m_arg));
}

void PlayerMessage::Print(std::ostream& os) const
{
    Message::Print(os);
    os << " Arg: " << m_arg;
}

} // namespace Trevalder
