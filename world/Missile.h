// A thrown solid that flies along its start heading, falls under gravity
// and stops on the ground.  It starts with an upward speed between 2 and 4
// units a second (from the C library's rand), so it first rises; each
// frame its fall speed grows by 10 units a second.  Once its position is at
// or below the ground of its own height server (the level's geometry around
// it) it is dead: undrawn and still where it fell.  Characters it meets
// react through HandleMissileCollision.  No path of play throws one.
#ifndef TREVALDER_MISSILE_H
#define TREVALDER_MISSILE_H

#include "foundation/Orientation.h"
#include "scene/BoundingSphere.h"
#include "world/VisibleGameObject.h"

namespace Trevalder
{

class SolidComponent;
class WallPoly;

class Missile : public VisibleGameObject
{
public:
    // The solid (drawn, not owned), the start orientation, the speed in
    // units a second along the heading and the sphere's radius.
    Missile(SolidComponent* pSolid, const Orientation& o, float speed, float radius);

    // The solid at the missile's orientation, unless dead.
    void Draw() override;
    // The sphere at the missile's position.
    const BoundingSphere* GetBoundingSphere() const override;
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "missile"; }
    // One frame of flight, unless dead.
    void Update() override;
    void DrawShadow() const override { VisibleGameObject::DrawShadow(); }

    // Missiles leave no mark on walls.
    void CreateBulletHole(const WallPoly*) {}
    bool IsDead() const { return m_dead; }
    void SetDead(bool dead) { m_dead = dead; }
    // The heading: sin and cos of the start Y rotation.
    float GetVecX() const { return m_vecX; }
    float GetVecZ() const { return m_vecZ; }

private:
    SolidComponent* m_pSolid;
    Orientation m_orientation;
    float m_speed;
    float m_vecX;
    // Downward, units a second.
    float m_fallSpeed;
    float m_vecZ;
    mutable BoundingSphere m_sphere;
    bool m_dead;
};

} // namespace Trevalder

#endif
