/*
 * Zeroes the character's velocities every frame, then, with a capturer, places it above the
 * capturer's position at m_height and spins it by TURN_RATE times the frame step.
 */
#include "game/ChickCapturedBehaviour.h"

#include "engine/EngineConfig.h"
#include "world/CharacterGameObject.h"

namespace Trevalder
{

const float ChickCapturedBehaviour::TURN_RATE = 45.0f;

void ChickCapturedBehaviour::Update()
{
    if (!m_pCharacter)
    {
        return;
    }
    // Velocities are zeroed before the target check, so a chick whose capturer is null stands
    // still instead of drifting.
    m_pCharacter->SetForwardVel(0);
    m_pCharacter->SetYRotateVel(0);
    if (!m_pTarget)
    {
        return;
    }
    Orientation* pO = m_pCharacter->GetOrientation();
    const VertexBase capturer = m_pTarget->GetPosition();
    pO->x = capturer.x;
    pO->y = capturer.y + m_height;
    pO->z = capturer.z;
    pO->SetYRot(pO->yRot + TURN_RATE * FrameStep());
    m_pCharacter->RecalcForwardVector();
}

} // namespace Trevalder
