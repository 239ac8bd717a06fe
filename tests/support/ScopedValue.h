// Sets a process-wide value for one scope and puts the old value back when
// the scope ends: for the drawing strategies (the leaf renderer, the polygon
// drawer) that a test points at an object of its own, so that nothing is
// left pointing at the object once it is gone.  Declare it after the object,
// so that it ends first.
#ifndef TREVALDER_TEST_SCOPED_VALUE_H
#define TREVALDER_TEST_SCOPED_VALUE_H

namespace Trevalder
{

template <class T>
class ScopedValue
{
public:
    ScopedValue(T* pVariable, T value) : m_pVariable(pVariable), m_old(*pVariable) { *pVariable = value; }
    ~ScopedValue() { *m_pVariable = m_old; }

private:
    ScopedValue(const ScopedValue&);
    ScopedValue& operator=(const ScopedValue&);

    T* m_pVariable;
    T m_old;
};

} // namespace Trevalder

#endif
