/*
 * Tests Thread and ThreadManager. Start registers the thread with the manager, whose entry holds a
 * SharedPtr to it. The entry is removed once Work ends, so an object nobody else holds is deleted
 * then, and Finish has run by the time the entry is gone. WaitFor polls for these results, because
 * they arrive on other threads.
 */
#include "foundation/Thread.h"

#include "foundation/ThreadManager.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Trevalder;

namespace
{

class QuickThread : public Thread
{
public:
    explicit QuickThread(std::atomic<int>* pDeleted) : m_pDeleted(pDeleted) {}
    ~QuickThread() override { ++*m_pDeleted; }
    void Work() override {}

private:
    std::atomic<int>* m_pDeleted;
};

class RecordingThread : public Thread
{
public:
    RecordingThread() : m_self(), m_finished(false), m_release(false) {}
    void Work() override
    {
        // Recorded inside the thread so the test can compare it with the id the manager uses.
        m_self = pthread_self();
        while (!m_release)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void Finish() override { m_finished = true; }

    pthread_t m_self;
    std::atomic<bool> m_finished;
    std::atomic<bool> m_release;
};

} // namespace

// Threads that finish at once must still be registered before they
// unregister, or their objects would never be deleted.
TEST(Thread, ObjectsWithoutOtherHandlesAreDeletedWhenWorkEnds)
{
    const int count = 40;
    std::atomic<int> deleted(0);
    for (int i = 0; i < count; ++i)
    {
        (new QuickThread(&deleted))->Start();
    }
    EXPECT_TRUE(WaitFor([&] { return deleted == count; })) << deleted << " of " << count;
}

TEST(Thread, AHeldObjectOutlivesItsEntryAndKeepsTheFullThreadId)
{
    SharedPtr<RecordingThread> t(new RecordingThread);
    // A thread that has not started yet has id 0.
    EXPECT_EQ(0u, t->GetThreadId());
    t->Start();
    ThreadId id = t->GetThreadId();
    EXPECT_TRUE(ThreadManager::Instance()->HasThread(id));
    // There are two handles: the test's and the manager's entry.
    EXPECT_EQ(2, t->GetRefCount());

    t->m_release = true;
    ASSERT_TRUE(WaitFor([&] { return !ThreadManager::Instance()->HasThread(id); }));
    EXPECT_TRUE(t->m_finished);
    EXPECT_EQ(static_cast<ThreadId>(t->m_self), id);
    EXPECT_EQ(1, t->GetRefCount());
}

TEST(ThreadManager, AddAndDeleteEntries)
{
    ThreadManager* pManager = ThreadManager::Instance();
    // Declared before first so it outlives first, whose destructor increments it when the test
    // ends.
    std::atomic<int> deleted(0);
    SharedPtr<Thread> first(new QuickThread(&deleted));
    pManager->AddThread(first);
    // A thread that was never started registers under id 0.
    EXPECT_TRUE(pManager->HasThread(0));
    EXPECT_EQ(2, first->GetRefCount());

    // A second entry under the same id replaces the first.
    pManager->AddThread(SharedPtr<Thread>(new QuickThread(&deleted)));
    EXPECT_EQ(1, first->GetRefCount());
    pManager->DeleteThread(0);
    // Deleting the entry drops the last handle to the second thread, so that object goes; first is
    // still held here.
    EXPECT_EQ(1, deleted);
    EXPECT_FALSE(pManager->HasThread(0));
    pManager->DeleteThread(12345); // not there: nothing happens
}
