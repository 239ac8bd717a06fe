#include "scene/Earthquake.h"

#include "engine/Engine.h"
#include "world/Message.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>

namespace Trevalder
{

const float Earthquake::MAX_SEVERITY = 1.0f;
const float EarthquakeServer::MAX_DURATION = 10.0f;

namespace
{

// A number from the C generator mapped to [-1, 1).
float RandomUnit()
{
    return static_cast<float>(std::rand() / 2147483648.0 * 2.0 - 1.0);
}

} // namespace

void Earthquake::Reset()
{
    m_elapsed = 0;
    m_duration = 0;
    m_active = false;
    m_severity = 1.0f;
}

void Earthquake::SetActive(float duration, float severity)
{
    m_duration = std::isfinite(duration) ? duration : 0;
    if (!(severity > 0))
    {
        severity = 0;
    }
    m_severity = severity < MAX_SEVERITY ? severity : MAX_SEVERITY;
    m_active = true;
    m_elapsed = 0;
}

void Earthquake::Draw()
{
    if (!m_active)
    {
        return;
    }
    m_elapsed += Engine::Instance()->GetDeltaTime();
    if (m_elapsed > m_duration)
    {
        Reset();
        return;
    }
    // Only a shake of no length reaches here with nothing left to scale by
    // (a frame with no time step): it moves nothing rather than divide 0 by 0.
    float s = m_duration > 0 ? (m_duration - m_elapsed) / m_duration * m_severity : 0;
    float dx = RandomUnit() * s;
    float dy = RandomUnit() * s;
    glTranslatef(dx, dy, 0);
}

void EarthquakeServer::ReceiveMessage(const Message& message)
{
    // The code comes from any sender (the network client included): a shake
    // lasts from no time to MAX_DURATION.
    float duration = static_cast<float>(message.GetCode());
    duration = duration < 0 ? 0 : (duration > MAX_DURATION ? MAX_DURATION : duration);
    Engine::Instance()->GetEarthquake()->SetActive(duration, 1.0f);
}

} // namespace Trevalder
