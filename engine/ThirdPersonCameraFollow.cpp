#include "engine/ThirdPersonCameraFollow.h"

#include "engine/EngineConfig.h"
#include "world/CharacterGameObject.h"

#include <algorithm>

namespace Trevalder
{

ThirdPersonCameraFollow::ThirdPersonCameraFollow() : m_timer(0), m_period(1.0f), m_interpolationTime(0)
{
    m_trail.reserve(TRAIL_SIZE);
}

bool ThirdPersonCameraFollow::TimerExpired()
{
    m_timer += FrameStep();
    if (m_timer > m_period)
    {
        m_timer = 0;
        return true;
    }
    return false;
}

void ThirdPersonCameraFollow::GetControlPoint()
{
    Orientation* pPlayer = GetPlayerOrientation();
    if (!pPlayer)
    {
        return;
    }
    if (!m_trail.empty() && m_trail.back().second.GetVertex() == pPlayer->GetVertex())
    {
        return;
    }
    if (m_trail.size() == TRAIL_SIZE)
    {
        m_trail.erase(m_trail.begin());
    }
    m_trail.push_back(TimedPoint(0.0f, *pPlayer));
    // The curve runs from the second point at time 0 to the third at the
    // period; a trail still too short for them has no times to set.
    if (m_trail.size() > 1)
    {
        m_trail[1].first = 0;
    }
    if (m_trail.size() > 2)
    {
        m_trail[2].first = m_period;
    }
    m_interpolationTime = 0;
}

void ThirdPersonCameraFollow::Update()
{
    if (TimerExpired())
    {
        GetControlPoint();
    }
    if (m_trail.size() == TRAIL_SIZE)
    {
        Interpolate(m_interpolationTime, m_trail.data(), &m_orientation);
        m_interpolationTime = std::min(m_interpolationTime + FrameStep(), m_period);
    }
}

} // namespace Trevalder
