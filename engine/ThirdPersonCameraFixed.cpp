/*
 * Positions the fixed camera from the player: while the player moves, it sits at the player's x,
 * set back along z by the mean of the two behind distances. While idle, the base class
 * recalculates it instead.
 */
#include "engine/ThirdPersonCameraFixed.h"

#include "world/CharacterGameObject.h"

namespace Trevalder
{

void ThirdPersonCameraFixed::RecalcNotIdle()
{
    Orientation* pPlayer = GetPlayerOrientation();
    if (!pPlayer)
    {
        return;
    }
    m_orientation.x = pPlayer->x;
    // With behind min 4, behind max 8 and the player at z 10, the camera goes to z 10 - 6 = 4.
    m_orientation.z = pPlayer->z - (m_behindMin + m_behindMax) * 0.5f;
}

void ThirdPersonCameraFixed::Reset()
{
    ThirdPersonCamera2::Reset();
    // This runs after the base reset, so the player-based x and z replace whatever the reset left.
    RecalcNotIdle();
}

void ThirdPersonCameraFixed::Update()
{
    if (!GetPlayerOrientation())
    {
        return;
    }
    if (m_pPlayer->IsIdle())
    {
        ThirdPersonCamera2::RecalcIdle();
    }
    else
    {
        RecalcNotIdle();
    }
    // This runs after either branch, so it sees the final position.
    KeepAboveMinimum();
}

} // namespace Trevalder
