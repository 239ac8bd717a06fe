// A game object drawn as one scene solid, whose orientation is the object's.
// Block shadows take only casters of this kind and read their collision
// volume.
//
// Stand-in until the game objects are built: it keeps its solid but draws
// nothing, has no bounding sphere and builds no collision volume.
#ifndef TREVALDER_SOLID_GAME_OBJECT_H
#define TREVALDER_SOLID_GAME_OBJECT_H

#include "scene/SolidComponent.h"
#include "world/VisibleGameObject.h"

namespace Trevalder
{

class SolidGameObject : public VisibleGameObject
{
public:
    void Draw() override {}
    const BoundingSphere* GetBoundingSphere() const override { return 0; }
    void CreateBoundingSphere(const Matrix&) override {}

    void SetSolid(SharedPtr<SolidComponent> pSolid) { m_pSolid = pSolid; }
    SharedPtr<SolidComponent> GetSolid() { return m_pSolid; }

private:
    SharedPtr<SolidComponent> m_pSolid;
};

} // namespace Trevalder

#endif
