/*
 * Steers m_pCharacter toward the centre of m_pTarget's bounding sphere on each Update. Within NEAR
 * it creeps; otherwise it either snaps its yaw onto the target's bearing and runs, or keeps
 * turning at a fixed rate while moving slowly. Without a character, or a target with a sphere, it
 * does nothing.
 */
#include "game/FightBehaviour.h"

#include "foundation/Angle.h"
#include "scene/BoundingSphere.h"
#include "world/CharacterGameObject.h"

#include <cmath>

namespace Trevalder
{

namespace
{
const float NEAR = 4.0f;
const float FACING_TOLERANCE = 5.0f;
const float RUN_SPEED = 4.0f;
const float TURNING_SPEED = 1.0f;
const float TURN_RATE = 290.0f;
const float CREEP_SPEED = 0.2f;
} // namespace

void FightBehaviour::Update()
{
    const BoundingSphere* pSphere = m_pTarget ? m_pTarget->GetBoundingSphere() : 0;
    if (!m_pCharacter || !pSphere)
    {
        return;
    }
    Orientation* pO = m_pCharacter->GetOrientation();
    const float dx = pO->x - pSphere->GetCentre().x;
    const float dz = pO->z - pSphere->GetCentre().z;
    if (std::sqrt(dx * dx + dz * dz) <= NEAR)
    {
        m_pCharacter->SetForwardVel(CREEP_SPEED);
        return;
    }
    // The vector (dx, dz) points from the target to the character, so adding 180 gives the bearing
    // toward the target. Example: target 5 units along +x gives dx = -5, dz = 0, atan2 = -90,
    // facing 90.
    const float facing = static_cast<float>(std::atan2(dx, dz) * 180.0 / PI) + 180.0f;
    // The yaw in [0, 360).
    const float yaw = std::fmod(pO->yRot + 3600.0f, 360.0f);
    if (std::fabs(yaw - facing) < FACING_TOLERANCE)
    {
        // The exact bearing is set and the forward vector recalculated, so the run follows the new
        // yaw at once. Outside the tolerance the turn rate is always positive, whichever side the
        // target lies on.
        pO->SetYRot(facing);
        m_pCharacter->RecalcForwardVector();
        m_pCharacter->SetForwardVel(RUN_SPEED);
        m_pCharacter->SetYRotateVel(0);
    }
    else
    {
        m_pCharacter->SetForwardVel(TURNING_SPEED);
        m_pCharacter->SetYRotateVel(TURN_RATE);
    }
}

} // namespace Trevalder
