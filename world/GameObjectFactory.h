// Makes a new game object from the type name that a hand-made level file
// gives it; the object then reads its own record.  Only the level-file
// reader asks, and no path of play reads level files.
//
// The names, compared exactly (case counts): "ai" the rival, "stupid",
// "sortscene" sorted scenery, "bonus", "crate", "shed" and "crochome" a home
// target.  "takeable" names no class a file can use: it reports "Specify
// Takeable subclass." and makes nothing.  Any other name makes nothing and
// says nothing (the reader reports "Bad type name.").  Create is virtual so
// that a reader can be handed another factory.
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
