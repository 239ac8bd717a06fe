// A counted object whose Work() runs on a detached thread of its own,
// followed by Finish() on the same thread.  From Start() until Finish() has
// returned, ThreadManager holds a reference, so the object stays alive even
// when the starter drops every handle; if the manager held the last one, the
// object is deleted on its own thread as that thread's last act.
//
// The reference count is not atomic: while a thread runs, its starter should
// keep the handles it holds and not copy or drop them from another thread.
#ifndef TREVALDER_THREAD_H
#define TREVALDER_THREAD_H

#include "foundation/SharedPtr.h"

#include <cstdint>
#include <pthread.h>

namespace Trevalder
{

// Wide enough for the platform's thread identifier.
typedef std::uintmax_t ThreadId;

class Thread : public Shareable
{
public:
    Thread();
    virtual ~Thread();

    // The body of the thread.
    virtual void Work() = 0;
    // Runs after Work on the same thread; does nothing by default.
    virtual void Finish();

    // Starts the thread; reports nothing, and does nothing while the thread
    // started before is still running.  If the thread cannot be
    // created the object is still registered (under the id it had, 0 for a
    // fresh one) and stays alive until the program ends.
    void Start();
    // Does nothing: a thread ends only when its Work returns.
    void Stop();

    // The id of the started thread (its handle); 0 until started.
    ThreadId GetThreadId() const;

private:
    friend class ThreadManager;
    friend void* ThreadFunction(void* p);

    pthread_t m_handle;
    ThreadId m_threadId;
    bool m_running; // guarded by the manager's lock
};

// The entry function of every created thread; p is the Thread.
void* ThreadFunction(void* p);

} // namespace Trevalder

#endif
