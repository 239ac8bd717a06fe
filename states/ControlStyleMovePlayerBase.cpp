/*
 * Implements the shared base of the styles that steer the player directly: the speeds come from
 * the configuration, and the player is turned by a turn rate, by setting its heading in place, or
 * by a flip through a changed copy of its orientation.
 */
#include "states/ControlStyleMovePlayerBase.h"

#include "engine/EngineConfig.h"
#include "world/Player.h"

namespace Trevalder
{

const float ControlStyleMovePlayerBase::SLOW_TO_STOP = -20.0f;

ControlStyleMovePlayerBase::ControlStyleMovePlayerBase()
    : m_runSpeed(0), m_walkSpeed(0), m_walkAccel(0), m_turnSpeed(0), m_topSpeed(0), m_flipped(false)
{
    // The speeds are read at construction as well as in Reset.
    ReadSpeeds();
}

void ControlStyleMovePlayerBase::Reset()
{
    ReadSpeeds();
}

void ControlStyleMovePlayerBase::ReadSpeeds()
{
    m_runSpeed = ConfigFloat("player_fwd_vel_run");
    m_walkSpeed = ConfigFloat("player_fwd_vel_walk");
    m_walkAccel = ConfigFloat("player_walk_accel");
    m_turnSpeed = ConfigFloat("player_rot_vel");
    m_topSpeed = m_runSpeed;
}

void ControlStyleMovePlayerBase::RotatePlayer(float degreesPerSecond)
{
    GetPlayer()->SetYRotateVel(degreesPerSecond);
}

void ControlStyleMovePlayerBase::FacePlayer(float degrees)
{
    Player* pPlayer = GetPlayer();
    pPlayer->GetOrientation()->SetYRot(degrees);
    // The character walks along the forward vector it keeps, not along its
    // heading: the vector must follow the new heading.
    pPlayer->RecalcForwardVector();
}

void ControlStyleMovePlayerBase::FlipPlayer(float degrees)
{
    Player* pPlayer = GetPlayer();
    if (pPlayer->IsFalling())
    {
        return;
    }
    // Unlike FacePlayer, the flip goes through SetOrientation on a copy, and the forward vector is
    // not recalculated here.
    Orientation o = *pPlayer->GetOrientation();
    o.SetYRot(o.yRot + degrees);
    pPlayer->SetOrientation(o);
    // Once set, it stays set: neither Reset nor ReadSpeeds clears it.
    m_flipped = true;
}

} // namespace Trevalder
