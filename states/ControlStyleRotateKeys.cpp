/*
 * Implements the rotating keys. Each direction key first ends the rotate chance and checks for a
 * fall, then sets the player's forward velocity or turn rate. Update then turns a walk held long
 * enough into acceleration, stopped at the top speed.
 */
#include "states/ControlStyleRotateKeys.h"

#include "engine/EngineConfig.h"
#include "world/Player.h"

namespace Trevalder
{

ControlStyleRotateKeys::ControlStyleRotateKeys() : m_walking(false), m_walkTimer(0), m_walkTime(0)
{
    m_walkTime = ConfigFloat("player_walk_time");
}

void ControlStyleRotateKeys::Reset()
{
    m_walking = false;
    m_walkTimer = 0;
    m_walkTime = ConfigFloat("player_walk_time");
    // The base's Reset rereads the speeds, so the top speed that Update holds the player to is the
    // run speed again.
    ControlStyleMovePlayerBase::Reset();
}

bool ControlStyleRotateKeys::DirectionKeyInAir()
{
    Player* pPlayer = GetPlayer();
    pPlayer->ResetPieceCanRotate();
    return pPlayer->IsFalling();
}

void ControlStyleRotateKeys::SlowToStop()
{
    // SLOW_TO_STOP is a negative acceleration, and clearing m_walking keeps Update from laying the
    // walk acceleration over it.
    GetPlayer()->SetForwardAccel(SLOW_TO_STOP);
    m_walking = false;
}

bool ControlStyleRotateKeys::WalkingKeyPressed(bool pressed)
{
    if (DirectionKeyInAir())
    {
        return false;
    }
    if (!pressed)
    {
        SlowToStop();
        return false;
    }
    return true;
}

void ControlStyleRotateKeys::WalkKey(bool pressed)
{
    if (WalkingKeyPressed(pressed))
    {
        GetPlayer()->SetForwardVel(m_walkSpeed);
        m_walkTimer = 0;
        m_walking = true;
    }
}

void ControlStyleRotateKeys::PlusUp(bool pressed)
{
    WalkKey(pressed);
}

void ControlStyleRotateKeys::PlusDown(bool pressed)
{
    if (WalkingKeyPressed(pressed))
    {
        // Backward walking never speeds up: the walk timer is not started.
        Player* pPlayer = GetPlayer();
        // Example: a walk speed of 4 gives -2. The acceleration is zeroed so that a slow-down left
        // by an earlier release does not act on the backward speed.
        pPlayer->SetForwardVel(-m_walkSpeed / 2);
        pPlayer->SetForwardAccel(0);
    }
}

void ControlStyleRotateKeys::PlusLeft(bool pressed)
{
    if (!DirectionKeyInAir())
    {
        RotatePlayer(pressed ? m_turnSpeed : 0);
    }
}

void ControlStyleRotateKeys::PlusRight(bool pressed)
{
    if (!DirectionKeyInAir())
    {
        RotatePlayer(pressed ? -m_turnSpeed : 0);
    }
}

void ControlStyleRotateKeys::Update()
{
    Player* pPlayer = GetPlayer();
    if (m_walking)
    {
        // Example: with a walk time of 0.5 s, the acceleration starts on the first frame whose
        // running total passes 0.5; until then the player keeps the walk speed.
        m_walkTimer += FrameStep();
        if (m_walkTimer > m_walkTime)
        {
            pPlayer->SetForwardAccel(m_walkAccel);
            // Clearing m_walking here ends the acceleration, and the player goes on at exactly the
            // top speed.
            if (pPlayer->GetForwardVel() > m_topSpeed)
            {
                m_walking = false;
                pPlayer->SetForwardVel(m_topSpeed);
                pPlayer->SetForwardAccel(0);
            }
        }
    }
    if (pPlayer->IsFalling())
    {
        // A fall ends the walk, so the next walking press starts the timer again rather than
        // carrying it on.
        m_walking = false;
    }
}

} // namespace Trevalder
