/*
 * Reads a blocker record, then on each frame sets the whole orientation between before and after
 * by the clock's share of the duration.
 */
#include "world/FunctionBlocker.h"

#include "foundation/File.h"

namespace Trevalder
{

const std::string FunctionBlocker::Name = "blocker";

bool FunctionBlocker::Load(File* pFile)
{
    if (!m_before.Load(pFile))
    {
        pFile->ReportError("Failed to load Before orientation in function.");
        return false;
    }
    if (!m_after.Load(pFile))
    {
        pFile->ReportError("Failed to load After orientation in function.");
        return false;
    }
    if (!pFile->ExpectFloat(&m_duration, "Failed to load duration in function."))
    {
        return false;
    }
    return true;
}

void FunctionBlocker::Recalc(Orientation* pO)
{
    // The clock is clamped at the duration, so t stays at 1 until SetTime moves it back. With
    // duration 2 and a clock of 0.5, t is 0.25.
    m_time += FrameStep();
    if (m_time > m_duration)
    {
        m_time = m_duration;
    }
    float t = m_duration > 0 ? m_time / m_duration : 1.0f;
    *pO = Interpolate(m_before, m_after, t);
}

} // namespace Trevalder
