// Makes a new game object from the type name that a hand-made level file
// gives it; the object then reads its own record.  Only the level-file
// reader asks, and no path of play reads level files.
//
// The factory is a registry of type names, each with the creator of its
// class.  World makes "sortscene" (sorted scenery) itself; the folders above
// register the names of the classes they own from a static initialiser of
// each class's own source file, with RegisterType: game/ "stupid", "bonus",
// "crate", "shed" and "crochome" (a home target), ai/ "ai" (the rival).
// The entries are made at static initialisation and never change, so a
// reset of the process state leaves them alone.
//
// Names are compared exactly (case counts).  "takeable" names no class a
// file can use: it reports "Specify Takeable subclass." and makes nothing.
// Any other name nobody registered makes nothing and says nothing (the
// reader reports "Bad type name.").  Create is virtual so that a reader can
// be handed another factory.
#ifndef TREVALDER_GAME_OBJECT_FACTORY_H
#define TREVALDER_GAME_OBJECT_FACTORY_H

#include "foundation/SharedPtr.h"
#include "world/GameObject.h"

#include <map>
#include <string>

namespace Trevalder
{

class GameObjectFactory
{
public:
    typedef GameObject* (*Creator)();

    // Knows world's own names only.
    GameObjectFactory();
    virtual ~GameObjectFactory() {}

    // The one factory, made on the first call (a registration at static
    // initialisation may be that call).
    static GameObjectFactory* Instance();

    // A new object of the type, with id 0, room id 0 and no level; null for
    // a name the factory does not know.
    virtual SharedPtr<GameObject> Create(const std::string& typeName);

    // Makes typeName create objects with creator from now on (replacing any
    // earlier creator of that name).
    void Register(const std::string& typeName, Creator creator);

    // Registers T under typeName with the one factory.  Returns true, so that
    // a static of T's own source file registers as it is initialised:
    //
    //     const bool s_typeRegistered = GameObjectFactory::RegisterType<Shed>("shed");
    template <class T>
    static bool RegisterType(const char* typeName)
    {
        Instance()->Register(typeName, &Make<T>);
        return true;
    }

    template <class T>
    static GameObject* Make()
    {
        return new T;
    }

private:
    std::map<std::string, Creator> m_creators;
};

} // namespace Trevalder

#endif
