// Base of everything that receives messages: game objects and the special
// recipients.  By default a recipient takes a message's code as its state.
#ifndef TREVALDER_MESSAGE_RECIPIENT_H
#define TREVALDER_MESSAGE_RECIPIENT_H

#include "foundation/SharedPtr.h"
#include "world/State.h"

namespace Trevalder
{

class File;
class Message;

class MessageRecipient : public Shareable
{
public:
    MessageRecipient() : m_id(0), m_state(UNKNOWN) {}
    ~MessageRecipient() override {}

    virtual bool Load(File* pFile);
    virtual void ReceiveMessage(const Message& m);
    virtual void SetState(State s);
    virtual bool HasLocation() const;

    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    State GetState() const { return m_state; }

private:
    int m_id;
    State m_state;
};

} // namespace Trevalder

#endif
