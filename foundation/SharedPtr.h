// Counted sharing and single objects.
//
// A Shareable carries its own reference count as its first member; a
// SharedPtr adds a reference while it holds the object and deletes the
// object through its virtual destructor when the last handle lets go.
// Because the count lives in the object, a handle may be made from a plain
// pointer at any time (even from `this`) and joins the existing count.
// The count is a plain int: handles of one object belong to one thread.
//
// Singleton<T>::Instance() makes the one T on first use; the game never
// deletes it.  A reset of the process state (foundation/ProcessState.h)
// deletes it, and the next Instance() makes a new one.
#ifndef TREVALDER_SHARED_PTR_H
#define TREVALDER_SHARED_PTR_H

#include "foundation/ProcessState.h"

namespace Trevalder
{

class Shareable
{
public:
    Shareable() : m_refCount(0) {}
    // The count belongs to the object, never to its value: a copy starts at 0
    // and assignment leaves both counts alone.
    Shareable(const Shareable&) : m_refCount(0) {}
    Shareable& operator=(const Shareable&) { return *this; }
    virtual ~Shareable() {}

    int GetRefCount() const { return m_refCount; }

private:
    template <class T> friend class SharedPtr;
    int m_refCount;
};

template <class T>
class SharedPtr
{
public:
    SharedPtr() : m_p(0) {}
    SharedPtr(T* p) : m_p(p) { Attach(); }
    SharedPtr(const SharedPtr<T>& rhs) : m_p(rhs.m_p) { Attach(); }
    template <class D>
    SharedPtr(const SharedPtr<D>& rhs) : m_p(rhs.GetPtr()) { Attach(); }
    ~SharedPtr() { Detach(m_p); }

    // Attach before Detach, so assigning a handle of the same object (or the
    // handle itself) never deletes the object.
    SharedPtr<T>& operator=(const SharedPtr<T>& rhs)
    {
        T* pOld = m_p;
        m_p = rhs.m_p;
        Attach();
        Detach(pOld);
        return *this;
    }
    template <class D>
    SharedPtr<T>& operator=(const SharedPtr<D>& rhs)
    {
        T* pOld = m_p;
        m_p = rhs.GetPtr();
        Attach();
        Detach(pOld);
        return *this;
    }
    SharedPtr<T>& operator=(T* p)
    {
        T* pOld = m_p;
        m_p = p;
        Attach();
        Detach(pOld);
        return *this;
    }

    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    T* GetPtr() const { return m_p; }
    explicit operator bool() const { return m_p != 0; }
    bool operator!() const { return m_p == 0; }

    bool operator==(const SharedPtr<T>& rhs) const { return m_p == rhs.m_p; }
    bool operator!=(const SharedPtr<T>& rhs) const { return m_p != rhs.m_p; }
    bool operator==(const T* p) const { return m_p == p; }
    bool operator!=(const T* p) const { return m_p != p; }
    bool operator<(const SharedPtr<T>& rhs) const { return m_p < rhs.m_p; }

    void Attach()
    {
        if (m_p)
        {
            ++static_cast<Shareable*>(m_p)->m_refCount;
        }
    }

    static void Detach(T* p)
    {
        if (p)
        {
            Shareable* pS = static_cast<Shareable*>(p);
            if (--pS->m_refCount == 0)
            {
                delete pS;
            }
        }
    }

private:
    T* m_p;
};

template <class T>
class Singleton
{
public:
    static T* Instance()
    {
        if (!s_pInstance)
        {
            s_pInstance = new T;
            ProcessState::Register(&s_pInstance, &Forget);
        }
        return s_pInstance;
    }

private:
    static void Forget(void*)
    {
        // Gone from Instance() before it goes, in case its destructor asks.
        T* pInstance = s_pInstance;
        s_pInstance = 0;
        delete pInstance;
    }

    static T* s_pInstance;
};

template <class T>
T* Singleton<T>::s_pInstance = 0;

} // namespace Trevalder

#endif
