// A thrown solid that flies along its start heading, falls and stops on the
// ground.  Characters it meets react through HandleMissileCollision.  No
// path of play throws one.
//
// Stand-in until missiles are built: it keeps its start orientation, speed
// and sphere and knows its heading, but never flies or draws.
#ifndef TREVALDER_MISSILE_H
#define TREVALDER_MISSILE_H

#include "foundation/Orientation.h"
#include "scene/BoundingSphere.h"
#include "world/VisibleGameObject.h"

namespace Trevalder
{

class SolidComponent;

class Missile : public VisibleGameObject
{
public:
    // The solid (not owned), the start orientation, the speed and the
    // sphere's radius.
    Missile(SolidComponent* pSolid, const Orientation& o, float speed, float radius);

    void Draw() override {}
    // The sphere at the missile's position.
    const BoundingSphere* GetBoundingSphere() const override;
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "missile"; }

    // The heading: sin and cos of the start Y rotation.
    float GetVecX() const { return m_vecX; }
    float GetVecZ() const { return m_vecZ; }
    bool IsDead() const { return m_dead; }
    void SetDead(bool dead) { m_dead = dead; }

private:
    SolidComponent* m_pSolid;
    Orientation m_orientation;
    float m_speed;
    float m_vecX;
    float m_vecZ;
    mutable BoundingSphere m_sphere;
    bool m_dead;
};

} // namespace Trevalder

#endif
