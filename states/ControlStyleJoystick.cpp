/*
 * Steers the player once per frame from the stick axes that JoyX and JoyY store, turning the
 * stick's direction into a heading measured from the camera's yaw.
 */
#include "states/ControlStyleJoystick.h"

#include "engine/Camera.h"
#include "engine/EngineConfig.h"
#include "foundation/Angle.h"
#include "states/EngineRunning.h"
#include "world/Player.h"

#include <cmath>

namespace Trevalder
{

namespace
{
// A stick this near the centre on both axes is centred.
const float CENTRED = 0.00005f;
} // namespace

ControlStyleJoystick::ControlStyleJoystick()
    : m_stickX(0), m_stickY(0), m_deflection(0), m_heading(0), m_flipThreshold(0), m_speedingUp(false)
{
    // Reset gives the flip threshold its real start value; the initialiser list only zeroes it.
    Reset();
}

void ControlStyleJoystick::Reset()
{
    m_stickX = 0;
    m_stickY = 0;
    m_heading = 0;
    // The default of 0.5 holds when the config has no joystick_flip entry.
    m_flipThreshold = 0.5f;
    if (!ConfigValue("joystick_flip").empty())
    {
        m_flipThreshold = ConfigFloat("joystick_flip");
    }
    m_speedingUp = false;
}

void ControlStyleJoystick::Update()
{
    Player* pPlayer = GetPlayer();
    if (pPlayer->IsFalling())
    {
        return;
    }
    float cameraYaw = 0;
    // Without a running state or a camera, the heading is taken from world yaw 0.
    if (EngineRunning* pRunning = ER())
    {
        if (SharedPtr<Camera> pCamera = pRunning->GetCamera())
        {
            cameraYaw = pCamera->GetOrientation()->yRot;
        }
    }
    // Turning is stopped every frame before the stick is read, whether or not it is centred.
    RotatePlayer(0);
    if (std::fabs(m_stickX) < CENTRED && std::fabs(m_stickY) < CENTRED)
    {
        m_deflection = 0;
        pPlayer->SetForwardAccel(SLOW_TO_STOP);
        m_speedingUp = false;
        return;
    }
    pPlayer->ResetPieceCanRotate();
    m_deflection = std::sqrt(m_stickX * m_stickX + m_stickY * m_stickY);
    // Worked examples: a stick pushed fully along +y (x 0, y 1) gives atan2 90, minus 90, so the
    // heading is the camera's yaw itself; along +x it gives the yaw minus 90.
    m_heading = static_cast<float>(std::atan2(static_cast<double>(m_stickY), static_cast<double>(m_stickX)) * 180 / PI) - 90.0f + cameraYaw;
    // At or below the threshold the heading is still updated, but the speed and facing are left
    // alone.
    if (m_deflection <= m_flipThreshold)
    {
        return;
    }
    // Below walk speed the player jumps to it and accelerates; the clamp at top speed applies only
    // after this style started that acceleration, so speeds set elsewhere are left as they are.
    if (pPlayer->GetForwardVel() < m_walkSpeed)
    {
        pPlayer->SetForwardVel(m_walkSpeed);
        pPlayer->SetForwardAccel(m_walkAccel);
        m_speedingUp = true;
    }
    else if (m_speedingUp && pPlayer->GetForwardVel() > m_topSpeed)
    {
        // Held at the top speed, as the keys hold a running player.
        pPlayer->SetForwardVel(m_topSpeed);
        pPlayer->SetForwardAccel(0);
        m_speedingUp = false;
    }
    FacePlayer(m_heading);
}

} // namespace Trevalder
