/*
 * Drives the swing camera each frame. Update saves the pose and runs the idle or the moving rule,
 * both of which swing at the idle speed. A quick swing request adds a second, faster turn, and
 * coming within a degree of the player's heading cancels it. A move whose swept sphere meets a
 * wall is undone as a whole. Every path then ends at or above the minimum height.
 */
#include "engine/ThirdPersonCamera.h"

#include "engine/EngineConfig.h"
#include "foundation/Angle.h"
#include "world/CharacterGameObject.h"

#include <algorithm>
#include <cmath>

namespace Trevalder
{

namespace
{

// The angle with whole turns taken off, from (angle + 3600).
float ReduceDegrees(float degrees)
{
    // Adding 3600 makes any angle above -3600 non-negative before the truncating division, so the
    // result lies in [0, 360). For example, -30 gives 3570, trunc(3570 / 360) = 9, and 3570 - 3240
    // = 330.
    double a = degrees + 3600.0;
    return static_cast<float>(a - 360.0 * std::trunc(a / 360.0));
}

} // namespace

void ThirdPersonCamera::RecalcDistance()
{
    m_distance = std::max(m_behindMin, std::min(m_distance, m_behindMax));
}

void ThirdPersonCamera::RecalcSwing(float degreesPerSecond)
{
    if (!GetPlayerOrientation())
    {
        return;
    }
    const Orientation& p = *GetPlayerOrientation();
    float d = ReduceDegrees(p.yRot) - ReduceDegrees(m_orientation.yRot);
    if (std::fabs(d) < 1.0f)
    {
        m_quickSwing = false;
        return;
    }
    // The gap shrinks by this frame's turn but never past zero. For example, a 90-degree gap at 30
    // degrees per second with a 0.1 frame step leaves 87, so the camera's heading becomes p.yRot -
    // 87.
    float size = std::max(std::fabs(d) - FrameStep() * degreesPerSecond, 0.0f);
    d = d < 0 ? -size : size;
    m_orientation.yRot = p.yRot - d;
    // The camera sits opposite the heading: at yRot 90, r is 0, so x = p.x - distance and z = p.z.
    double r = DegToRad(m_orientation.yRot - 90);
    m_orientation.x = static_cast<float>(p.x - m_distance * std::cos(r));
    m_orientation.z = static_cast<float>(p.z + m_distance * std::sin(r));
}

void ThirdPersonCamera::RecalcIdle()
{
    if (!GetPlayerOrientation())
    {
        return;
    }
    const Orientation& p = *GetPlayerOrientation();
    TrackPlayer(p);
    RecalcDistance();
    RecalcSwing(m_idleSwingSpeed);
    if (!OverlookDrop())
    {
        RiseWhileIdle(p);
    }
}

void ThirdPersonCamera::RecalcNotIdle()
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
    TrackPlayer(p);
    RecalcHeadingAndDistance(p);
    // Only outside [behind min, behind max] does the camera copy the player's step, which stops
    // the gap from growing or shrinking further.
    if (m_distance > m_behindMax || m_distance < m_behindMin)
    {
        FollowPlayerDisplacement();
    }
    RecalcSwing(m_idleSwingSpeed);
}

void ThirdPersonCamera::Reset()
{
    RecalcIdle();
}

void ThirdPersonCamera::Update()
{
    if (!GetPlayerOrientation())
    {
        return;
    }
    Orientation old = m_orientation;
    if (m_pPlayer->IsIdle())
    {
        RecalcIdle();
    }
    else
    {
        RecalcNotIdle();
    }
    if (m_quickSwing)
    {
        RecalcSwing(m_quickSwingSpeed);
    }
    // On a hit, every change made this frame, heading included, is dropped and a pending quick
    // swing is cancelled.
    if (Collision(old, m_orientation))
    {
        m_orientation = old;
        m_quickSwing = false;
    }
    KeepAboveMinimum();
}

} // namespace Trevalder
