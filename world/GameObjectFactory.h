// Makes a new game object from the type name that a level file gives it.
//
// Stand-in until the factory's table is built: it knows no type name, so
// every object of a level file ends in "Bad type name.".  Create is virtual
// so that a reader can be handed another factory.
#ifndef TREVALDER_GAME_OBJECT_FACTORY_H
#define TREVALDER_GAME_OBJECT_FACTORY_H

#include "foundation/SharedPtr.h"
#include "world/GameObject.h"

#include <string>

namespace Trevalder
{

class GameObjectFactory
{
public:
    virtual ~GameObjectFactory() {}

    // The one factory, made on the first call.
    static GameObjectFactory* Instance();

    // A new object of the type, with id 0, room id 0 and no level; null for
    // a name the factory does not know.
    virtual SharedPtr<GameObject> Create(const std::string& typeName);
};

} // namespace Trevalder

#endif
