#include "world/Missile.h"

#include "engine/EngineConfig.h"
#include "foundation/Angle.h"
#include "scene/SolidComponent.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>

namespace Trevalder
{

namespace
{
// Units a second by which the fall speed grows each second.
const float GRAVITY = 10.0f;
// The first fall speed is -(RISE + RISE_SPREAD * r), r random in [0, 1).
const float RISE = 2.0f;
const float RISE_SPREAD = 2.0f;
// rand() divided by this lies in [0, 1).
const double RAND_RANGE = 2147483648.0;
} // namespace

Missile::Missile(SolidComponent* pSolid, const Orientation& o, float speed, float radius)
    : m_pSolid(pSolid), m_orientation(o), m_speed(speed), m_vecX(std::sin(DegToRad(o.yRot))),
      m_fallSpeed(-RISE - RISE_SPREAD * static_cast<float>(std::rand() / RAND_RANGE)),
      m_vecZ(std::cos(DegToRad(o.yRot))), m_sphere(o.GetVertex(), radius), m_dead(false)
{
}

void Missile::Draw()
{
    if (m_dead || !m_pSolid)
    {
        return;
    }
    glPushMatrix();
    m_orientation.Draw();
    m_pSolid->Draw();
    glPopMatrix();
}

const BoundingSphere* Missile::GetBoundingSphere() const
{
    m_sphere.SetCentre(m_orientation.GetVertex());
    return &m_sphere;
}

void Missile::Update()
{
    if (m_dead)
    {
        return;
    }
    const float dt = FrameStep();
    m_fallSpeed += GRAVITY * dt;
    m_orientation.x += m_vecX * dt * m_speed;
    m_orientation.y -= m_fallSpeed * dt;
    m_orientation.z += m_vecZ * dt * m_speed;
    RefreshHeightServer();
    float ground = 0;
    if (m_heightServer.GetHeight(m_orientation.x, m_orientation.z, &ground) && m_orientation.y <= ground)
    {
        m_dead = true;
    }
}

} // namespace Trevalder
