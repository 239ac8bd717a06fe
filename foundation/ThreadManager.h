// Keeps every started Thread alive until its work is done: one map from
// thread id to a handle of the thread object.  The map is locked, and a
// thread's entry is always made before that thread can remove it.
//
// The one manager lives inside Instance() and is destroyed at program exit,
// dropping its handles; a thread still running then keeps its object (it is
// never deleted under a running Work).
#ifndef TREVALDER_THREAD_MANAGER_H
#define TREVALDER_THREAD_MANAGER_H

#include "foundation/Thread.h"

#include <map>

namespace Trevalder
{

class ThreadManager
{
public:
    static ThreadManager* Instance();
    ~ThreadManager();

    // The entry under t's id becomes t (a former entry is dropped).
    void AddThread(SharedPtr<Thread> t);
    // Removes the entry with that id, dropping its handle; no entry, no effect.
    void DeleteThread(ThreadId id);
    bool HasThread(ThreadId id) const;

private:
    friend class Thread;
    friend void* ThreadFunction(void* p);

    ThreadManager() {}
    ThreadManager(const ThreadManager&);
    ThreadManager& operator=(const ThreadManager&);

    // Starts the thread and registers it in one step under the lock.
    static void StartThread(Thread* pThread);
    // Called by a thread when its Finish has returned.
    static void ThreadDone(Thread* pThread);
    // The thread's id, read under the lock that its writer holds.
    static ThreadId IdOf(const Thread* pThread);

    std::map<ThreadId, SharedPtr<Thread> > m_threads;
};

} // namespace Trevalder

#endif
