// "rotate": steady turning.  The record gives the angular velocities about
// X, Y and Z in degrees per second; each frame every angle grows by its
// velocity times the frame step, wrapped back by one turn past +-360.  The
// clock is not used, so clones sharing one rotate function each turn at the
// normal speed.
#ifndef TREVALDER_FUNCTION_ROTATE_H
#define TREVALDER_FUNCTION_ROTATE_H

#include "world/Function.h"

#include <string>

namespace Trevalder
{

class FunctionRotate : public Function
{
public:
    static const std::string Name; // "rotate"

    FunctionRotate() : m_xVel(0), m_yVel(0), m_zVel(0) {}

    bool Load(File* pFile) override;
    void Recalc(Orientation* pO) override;

private:
    float m_xVel;
    float m_yVel;
    float m_zVel;
};

} // namespace Trevalder

#endif
