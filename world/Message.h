// Timed messages between game objects, states and the special recipients.
//
// A Message names its recipient by id (0 the player, negative ids the special
// recipients, other ids game objects) and carries a code, usually a State.
// The engine delivers a message with no delay at once and queues the others
// until the engine time is strictly past their due time.  PlayerMessage adds
// one float argument for the characters' private codes.
#ifndef TREVALDER_MESSAGE_H
#define TREVALDER_MESSAGE_H

#include "foundation/SharedPtr.h"

#include <atomic>
#include <ostream>
#include <string>

namespace Trevalder
{

class File;
class SerialInterface;

class Message : public Shareable
{
public:
    Message();
    Message(const std::string& name, float delay, int senderId, int recipientId, int code);
    ~Message() override;

    // A new plain message with the same name, delay, sender, recipient and
    // code; its due time is 0 and it takes a new serial number.
    virtual SharedPtr<Message> Clone() const;
    // Like Clone, but of the same kind: a player message keeps its argument.
    // The engine queues such a copy when a waiting message is sent again.
    virtual SharedPtr<Message> Copy() const;
    virtual void Print(std::ostream& os) const;
    // The network form: name, delay, sender id, recipient id and code, in
    // that order.  Each stops at the first value that fails to move and
    // returns whether all five moved; the due time and the serial number
    // never travel.  The stream is borrowed, not shared: a receive thread
    // reads through it without touching its count.
    virtual bool Load(const SharedPtr<SerialInterface>& pStream);
    virtual bool Save(const SharedPtr<SerialInterface>& pStream) const;
    // Reads the code line of a message record.
    virtual bool LoadCode(File* pFile);

    // The message record of data files: name, delay, recipient id, code.
    bool Load(File* pFile);
    bool Save(File* pFile) const;

    void SetRealTime(float now) { m_dueTime = m_delay + now; }
    float GetRealTime() const { return m_dueTime; }
    bool NoDelay() const { return m_delay == 0; }

    const std::string& GetName() const { return m_name; }
    float GetDelay() const { return m_delay; }
    int GetSenderId() const { return m_senderId; }
    int GetRecipientId() const { return m_recipientId; }
    int GetCode() const { return m_code; }
    int GetSerial() const { return m_serial; }
    void SetSenderId(int id) { m_senderId = id; }
    void SetRecipientId(int id) { m_recipientId = id; }

    // True while the message waits in a MessageQueue; kept by the queue so
    // that a message is never pushed twice (its due time would change while
    // it sits in the heap).
    bool IsQueued() const { return m_queued; }
    void SetQueued(bool queued) { m_queued = queued; }

    // True for the engine's copy of a message a network peer sent, so that
    // the queue can count those waiting; a clone or copy is unmarked.
    bool IsFromNetwork() const { return m_fromNetwork; }
    void SetFromNetwork(bool fromNetwork) { m_fromNetwork = fromNetwork; }

    // Counts every message built during the run; only diagnostics show it.
    // Atomic because the network receive thread builds messages too.
    static std::atomic<int> s_id;

protected:
    int m_code;

private:
    std::string m_name;
    float m_delay;
    float m_dueTime;
    int m_senderId;
    int m_recipientId;
    int m_serial;
    bool m_queued;
    bool m_fromNetwork;
};

std::ostream& operator<<(std::ostream& os, const Message& m);

class PlayerMessage : public Message
{
public:
    PlayerMessage(const std::string& name, float delay, int senderId, int recipientId, int code,
                  float arg);

    float GetArg() const { return m_arg; }
    SharedPtr<Message> Copy() const override;
    void Print(std::ostream& os) const override;

private:
    float m_arg;
    int m_serial2;
};

} // namespace Trevalder

#endif
