/*
 * Gives a recipient no record to load and no location, and stores each received message's code as
 * its state.
 */
#include "world/MessageRecipient.h"

#include "world/Message.h"

namespace Trevalder
{

bool MessageRecipient::Load(File*)
{
    return false;
}

void MessageRecipient::ReceiveMessage(const Message& m)
{
    SetState((State)m.GetCode());
}

void MessageRecipient::SetState(State s)
{
    m_state = s;
}

bool MessageRecipient::HasLocation() const
{
    return false;
}

} // namespace Trevalder
