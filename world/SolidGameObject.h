// A game object drawn as one scene solid, whose own orientation is the
// object's orientation.  Block shadows take only casters of this kind and
// read their collision volume.
//
// Placing the object (SetSolid, SetOrientation) rebuilds its bounding
// sphere from the identity matrix and its collision volume from the solid's
// triangles at that placement; SetSolid also refreshes the own height
// server and sizes the shadow to the collision volume's footprint.  An
// object without a solid draws nothing and has no sphere or orientation.
#ifndef TREVALDER_SOLID_GAME_OBJECT_H
#define TREVALDER_SOLID_GAME_OBJECT_H

#include "scene/SolidComponent.h"
#include "world/VisibleGameObject.h"

namespace Trevalder
{

class SolidGameObject : public VisibleGameObject
{
public:
    // Nothing out of play; otherwise the solid at its orientation.
    void Draw() override;
    // The solid's sphere.
    const BoundingSphere* GetBoundingSphere() const override;
    // The solid's sphere under m times the solid's orientation.
    void CreateBoundingSphere(const Matrix& m) override;
    // Animates the solid, then refreshes the own height server.
    void Update() override;
    // Moves the solid there and rebuilds the sphere and collision volume.
    void SetOrientation(const Orientation& o) override;
    Orientation* GetOrientation() override;
    // The solid's triangles at its orientation, in world coordinates.
    void RecalcCollisionVol() override;

    // Takes the solid and places it as it is; the shadow size becomes the
    // mean of the collision volume's x and z extents (kept when the solid
    // has no triangles to collide with).
    void SetSolid(SharedPtr<SolidComponent> pSolid);
    SharedPtr<SolidComponent> GetSolid() { return m_pSolid; }

protected:
    // The identity matrix, from which objects place their solids.
    static Matrix Identity();

    SharedPtr<SolidComponent> m_pSolid;
};

} // namespace Trevalder

#endif
