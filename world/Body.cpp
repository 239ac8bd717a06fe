/*
 * Advances and ends a body's fall; gravity is one static shared by all bodies and handed to
 * RegisterStartValue.
 */
#include "world/Body.h"

#include "foundation/Orientation.h"
#include "foundation/ProcessState.h"

namespace Trevalder
{

float Body::s_g = 3.0f;
const bool s_startValueRegistered = RegisterStartValue(&Body::s_g);

Body::Body() : m_verticalVel(0), m_falling(false), m_fallTime(0), m_groundHeight(0), m_bounceDampen(0.1f)
{
}

void Body::SetFalling(bool falling)
{
    if (falling == m_falling)
    {
        return;
    }
    m_falling = falling;
    m_verticalVel = 0;
    m_fallTime = 0;
}

void Body::RecalcHeight(float dt, Orientation* pO)
{
    if (!m_falling)
    {
        return;
    }
    // With gravity 3 and dt 0.1, the first frame gives fall time 0.1, velocity 0.3 and a drop of
    // 0.03; the second gives 0.2, 0.9 and 0.09.
    m_fallTime += dt;
    // The accumulated fall time, not the step, multiplies gravity.
    m_verticalVel += m_fallTime * s_g;
    pO->y -= dt * m_verticalVel;
}

void Body::BounceWithDamping(float k)
{
    // A speed of 2.0 with k 0.1 becomes -0.2, so the body rises while still falling.
    if (m_verticalVel > 0.1f)
    {
        m_fallTime = 0;
        m_verticalVel = -m_verticalVel * k;
        return;
    }
    // SetFalling(false) also zeroes the velocity and the fall time.
    SetFalling(false);
}

} // namespace Trevalder
