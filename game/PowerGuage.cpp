/*
 * Draws a countdown bar that shrinks with the time left. Load reads the base gauge and then the
 * bar's rectangle, SetPowerTime fills the bar, and each Draw both spends one frame step and
 * redraws the bar.
 */
#include "game/PowerGuage.h"

#include "engine/EngineConfig.h"
#include "foundation/File.h"

#include <algorithm>

namespace Trevalder
{

namespace
{
// How long the gauge takes to rise into place, and how many rows it rises.
const float SLIDE_TIME = 0.3f;
const float SLIDE_ROWS_PER_SECOND = 10.0f;
} // namespace

PowerGuage::PowerGuage()
    : m_foregroundTop(0), m_foregroundLeft(0), m_foregroundBottom(0), m_foregroundRight(0), m_remainingTime(0),
      m_fullTime(0)
{
}

bool PowerGuage::Load(File* pFile)
{
    if (!Guage::Load(pFile))
    {
        return false;
    }
    float rectangle[4];
    if (!pFile->ExpectFloats(rectangle, 4, "Expected foreground position for power guage."))
    {
        return false;
    }
    m_foregroundTop = rectangle[0];
    m_foregroundLeft = rectangle[1];
    m_foregroundBottom = rectangle[2];
    m_foregroundRight = rectangle[3];
    return true;
}

void PowerGuage::SetPowerTime(float t)
{
    m_fullTime = t;
    m_remainingTime = t;
}

void PowerGuage::IncreaseTime(float dt)
{
    m_remainingTime = std::min(m_remainingTime + dt, m_fullTime);
}

void PowerGuage::Draw()
{
    if (m_remainingTime <= 0)
    {
        return;
    }
    float slide = 0;
    float spent = m_fullTime - m_remainingTime;
    if (spent < SLIDE_TIME)
    {
        // For example, 0.1 seconds after the time is set, spent is 0.1, so slide is (0.3 - 0.1) *
        // 10 = 2 rows; from 0.3 seconds on, slide stays 0.
        slide = (SLIDE_TIME - spent) * SLIDE_ROWS_PER_SECOND;
    }
    m_background.Draw(m_top + slide, m_left, m_bottom + slide, m_right);

    // The full time is at least the remaining time, which is above 0.
    m_remainingTime -= FrameStep();
    // The subtraction can take the remaining time below 0 in the last frame, so the value is
    // clamped to 0..1. For example, 5 of 10 seconds left gives 0.5.
    Set(std::max(0.0f, std::min(1.0f, m_remainingTime / m_fullTime)));

    // Only the right edge follows the value, so the bar shortens towards its left end.
    m_foreground.Draw(m_foregroundTop + slide, m_foregroundLeft, m_foregroundBottom + slide,
                      m_foregroundLeft + Get() * (m_foregroundRight - m_foregroundLeft));
}

} // namespace Trevalder
