/*
 * Runs the reset, pull-back and follow cycle each frame. Update first turns a quick swing request
 * into a reset. It then either steps the pull-back, with its one-time pass through a wall, or
 * applies the idle or the moving rule. A moving step into a wall resets the camera, and every path
 * ends above the minimum height.
 */
#include "engine/ThirdPersonCamera2.h"

#include "engine/EngineConfig.h"
#include "world/CharacterGameObject.h"

namespace Trevalder
{

ThirdPersonCamera2::ThirdPersonCamera2()
    : m_pullingBack(true), m_pullBackSpeed(0), m_justReset(false), m_lastDistance(0), m_collisionPassed(false)
{
}

void ThirdPersonCamera2::GetConfigValues()
{
    m_pullBackSpeed = ConfigFloat("cam_pullback_vel");
    ThirdPersonCameraBase::GetConfigValues();
}

void ThirdPersonCamera2::Reset()
{
    m_collisionPassed = false;
    Orientation* pPlayer = GetPlayerOrientation();
    if (pPlayer)
    {
        m_orientation = *pPlayer;
        m_orientation.y += m_heightMin;
    }
    // m_justReset stops the closeness check in RecalcNotIdle from resetting again until the camera
    // has once been farther than 1.2.
    m_justReset = true;
    m_distance = 0;
    m_pullingBack = true;
}

void ThirdPersonCamera2::PullBack()
{
    const Orientation& p = *GetPlayerOrientation();
    TrackPlayer(p);
    RecalcHeadingAndDistance(p);
    // With the defaults 2 and 6, the pull-back ends once the camera is farther than 4.
    if (m_distance > (m_behindMax + m_behindMin) * 0.5f)
    {
        m_pullingBack = false;
        return;
    }
    float fx = 0;
    float fz = 0;
    m_pPlayer->GetForwardVector(&fx, &fz);
    // After a wall has been let through, the camera backs along the heading instead of against it.
    if (m_collisionPassed)
    {
        fx = -fx;
        fz = -fz;
    }
    float step = m_pullBackSpeed * FrameStep();
    m_orientation.x -= step * fx;
    m_orientation.z -= step * fz;
    ClampToGround();
}

void ThirdPersonCamera2::RecalcIdle()
{
    if (!GetPlayerOrientation() || OverlookDrop())
    {
        return;
    }
    RiseWhileIdle(*GetPlayerOrientation());
}

void ThirdPersonCamera2::RecalcNotIdle()
{
    if (!GetPlayerOrientation())
    {
        return;
    }
    const Orientation& p = *GetPlayerOrientation();
    if (!OverlookDrop())
    {
        SinkWhileMoving(p);
    }
    ClampToGround();
    TrackPlayer(p);
    RecalcHeadingAndDistance(p);
    if (FollowTarget())
    {
        FollowPlayerDisplacement();
    }
    // Saved after FollowTarget has compared against it, so next frame's test sees this frame's
    // distance.
    m_lastDistance = m_distance;
    // 1 and 1.2 form a band: after a reset the camera must first get beyond 1.2 before coming
    // within 1 can trigger another reset.
    if (m_distance < 1.0f && !m_justReset)
    {
        Reset();
    }
    if (m_distance > 1.2f)
    {
        m_justReset = false;
    }
}

bool ThirdPersonCamera2::FollowTarget() const
{
    return m_distance > m_behindMax || (m_distance < m_behindMin && m_distance < m_lastDistance);
}

void ThirdPersonCamera2::Update()
{
    if (!GetPlayerOrientation())
    {
        return;
    }
    Orientation old = m_orientation;
    if (m_quickSwing)
    {
        Reset();
        m_quickSwing = false;
    }
    if (m_pullingBack)
    {
        PullBack();
        if (Collision(old, m_orientation))
        {
            // m_collisionPassed is cleared only by Reset, so a second hit in the same pull-back
            // restores the saved pose.
            if (!m_collisionPassed && m_distance < m_behindMin)
            {
                m_collisionPassed = true;
            }
            else
            {
                m_orientation = old;
                m_pullingBack = false;
            }
        }
    }
    else if (m_pPlayer->IsIdle())
    {
        RecalcIdle();
    }
    else
    {
        RecalcNotIdle();
        if (Collision(old, m_orientation))
        {
            Reset();
        }
    }
    KeepAboveMinimum();
}

} // namespace Trevalder
