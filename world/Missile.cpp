#include "world/Missile.h"

#include "foundation/Angle.h"

#include <cmath>

namespace Trevalder
{

Missile::Missile(SolidComponent* pSolid, const Orientation& o, float speed, float radius)
    : m_pSolid(pSolid), m_orientation(o), m_speed(speed), m_vecX(std::sin(DegToRad(o.yRot))),
      m_vecZ(std::cos(DegToRad(o.yRot))), m_sphere(o.GetVertex(), radius), m_dead(false)
{
}

const BoundingSphere* Missile::GetBoundingSphere() const
{
    m_sphere.SetCentre(m_orientation.GetVertex());
    return &m_sphere;
}

} // namespace Trevalder
