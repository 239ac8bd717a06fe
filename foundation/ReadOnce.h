// A value read at its first use and kept for the rest of the run, as the
// game reads some configuration values once.  A reset of the process state
// (foundation/ProcessState.h) forgets it, so the next use reads it again.
// Meant for file-level statics.
#ifndef TREVALDER_READ_ONCE_H
#define TREVALDER_READ_ONCE_H

#include "foundation/ProcessState.h"

namespace Trevalder
{

template <class T>
class ReadOnce
{
public:
    typedef T (*Reader)();

    explicit ReadOnce(Reader read) : m_read(read), m_value(), m_isRead(false)
    {
        ProcessState::Register(this, &Forget);
    }

    T Get()
    {
        if (!m_isRead)
        {
            m_value = m_read();
            m_isRead = true;
        }
        return m_value;
    }

private:
    static void Forget(void* pOwner) { static_cast<ReadOnce*>(pOwner)->m_isRead = false; }

    ReadOnce(const ReadOnce&);
    ReadOnce& operator=(const ReadOnce&);

    Reader m_read;
    T m_value;
    bool m_isRead;
};

} // namespace Trevalder

#endif
