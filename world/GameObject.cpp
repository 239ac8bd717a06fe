#include "world/GameObject.h"

namespace Trevalder
{

bool GameObject::Intersects(const GameObject&) const
{
    // Bounding spheres are not built yet, so no two objects meet.
    return false;
}

} // namespace Trevalder
