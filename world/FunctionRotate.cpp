/*
 * Reads three angular velocities, then each frame adds velocity times frame step to each rotation,
 * pulls the sum back by one turn past plus or minus 360, and passes it to the Orientation setter.
 */
#include "world/FunctionRotate.h"

#include "foundation/File.h"
#include "foundation/Orientation.h"

namespace Trevalder
{

const std::string FunctionRotate::Name = "rotate";

namespace
{
// One turn back past +-360; the setter then removes any further whole turns.
float Turn(float angle, float velocity, float dt)
{
    // Example: angle 350, velocity 90, step 0.5 gives 395, which becomes 35.
    float result = angle + velocity * dt;
    if (result > 360.0f)
    {
        result -= 360.0f;
    }
    if (result < -360.0f)
    {
        result += 360.0f;
    }
    return result;
}
} // namespace

bool FunctionRotate::Load(File* pFile)
{
    // Read in the order X, Y, Z; a failure leaves any velocities already read in place.
    if (!pFile->ExpectFloat(&m_xVel, "Function rotate expected x vel"))
    {
        return false;
    }
    if (!pFile->ExpectFloat(&m_yVel, "Function rotate expected y vel"))
    {
        return false;
    }
    if (!pFile->ExpectFloat(&m_zVel, "Function rotate expected z vel"))
    {
        return false;
    }
    return true;
}

void FunctionRotate::Recalc(Orientation* pO)
{
    float dt = FrameStep();
    pO->SetXRot(Turn(pO->xRot, m_xVel, dt));
    pO->SetYRot(Turn(pO->yRot, m_yVel, dt));
    pO->SetZRot(Turn(pO->zRot, m_zVel, dt));
}

} // namespace Trevalder
