#include "foundation/Mutex.h"

namespace Trevalder
{

Mutex::Mutex()
{
    // The system's own recursive mutex keeps the owner and the count, so no
    // thread ever reads them while another changes them.
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutex_init(&m_lock, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

Mutex::~Mutex()
{
    pthread_mutex_destroy(&m_lock);
}

void Mutex::Lock()
{
    pthread_mutex_lock(&m_lock);
}

void Mutex::Unlock()
{
    // A recursive mutex refuses (EPERM) an unlock by a thread that does not
    // hold it, which is what we want.
    pthread_mutex_unlock(&m_lock);
}

} // namespace Trevalder
