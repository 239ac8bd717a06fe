#include "world/CharacterGameObject.h"

#include "engine/Engine.h"
#include "foundation/Angle.h"
#include "scene/Shadow.h"

#include <cmath>

namespace Trevalder
{

CharacterGameObject::CharacterGameObject() : m_forwardVel(0), m_forwardX(0), m_forwardZ(0), m_idleTime(0) {}

void CharacterGameObject::SetOrientation(const Orientation& o)
{
    m_orientation = o;
    RecalcForwardVector();
}

void CharacterGameObject::SetForwardVel(float v)
{
    if (!IsFalling())
    {
        m_forwardVel = v;
    }
}

void CharacterGameObject::RecalcForwardVector()
{
    double r = m_orientation.yRot / 180.0 * PI;
    m_forwardX = std::sin(r);
    m_forwardZ = std::cos(r);
}

void CharacterGameObject::GetForwardVector(float* pX, float* pZ) const
{
    *pX = static_cast<float>(m_forwardX);
    *pZ = static_cast<float>(m_forwardZ);
}

bool CharacterGameObject::IsIdle()
{
    if (m_forwardVel < 0.01f)
    {
        return true;
    }
    m_idleTime = 0;
    return false;
}

float CharacterGameObject::GetIdleTime()
{
    if (IsIdle())
    {
        m_idleTime += Engine::Instance()->GetDeltaTime();
    }
    else
    {
        m_idleTime = 0;
    }
    return m_idleTime;
}

float CharacterGameObject::DropAhead() const
{
    float groundY = 0;
    float x = m_orientation.x + static_cast<float>(m_forwardX);
    float z = m_orientation.z + static_cast<float>(m_forwardZ);
    if (!m_combinedHeightServer.GetHeight(x, z, &groundY))
    {
        return 1.0f;
    }
    float drop = m_orientation.y - groundY;
    if (drop <= 0)
    {
        return 0;
    }
    return drop < 1.0f ? drop : 1.0f;
}

void CharacterGameObject::DrawShadow() const
{
    State state = GetState();
    if (state == DEAD || state == FADING || state == OUT_OF_PLAY || !m_pShadow)
    {
        return;
    }
    m_pShadow->Draw(m_orientation.x, m_orientation.y, m_orientation.z, GetShadowSize(), m_combinedHeightServer);
}

void CharacterGameObject::RefreshHeightServer()
{
    m_combinedHeightServer = m_heightServer;
}

} // namespace Trevalder
