// The engine's queue of delayed messages: a binary heap ordered by due time,
// the earliest on top.
//
// Messages with equal due times leave in heap order, which need not be the
// order in which they were pushed.  The queue marks every message it holds
// (Message::IsQueued) and clears the mark when the message leaves, and counts
// those it holds from the network (Message::IsFromNetwork).
#ifndef TREVALDER_MESSAGE_QUEUE_H
#define TREVALDER_MESSAGE_QUEUE_H

#include "world/Message.h"

#include <vector>

namespace Trevalder
{

// Message a comes after message b when a's due time is greater than b's.
struct MessageComp
{
    bool operator()(const SharedPtr<Message>& a, const SharedPtr<Message>& b) const
    {
        return a->GetRealTime() > b->GetRealTime();
    }
};

class MessageQueue
{
public:
    void Push(SharedPtr<Message> pMessage);
    // The earliest message; the queue must not be empty.
    SharedPtr<Message> Top() const { return m_heap.front(); }
    void Pop();
    SharedPtr<Message> TopAndPop();
    bool Empty() const { return m_heap.empty(); }
    int Size() const { return (int)m_heap.size(); }
    int CountFromNetwork() const { return m_fromNetwork; }
    void Clear();
    // Removes every message addressed to the id; the others keep their order.
    void Clear(int recipientId);

private:
    void SiftUp(std::size_t hole, SharedPtr<Message> pMessage);

    std::vector<SharedPtr<Message>> m_heap;
    int m_fromNetwork = 0;
};

} // namespace Trevalder

#endif
