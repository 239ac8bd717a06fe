#include "foundation/Mutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Trevalder;

namespace
{
// Called while this thread holds the mutex once: another thread asking for it
// must wait until this thread lets go.  True when it did.
bool OtherThreadWaitsForTheLastUnlock(Mutex& mutex)
{
    std::atomic<bool> taken(false);
    std::thread other([&] {
        mutex.Lock();
        taken = true;
        mutex.Unlock();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    bool waited = !taken;
    mutex.Unlock();
    other.join();
    return waited && taken;
}
} // namespace

TEST(Mutex, OwnerMayLockAgainAndHoldsItUntilTheLastUnlock)
{
    Mutex mutex;
    mutex.Lock();
    mutex.Lock();
    mutex.Unlock();
    EXPECT_TRUE(OtherThreadWaitsForTheLastUnlock(mutex)) << "another thread took a lock still held once";

    // Free again: this thread takes it at once.
    mutex.Lock();
    mutex.Unlock();
}

TEST(Mutex, UnlockByAThreadThatDoesNotHoldItDoesNothing)
{
    Mutex mutex;
    mutex.Lock();
    std::thread intruder([&] { mutex.Unlock(); });
    intruder.join();
    EXPECT_TRUE(OtherThreadWaitsForTheLastUnlock(mutex));
}

// Many threads counting under the lock lose no update.
TEST(Mutex, SerialisesThreads)
{
    Mutex mutex;
    int counter = 0;
    std::thread threads[4];
    for (std::thread& t : threads)
    {
        t = std::thread([&] {
            for (int i = 0; i < 10000; ++i)
            {
                mutex.Lock();
                mutex.Lock();
                ++counter;
                mutex.Unlock();
                mutex.Unlock();
            }
        });
    }
    for (std::thread& t : threads)
    {
        t.join();
    }
    EXPECT_EQ(40000, counter);
}
