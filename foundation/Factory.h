// Makes objects of classes derived from T by name: each name is registered
// with a function that makes a new, unloaded object.  The level workers and
// the rival's evaluators are made through one each; a derived factory
// registers its names in its constructor.
#ifndef TREVALDER_FACTORY_H
#define TREVALDER_FACTORY_H

#include <map>
#include <string>

namespace Trevalder
{

template <class T>
class Factory
{
public:
    typedef T* (*Creator)();

    virtual ~Factory() {}

    // From now on the name makes objects with the creator (replacing any
    // earlier creator of the name).  Always true.
    bool Register(const std::string& name, Creator creator)
    {
        m_creators[name] = creator;
        return true;
    }

    // A new object owned by the caller, or null for a name not registered.
    T* Create(const std::string& name) const
    {
        typename std::map<std::string, Creator>::const_iterator it = m_creators.find(name);
        return it == m_creators.end() ? 0 : it->second();
    }

    bool IsRegistered(const std::string& name) const { return m_creators.count(name) != 0; }

private:
    std::map<std::string, Creator> m_creators;
};

} // namespace Trevalder

#endif
