/*
 * Each Update brakes forward motion, stops any turning, then passes the current target and
 * character to its own CrocDecideBehaviour and updates it. The constructor sets that choice to
 * update every 3 seconds.
 */
#include "game/IdleBehaviour.h"

#include "world/CharacterGameObject.h"

namespace Trevalder
{

const float IdleBehaviour::BRAKE = -1.0f;

namespace
{
const float DECIDE_PERIOD = 3.0f;
} // namespace

IdleBehaviour::IdleBehaviour()
{
    CrocDecideBehaviour::Init();
    m_decide.SetUpdatePeriod(DECIDE_PERIOD);
}

void IdleBehaviour::Update()
{
    if (!m_pCharacter)
    {
        return;
    }
    if (m_pCharacter->GetForwardVel() > 0)
    {
        m_pCharacter->SetForwardAccel(BRAKE);
    }
    if (m_pCharacter->GetYRotateVel() != 0)
    {
        m_pCharacter->SetYRotateVel(0);
    }
    // Target and character are copied into the choice every frame, so later changes to either
    // reach it.
    m_decide.SetTarget(m_pTarget);
    m_decide.SetCharacter(m_pCharacter);
    m_decide.Update();
}

} // namespace Trevalder
