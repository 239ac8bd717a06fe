/*
 * Messages leave the queue in order of due time, earliest first. Each test pushes messages built
 * by Due and drains them with TopAndPop. The tests cover ties between equal due times, clearing by
 * recipient id, the queued mark a message carries while it is held, and the running count of
 * messages flagged as from the network. Each test builds its own queue, so no state is shared
 * between them.
 */
#include "world/MessageQueue.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{
SharedPtr<Message> Due(const std::string& name, float due, int recipient = 1)
{
    SharedPtr<Message> pMessage(new Message(name, 1.0f, 0, recipient, 0));
    // Every message gets the same 1.0 delay, so the order among them follows the due argument
    // alone; for example, due 5 sets real time 4.
    pMessage->SetRealTime(due - 1.0f);
    return pMessage;
}

std::vector<std::string> Drain(MessageQueue* pQueue)
{
    std::vector<std::string> names;
    // Loops until Empty, so the queue is left empty and the names come back in pop order.
    while (!pQueue->Empty())
    {
        names.push_back(pQueue->TopAndPop()->GetName());
    }
    return names;
}

TEST(MessageQueueTest, EarliestDueTimeLeavesFirst)
{
    MessageQueue queue;
    // Pushed out of order, so only the queue's own ordering can bring "1" to the top.
    const float dues[] = {5, 1, 4, 2, 8, 3, 7, 6};
    for (float due : dues)
    {
        queue.Push(Due(std::to_string((int)due), due));
    }
    // Top only looks at the front message and leaves it queued, so the drain below still sees all
    // eight.
    EXPECT_EQ(queue.Top()->GetName(), "1");
    EXPECT_EQ(Drain(&queue), std::vector<std::string>({"1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST(MessageQueueTest, EqualDueTimesLeaveInHeapOrder)
{
    MessageQueue queue;
    for (const char* name : {"m1", "m2", "m3", "m4"})
    {
        // All four are due at 1.0, so only tie handling decides the order, and the expected order
        // is not the push order.
        queue.Push(Due(name, 1.0f));
    }
    // The hole at the top sinks into the right child on a tie.
    EXPECT_EQ(Drain(&queue), std::vector<std::string>({"m1", "m3", "m2", "m4"}));
}

TEST(MessageQueueTest, ClearByRecipientKeepsTheOthersInOrder)
{
    MessageQueue queue;
    queue.Push(Due("a", 3, 12));
    queue.Push(Due("b", 1, 7));
    queue.Push(Due("c", 2, 12));
    queue.Push(Due("d", 4, 8));
    // Top is "b", the one due at 1. It stays queued until the drain pops it, and after that it
    // must no longer be marked.
    SharedPtr<Message> pGone = queue.Top();
    // No message has recipient 99, so nothing is removed.
    queue.Clear(99);
    EXPECT_EQ(queue.Size(), 4);
    queue.Clear(12);
    EXPECT_EQ(Drain(&queue), std::vector<std::string>({"b", "d"}));
    EXPECT_FALSE(pGone->IsQueued());
}

TEST(MessageQueueTest, QueueMarksTheMessagesItHolds)
{
    MessageQueue queue;
    SharedPtr<Message> pMessage = Due("x", 1);
    EXPECT_FALSE(pMessage->IsQueued());
    queue.Push(pMessage);
    EXPECT_TRUE(pMessage->IsQueued());
    queue.Clear();
    EXPECT_TRUE(queue.Empty());
    EXPECT_FALSE(pMessage->IsQueued());
    queue.Push(pMessage);
    queue.Pop();
    EXPECT_FALSE(pMessage->IsQueued());
}

// The count of messages from the network follows every way out: a pop,
// clearing by recipient and clearing all.
TEST(MessageQueueTest, CountsTheMessagesFromTheNetworkItHolds)
{
    MessageQueue queue;
    // Recipients cycle 0, 1, 2 and even i are from the network, so each way out removes a known
    // number of networked messages.
    for (int i = 0; i < 6; ++i)
    {
        SharedPtr<Message> pMessage = Due("m" + std::to_string(i), static_cast<float>(i), i % 3);
        pMessage->SetFromNetwork(i % 2 == 0);
        queue.Push(pMessage);
    }
    EXPECT_EQ(queue.CountFromNetwork(), 3); // m0, m2 and m4
    queue.Pop();                            // m0
    EXPECT_EQ(queue.CountFromNetwork(), 2);
    queue.Clear(1); // m1 and m4
    // Six pushed, minus one popped, minus two cleared, leaves three.
    EXPECT_EQ(queue.Size(), 3);
    EXPECT_EQ(queue.CountFromNetwork(), 1);
    queue.Clear();
    EXPECT_EQ(queue.CountFromNetwork(), 0);
}

} // namespace
