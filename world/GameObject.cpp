/*
 * Shared base behaviour built only on the virtual orientation and bounding-sphere queries, each of
 * which may answer with null.
 */
#include "world/GameObject.h"

#include "foundation/Orientation.h"
#include "scene/BoundingSphere.h"

namespace Trevalder
{

VertexBase GameObject::GetPosition() const
{
    // GetOrientation hands out the object's own orientation for changing;
    // here it is only read.
    const Orientation* pOrientation = const_cast<GameObject*>(this)->GetOrientation();
    if (pOrientation)
    {
        // An orientation wins over the sphere even when both exist.
        return pOrientation->GetVertex();
    }
    const BoundingSphere* pSphere = GetBoundingSphere();
    return pSphere ? pSphere->GetCentre() : VertexBase();
}

bool GameObject::Intersects(const GameObject& other) const
{
    const BoundingSphere* pMine = GetBoundingSphere();
    const BoundingSphere* pTheirs = other.GetBoundingSphere();
    // The checks stop before any dereference, so a missing sphere on either side gives false.
    return pMine && pTheirs && pMine->Intersects(*pTheirs);
}

void GameObject::DrawSphere()
{
    const BoundingSphere* pSphere = GetBoundingSphere();
    if (pSphere)
    {
        // Objects without a sphere draw nothing here.
        pSphere->Draw();
    }
}

} // namespace Trevalder
