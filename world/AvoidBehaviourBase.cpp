/*
 * Steers a character away from walls ahead. AvoidObstacles probes a short segment along the
 * heading each update, calls ReactToObstacle only when an obstacle is first seen, and stops the
 * turn once the probe comes back clear. m_avoiding carries that state from frame to frame.
 */
#include "world/AvoidBehaviourBase.h"

#include "world/CharacterGameObject.h"

namespace Trevalder
{

const float AvoidBehaviourBase::PROBE_HEIGHT = 1.0f;
const float AvoidBehaviourBase::PROBE_RADIUS = 0.1f;

void AvoidBehaviourBase::AvoidObstacles()
{
    CharacterGameObject* pC = m_pCharacter;
    if (!pC)
    {
        return;
    }
    const Orientation* pO = pC->GetOrientation();
    float forwardX = 0;
    float forwardZ = 0;
    pC->GetForwardVector(&forwardX, &forwardZ);
    const VertexBase a(pO->x, pO->y + PROBE_HEIGHT, pO->z);
    const VertexBase b(a.x + m_lookAhead * forwardX, a.y, a.z + m_lookAhead * forwardZ);
    // A moving sphere never hits a wall from behind: probe both ways.
    const HeightServer& server = pC->GetHeightServer();
    const bool hit = server.Intersects(a, b, PROBE_RADIUS) || server.Intersects(b, a, PROBE_RADIUS);
    if (hit)
    {
        // ReactToObstacle runs only while m_avoiding is false, so an override that leaves the flag
        // unset is called on every frame with a hit.
        if (!m_avoiding)
        {
            ReactToObstacle();
        }
    }
    else if (m_avoiding)
    {
        // A clear probe ends the turn by zeroing the spin, so the character goes straight again.
        pC->SetYRotateVel(0);
        m_avoiding = false;
    }
}

void AvoidBehaviourBase::ReactToObstacle()
{
    m_avoiding = true;
    m_pCharacter->SetYRotateVel(m_turnRate);
}

} // namespace Trevalder
