/*
 * Turns mouse drags into pitch and yaw speeds. Update adds them to clamped offsets at a rate
 * scaled to 60 frames a second. Draw subtracts the offsets from the orientation's angles and looks
 * at a point just off the camera's position. With a player present, Update copies the player's
 * orientation, so the offsets turn the view away from the player's heading.
 */
#include "engine/FirstPersonCamera.h"

#include "engine/EngineConfig.h"
#include "foundation/Angle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Trevalder
{

namespace
{

// Half a degree per frame per pixel dragged, at most 2 (no lower limit);
// a drag of less than 2 pixels stops the turn.
float DragSpeed(int d)
{
    if (std::abs(d) < 2)
    {
        return 0;
    }
    // For example, d = 3 gives 1.5 and d = 10 gives 2, but d = -10 gives -5.
    return std::min(d * 0.5f, 2.0f);
}

} // namespace

FirstPersonCamera::FirstPersonCamera()
{
    ClearOffsets();
}

void FirstPersonCamera::ClearOffsets()
{
    m_pitchOffset = 0;
    m_yawOffset = 0;
    m_pitchSpeed = 0;
    m_yawSpeed = 0;
}

void FirstPersonCamera::Draw()
{
    double yaw = DegToRad(m_orientation.yRot - m_yawOffset - 90);
    double pitch = DegToRad(m_orientation.xRot - m_pitchOffset);
    VertexBase target(static_cast<float>(m_orientation.x + std::cos(yaw)),
                      static_cast<float>(m_orientation.y + std::sin(pitch)),
                      static_cast<float>(m_orientation.z - std::sin(yaw)));
    LookAt(target);
}

void FirstPersonCamera::Update()
{
    float dt = FrameStep();
    // Scaled by dt × 60: at 30 frames a second, a speed of 2 adds 4 degrees per frame.
    m_pitchOffset += m_pitchSpeed * dt * 60;
    m_yawOffset += m_yawSpeed * dt * 60;
    // Pitch is held inside ±87 degrees, short of straight up or down.
    m_pitchOffset = std::max(-87.0f, std::min(m_pitchOffset, 87.0f));
    m_yawOffset = std::max(-170.0f, std::min(m_yawOffset, 170.0f));

    Orientation* pPlayer = GetPlayerOrientation();
    if (pPlayer)
    {
        m_orientation = *pPlayer;
        m_orientation.y += 1.0f;
    }
}

void FirstPersonCamera::DrawRotation()
{
    Draw();
}

void FirstPersonCamera::Reset()
{
    Camera::Reset();
    ClearOffsets();
}

void FirstPersonCamera::MousePos(int x, int y)
{
    Camera::MousePos(x, y);
    // Offsets are cleared only when the mouse moves with no drag and no button held.
    if (!m_dragged && !m_buttonDown)
    {
        ClearOffsets();
    }
}

void FirstPersonCamera::OnMouseDrag(int dx, int dy)
{
    m_pitchSpeed = DragSpeed(dy);
    m_yawSpeed = DragSpeed(dx);
}

float FirstPersonCamera::GetYRotation() const
{
    return m_orientation.yRot - m_yawOffset;
}

} // namespace Trevalder
