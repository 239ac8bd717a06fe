/*
 * Picks a crocodile's next state from the chicks in its room. Update adds up frame time and, once
 * the period has passed, resets the timer and scans the room; ForceUpdate fills the timer so the
 * scan happens at once. Every outcome of a scan is sent as a zero-delay message from the character
 * to itself, so the state changes only when that message is handled, not within this call.
 */
#include "game/CrocDecideBehaviour.h"

#include "engine/Engine.h"
#include "foundation/ProcessState.h"
#include "game/Chick.h"
#include "scene/BoundingSphere.h"
#include "world/Level.h"
#include "world/Message.h"

#include <cmath>

namespace Trevalder
{

float CrocDecideBehaviour::s_idleChaseDistance = 0;
float CrocDecideBehaviour::s_runHomeChaseDistance = 0;
const bool s_startValuesRegistered = RegisterStartValue(&CrocDecideBehaviour::s_idleChaseDistance) &&
                                     RegisterStartValue(&CrocDecideBehaviour::s_runHomeChaseDistance);

void CrocDecideBehaviour::Init()
{
    s_idleChaseDistance = Engine::Instance()->GetConfigFloat("croc_idle_chase_dist");
    s_runHomeChaseDistance = Engine::Instance()->GetConfigFloat("croc_run_home_chase_dist");
}

void CrocDecideBehaviour::Update()
{
    m_timer += Engine::Instance()->GetDeltaTime();
    if (m_timer < m_updatePeriod)
    {
        // Example: with a period of 2 and frames of 0.5 s, the decision comes on the fourth frame;
        // the timer then restarts at 0 and any excess time is dropped.
        return;
    }
    m_timer = 0;
    Npc* pCharacter = dynamic_cast<Npc*>(m_pCharacter);
    // A null character, one that is not an NPC, or an NPC without a level never decides, though
    // the timer has already been reset.
    Level* pLevel = pCharacter ? pCharacter->GetLevel() : 0;
    if (!pLevel)
    {
        return;
    }
    // The range shrinks to each accepted distance, so a later chick must be strictly nearer.
    // Example: with range 10 and chicks at 6 then 8, the chick at 6 stays the target.
    float range = pCharacter->GetState() == RUN_HOME ? s_runHomeChaseDistance : s_idleChaseDistance;
    const VertexBase position = pCharacter->GetPosition();
    bool chosen = false;
    // A copy: choosing a target may change what the room holds.
    const Engine::GameObjectMap room = Engine::Instance()->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId());
    for (const Engine::GameObjectMap::value_type& entry : room)
    {
        Chick* pChick = dynamic_cast<Chick*>(entry.second.GetPtr());
        if (!pChick || (pChick->GetState() != UNKNOWN && pChick->GetState() != CAPTURED))
        {
            continue;
        }
        const VertexBase& centre = pChick->GetBoundingSphere()->GetCentre();
        const float dx = position.x - centre.x;
        const float dz = position.z - centre.z;
        const float d = std::sqrt(dx * dx + dz * dz);
        if (d < range)
        {
            // SetTarget is called for each nearer chick found, so the target ends up as the
            // nearest; a chick exactly at the range is not taken.
            pCharacter->SetTarget(pChick);
            range = d;
            chosen = true;
        }
    }
    const int id = pCharacter->GetId();
    if (chosen)
    {
        Engine::Instance()->SendGameMessage(new Message("start chasing", 0, id, id, CHASE));
    }
    else
    {
        // No chick in range asks for RUN_HOME, which Croc::SetState accepts only from UNKNOWN or
        // CHASE.
        Engine::Instance()->SendGameMessage(new Message("idle", 0, id, id, RUN_HOME));
    }
}

void CrocDecideBehaviour::ForceUpdate()
{
    m_timer = m_updatePeriod;
    Update();
}

} // namespace Trevalder
