// The game objects that the engine holds for room 0 of a level, of one
// class, in the order they were made (by id): what tests of generated
// levels look through.
#ifndef TREVALDER_TEST_LEVEL_OBJECTS_H
#define TREVALDER_TEST_LEVEL_OBJECTS_H

#include "engine/Engine.h"
#include "world/GameObject.h"
#include "world/Level.h"

#include <vector>

namespace Trevalder
{

template <class T>
std::vector<T*> ObjectsOf(Level* pLevel)
{
    std::vector<T*> objects;
    for (auto& entry : Engine::Instance()->GetGameObjects(pLevel->GetId(), 0))
    {
        if (T* p = dynamic_cast<T*>(entry.second.GetPtr()))
        {
            objects.push_back(p);
        }
    }
    return objects;
}

} // namespace Trevalder

#endif
