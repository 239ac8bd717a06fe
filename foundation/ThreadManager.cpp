#include "foundation/ThreadManager.h"

#include "foundation/Mutex.h"

#include <type_traits>
#include <vector>

namespace Trevalder
{

static_assert(std::is_integral<pthread_t>::value && sizeof(pthread_t) <= sizeof(ThreadId),
              "thread ids must fit the manager's key");

namespace
{

// The lock, the closed flag and the parked threads outlive the manager: a
// thread may finish while (or after) the program's exit handlers run.
Mutex& ManagerLock()
{
    static Mutex* s_pLock = new Mutex;
    return *s_pLock;
}

bool s_closed = false;

// Threads still running when the manager was destroyed; kept, never freed.
std::vector<SharedPtr<Thread> >* s_pParked = 0;

class Guard
{
public:
    Guard() { ManagerLock().Lock(); }
    ~Guard() { ManagerLock().Unlock(); }
};

} // namespace

ThreadManager* ThreadManager::Instance()
{
    static ThreadManager s_manager;
    return &s_manager;
}

ThreadManager::~ThreadManager()
{
    Guard guard;
    s_closed = true;
    for (auto& entry : m_threads)
    {
        if (entry.second->m_running)
        {
            if (!s_pParked)
            {
                s_pParked = new std::vector<SharedPtr<Thread> >;
            }
            s_pParked->push_back(entry.second);
        }
    }
    // Handles are dropped under the lock, so a count never changes on two
    // threads at once through the manager.
    m_threads.clear();
}

void ThreadManager::AddThread(SharedPtr<Thread> t)
{
    Guard guard;
    if (!s_closed)
    {
        m_threads[t->m_threadId] = t;
    }
}

void ThreadManager::DeleteThread(ThreadId id)
{
    Guard guard;
    if (!s_closed)
    {
        m_threads.erase(id);
    }
}

bool ThreadManager::HasThread(ThreadId id) const
{
    Guard guard;
    return !s_closed && m_threads.count(id) > 0;
}

void ThreadManager::StartThread(Thread* pThread)
{
    ThreadManager* pManager = Instance();
    // Holding the lock across creation and registration means the new
    // thread, which takes the lock to remove itself, always finds its entry
    // and its stored id.
    Guard guard;
    if (pThread->m_running || s_closed)
    {
        return; // started already and not done yet, or the program is ending
    }
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t handle;
    pThread->m_running = true;
    if (pthread_create(&handle, &attributes, ThreadFunction, pThread) == 0)
    {
        pThread->m_handle = handle;
        pThread->m_threadId = static_cast<ThreadId>(handle);
    }
    else
    {
        pThread->m_running = false;
    }
    pthread_attr_destroy(&attributes);
    pManager->AddThread(SharedPtr<Thread>(pThread));
}

ThreadId ThreadManager::IdOf(const Thread* pThread)
{
    Guard guard;
    return pThread->m_threadId;
}

void ThreadManager::ThreadDone(Thread* pThread)
{
    Guard guard;
    pThread->m_running = false;
    if (s_closed)
    {
        return; // parked for good; the process is ending
    }
    ThreadManager* pManager = Instance();
    auto it = pManager->m_threads.find(pThread->m_threadId);
    if (it != pManager->m_threads.end() && it->second == pThread)
    {
        // May delete pThread: nothing touches it after this.
        pManager->m_threads.erase(it);
    }
}

} // namespace Trevalder
