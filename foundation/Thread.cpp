/*
 * Start and GetThreadId defer to ThreadManager, which works under its lock; ThreadFunction, each
 * created thread's entry, runs Work, then Finish, then reports completion.
 */
#include "foundation/Thread.h"

#include "foundation/ThreadManager.h"

namespace Trevalder
{

Thread::Thread() : m_handle(), m_threadId(0), m_running(false)
{
}

Thread::~Thread()
{
}

void Thread::Finish()
{
}

void Thread::Start()
{
    ThreadManager::StartThread(this);
}

ThreadId Thread::GetThreadId() const
{
    return ThreadManager::IdOf(this);
}

void Thread::Stop()
{
}

void* ThreadFunction(void* p)
{
    Thread* pThread = static_cast<Thread*>(p);
    pThread->Work();
    pThread->Finish();
    // Last step: erasing the manager's entry may delete pThread.
    ThreadManager::ThreadDone(pThread);
    return 0;
}

} // namespace Trevalder
