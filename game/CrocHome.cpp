/*
 * Registers the home target type with the object factory and picks a home among the current room's
 * objects using a comparison supplied by the caller. The comparison works on squared distances
 * over the ground, so no square root is taken.
 */
#include "game/CrocHome.h"

#include "engine/Engine.h"
#include "scene/BoundingSphere.h"
#include "world/GameObjectFactory.h"
#include "world/Level.h"

namespace Trevalder
{

// Hand-made level files name a home target "crochome" (world/GameObjectFactory.h).
const bool s_typeRegistered = GameObjectFactory::RegisterType<CrocHome>("crochome");

SharedPtr<GameObject> ChooseCrocHome(Level* pLevel, const VertexBase& from, float startSquared,
                                     bool (*beats)(float squared, float best))
{
    SharedPtr<GameObject> pHome;
    if (!pLevel)
    {
        return pHome;
    }
    // The start value bounds the search, since a home must beat it to be chosen; with a
    // greater-than test and 0, any home at a positive distance qualifies.
    float best = startSquared;
    for (const auto& entry : Engine::Instance()->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId()))
    {
        if (!dynamic_cast<CrocHome*>(entry.second.GetPtr()))
        {
            continue;
        }
        // Only x and z count, so height is ignored. Example: a centre at (3, 5, 4) seen from (0,
        // 0, 0) gives 9 + 16 = 25.
        const VertexBase& centre = entry.second->GetBoundingSphere()->GetCentre();
        const float dx = centre.x - from.x;
        const float dz = centre.z - from.z;
        const float squared = dx * dx + dz * dz;
        if (beats(squared, best))
        {
            best = squared;
            pHome = entry.second;
        }
    }
    return pHome;
}

} // namespace Trevalder
