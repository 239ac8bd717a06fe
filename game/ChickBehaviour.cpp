/*
 * Moves a chick after its target every few moments. Init loads the shared tuning values from
 * config. Each behaviour then waits its own period, steers relative to the target's sphere, and
 * nudges the chick away from other chicks in the room. The distance bands chosen in Follow set
 * speed and turning; KeepMinDistance moves the orientation directly.
 */
#include "game/ChickBehaviour.h"

#include "engine/Engine.h"
#include "foundation/Angle.h"
#include "foundation/ProcessState.h"
#include "game/Chick.h"
#include "scene/BoundingSphere.h"
#include "world/Level.h"

#include <cmath>
#include <cstdlib>

namespace Trevalder
{

float ChickBehaviour::s_far = 0;
float ChickBehaviour::s_near = 0;
float ChickBehaviour::s_farRotVel = 0;
float ChickBehaviour::s_farVel = 0;
float ChickBehaviour::s_nearVel = 0;
float ChickBehaviour::s_minDist = 0;
float ChickBehaviour::s_waitBetweenUpdates = 0;
// Each static is registered so the value set here is recorded at start-up.
const bool s_startValuesRegistered =
    RegisterStartValue(&ChickBehaviour::s_far) && RegisterStartValue(&ChickBehaviour::s_near) &&
    RegisterStartValue(&ChickBehaviour::s_farRotVel) && RegisterStartValue(&ChickBehaviour::s_farVel) &&
    RegisterStartValue(&ChickBehaviour::s_nearVel) && RegisterStartValue(&ChickBehaviour::s_minDist) &&
    RegisterStartValue(&ChickBehaviour::s_waitBetweenUpdates);

namespace
{
// Two chicks this close (squared, over the ground) share a spot.
const float SAME_SPOT = 5e-5f;
// Of the frame step, how far a chick steps away from a neighbour.
const float STEP_AWAY = 0.5f;
} // namespace

void ChickBehaviour::Init()
{
    Engine* pEngine = Engine::Instance();
    // Init must run before chicks are built, since each constructor copies the update wait.
    s_far = pEngine->GetConfigFloat("chick_far");
    s_near = pEngine->GetConfigFloat("chick_near");
    s_farRotVel = pEngine->GetConfigFloat("chick_f_rvel");
    s_farVel = pEngine->GetConfigFloat("chick_f_vel");
    s_nearVel = pEngine->GetConfigFloat("chick_n_vel");
    s_minDist = pEngine->GetConfigFloat("chick_min_dist");
    s_waitBetweenUpdates = pEngine->GetConfigFloat("chick_update_wait");
}

ChickBehaviour::ChickBehaviour()
    : m_timer(0), m_updatePeriod(s_waitBetweenUpdates)
{
    // This starts the timer at a random fraction below one of the period, so chicks do not all
    // update on the same frame. With a period of 0.5 and rand returning 2^30, the timer starts at
    // 0.25.
    m_timer = static_cast<float>(m_updatePeriod * (std::rand() / 2147483648.0));
}

void ChickBehaviour::Update()
{
    m_timer += Engine::Instance()->GetDeltaTime();
    // Without a character, time keeps accumulating and the update is retried on later frames.
    if (m_timer < m_updatePeriod || !m_pCharacter)
    {
        return;
    }
    // Resetting to zero drops any overshoot past the period.
    m_timer = 0;
    Follow();
    Level* pLevel = m_pCharacter->GetLevel();
    if (!pLevel)
    {
        return;
    }
    // A copy: stepping away changes no room, but keeps the walk safe.
    const Engine::GameObjectMap objects = Engine::Instance()->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId());
    for (const auto& entry : objects)
    {
        if (entry.second.GetPtr() != m_pCharacter && dynamic_cast<Chick*>(entry.second.GetPtr()))
        {
            KeepMinDistance(entry.second.GetPtr());
        }
    }
}

void ChickBehaviour::Follow()
{
    const BoundingSphere* pSphere = m_pTarget ? m_pTarget->GetBoundingSphere() : 0;
    if (!pSphere)
    {
        return;
    }
    Orientation* pO = m_pCharacter->GetOrientation();
    // dx and dz point from the target to the chick.
    const float dx = pO->x - pSphere->GetCentre().x;
    const float dz = pO->z - pSphere->GetCentre().z;
    const float d = std::sqrt(dx * dx + dz * dz);
    // Beyond s_far the chick moves and turns at fixed rates; between s_near and s_far it faces the
    // target and moves at the near speed; inside s_near it stops.
    if (d > s_far)
    {
        m_pCharacter->SetForwardVel(s_farVel);
        m_pCharacter->SetYRotateVel(s_farRotVel);
    }
    else if (d > s_near)
    {
        m_pCharacter->SetYRotateVel(0);
        // atan2 gives the bearing away from the target, and adding 180 degrees turns it back: a
        // chick straight along +z from its target, with dx 0, gets 0 + 180 = 180.
        pO->SetYRot(static_cast<float>(std::atan2(dx, dz) * 180.0 / PI) + 180.0f);
        // The orientation was changed in place: the forward vector follows.
        m_pCharacter->RecalcForwardVector();
        m_pCharacter->SetForwardVel(s_nearVel);
    }
    else
    {
        m_pCharacter->SetForwardVel(0);
    }
}

void ChickBehaviour::KeepMinDistance(GameObject* pOther)
{
    const BoundingSphere* pSphere = pOther ? pOther->GetBoundingSphere() : 0;
    if (!m_pCharacter || !pSphere)
    {
        return;
    }
    Orientation* pO = m_pCharacter->GetOrientation();
    const float dx = pO->x - pSphere->GetCentre().x;
    const float dz = pO->z - pSphere->GetCentre().z;
    const float squareDistance = dx * dx + dz * dz;
    // Chicks on the same spot are skipped, which avoids dividing by a distance near zero.
    if (squareDistance < SAME_SPOT)
    {
        return;
    }
    const float d = std::sqrt(squareDistance);
    if (d < s_minDist)
    {
        // Only this chick moves, by half the frame delta along the unit vector away: with a delta
        // of 0.02 it steps 0.01 units; the neighbour steps on its own update.
        const float step = Engine::Instance()->GetDeltaTime() * STEP_AWAY;
        pO->x += dx / d * step;
        pO->z += dz / d * step;
    }
}

} // namespace Trevalder
