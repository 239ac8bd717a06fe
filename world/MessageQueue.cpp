/*
 * Keeps the delayed messages in a vector laid out as a binary heap: the children of slot i sit at
 * 2i+1 and 2i+2, and no parent is due later than its children. Push and TopAndPop both end in
 * SiftUp, and Clear(int) rebuilds the heap by draining it and pushing back what it keeps.
 */
#include "world/MessageQueue.h"

namespace Trevalder
{

void MessageQueue::SiftUp(std::size_t hole, SharedPtr<Message> pMessage)
{
    MessageComp later;
    while (hole > 0)
    {
        std::size_t parent = (hole - 1) / 2;
        // The loop stops once the parent is due no later than the message, so a message due at the
        // same time as its parent stays below it.
        if (!later(m_heap[parent], pMessage))
        {
            break;
        }
        m_heap[hole] = m_heap[parent];
        hole = parent;
    }
    m_heap[hole] = pMessage;
}

void MessageQueue::Push(SharedPtr<Message> pMessage)
{
    pMessage->SetQueued(true);
    if (pMessage->IsFromNetwork())
    {
        ++m_fromNetwork;
    }
    m_heap.push_back(pMessage);
    SiftUp(m_heap.size() - 1, pMessage);
}

void MessageQueue::Pop()
{
    TopAndPop();
}

SharedPtr<Message> MessageQueue::TopAndPop()
{
    SharedPtr<Message> pTop = m_heap.front();
    SharedPtr<Message> pLast = m_heap.back();
    m_heap.pop_back();
    std::size_t size = m_heap.size();
    if (size > 0)
    {
        // Move the hole at the top down to a leaf, always into the child due
        // earlier (the right child when both are due together), then let the
        // former last message rise from there.
        MessageComp later;
        std::size_t hole = 0;
        // Example with four messages left: child 2 is compared with child 1 and the earlier moves
        // up. From slot 1 the next right child is 4, equal to the size, so only the left child at
        // 3 exists, and the check below moves it up.
        std::size_t child = 2 * hole + 2;
        while (child < size)
        {
            if (later(m_heap[child], m_heap[child - 1]))
            {
                child--;
            }
            m_heap[hole] = m_heap[child];
            hole = child;
            child = 2 * hole + 2;
        }
        if (child == size)
        {
            m_heap[hole] = m_heap[child - 1];
            hole = child - 1;
        }
        SiftUp(hole, pLast);
    }
    // The top leaves unmarked and uncounted, so Clear(int) can push the kept messages back and
    // count them again.
    pTop->SetQueued(false);
    if (pTop->IsFromNetwork())
    {
        --m_fromNetwork;
    }
    return pTop;
}

void MessageQueue::Clear()
{
    for (SharedPtr<Message>& pMessage : m_heap)
    {
        pMessage->SetQueued(false);
    }
    m_heap.clear();
    m_fromNetwork = 0;
}

void MessageQueue::Clear(int recipientId)
{
    std::vector<SharedPtr<Message>> inOrder;
    while (!Empty())
    {
        inOrder.push_back(TopAndPop());
    }
    for (SharedPtr<Message>& pMessage : inOrder)
    {
        if (pMessage->GetRecipientId() != recipientId)
        {
            Push(pMessage);
        }
    }
}

} // namespace Trevalder
