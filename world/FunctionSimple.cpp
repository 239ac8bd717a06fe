/*
 * Both classes share the loaded axes and Step, which advances the clock and evaluates each axis's
 * sine. The move version writes the driven results into x, y and z, the rotation version into the
 * three rotation setters. Each Recalc call therefore advances the clock by one frame step.
 */
#include "world/FunctionSimple.h"

#include "foundation/Angle.h"
#include "foundation/File.h"
#include "foundation/Orientation.h"

#include <cmath>

namespace Trevalder
{

const std::string FunctionSimple::Name = "shm_move";
const std::string FunctionSimpleRotation::Name = "shm_rotate";

namespace
{
// Periods at or below this count as unset, which also keeps the division in Step away from zero.
const float MIN_PERIOD = 0.00005f;
const char* const AXIS_NAMES[3] = {"X.", "Y.", "Z."};
} // namespace

FunctionSimple::FunctionSimple()
{
    for (Axis& axis : m_axes)
    {
        axis.period = 0;
        axis.periodOffset = 0;
        axis.multiplier = 0;
        axis.offset = 0;
    }
}

bool FunctionSimple::Load(File* pFile)
{
    for (int i = 0; i < 3; ++i)
    {
        const std::string axis = AXIS_NAMES[i];
        if (!pFile->ExpectFloat(&m_axes[i].period, "Expected function period " + axis))
        {
            return false;
        }
        if (!pFile->ExpectFloat(&m_axes[i].periodOffset, "Expected function period offset " + axis))
        {
            return false;
        }
        if (!pFile->ExpectFloat(&m_axes[i].multiplier, "Expected function multiplier " + axis))
        {
            return false;
        }
        if (!pFile->ExpectFloat(&m_axes[i].offset, "Expected function offset " + axis))
        {
            return false;
        }
    }
    return true;
}

void FunctionSimple::Step(float values[3], bool driven[3])
{
    m_time += FrameStep();
    for (int i = 0; i < 3; ++i)
    {
        const Axis& axis = m_axes[i];
        driven[i] = axis.period > MIN_PERIOD;
        if (driven[i])
        {
            // Example: period 2, period offset 0 and clock 0.5 give phase pi / 2, so the axis
            // becomes multiplier + offset.
            double phase = (m_time + axis.periodOffset) / axis.period * 2.0 * PI;
            // Undriven slots of values are left unwritten; callers read only the ones marked
            // driven.
            values[i] = static_cast<float>(std::sin(phase) * axis.multiplier + axis.offset);
        }
    }
}

void FunctionSimple::Recalc(Orientation* pO)
{
    float values[3];
    bool driven[3];
    Step(values, driven);
    float* position[3] = {&pO->x, &pO->y, &pO->z};
    for (int i = 0; i < 3; ++i)
    {
        if (driven[i])
        {
            *position[i] = values[i];
        }
    }
}

void FunctionSimpleRotation::Recalc(Orientation* pO)
{
    float values[3];
    bool driven[3];
    Step(values, driven);
    // Each driven angle goes through its setter so that it is wrapped.
    if (driven[0])
    {
        pO->SetXRot(values[0]);
    }
    if (driven[1])
    {
        pO->SetYRot(values[1]);
    }
    if (driven[2])
    {
        pO->SetZRot(values[2]);
    }
}

} // namespace Trevalder
