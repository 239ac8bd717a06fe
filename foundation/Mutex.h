// A recursive lock: the thread that holds it may lock it again, and it is
// free once that thread has unlocked it as often as it locked it.  Unlocking
// a lock that the calling thread does not hold does nothing.
#ifndef TREVALDER_MUTEX_H
#define TREVALDER_MUTEX_H

#include <pthread.h>

namespace Trevalder
{

class Mutex
{
public:
    Mutex();
    ~Mutex();

    void Lock();
    void Unlock();

private:
    Mutex(const Mutex&);
    Mutex& operator=(const Mutex&);

    pthread_mutex_t m_lock;
};

} // namespace Trevalder

#endif
