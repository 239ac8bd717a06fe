// "shm_move" and "shm_rotate": simple harmonic motion.  For each axis X, Y,
// Z the record gives a period (seconds), a period offset (seconds), a
// multiplier and an offset; each frame the axis becomes
//     sin((clock + period offset) / period * 2 pi) * multiplier + offset.
// "shm_move" drives the position, "shm_rotate" the three rotations (wrapped
// by the Orientation setters).  An axis whose period is 0.00005 or less is
// left as the owner set it.
#ifndef TREVALDER_FUNCTION_SIMPLE_H
#define TREVALDER_FUNCTION_SIMPLE_H

#include "world/Function.h"

#include <string>

namespace Trevalder
{

class FunctionSimple : public Function
{
public:
    static const std::string Name; // "shm_move"

    FunctionSimple();

    // Twelve floats: period, period offset, multiplier, offset for X, then
    // for Y, then for Z.
    bool Load(File* pFile) override;
    void Recalc(Orientation* pO) override;

protected:
    struct Axis
    {
        float period;
        float periodOffset;
        float multiplier;
        float offset;
    };

    // Adds the frame step to the clock and computes each axis; driven[i] is
    // false for an axis whose period is too small to use.
    void Step(float values[3], bool driven[3]);

    Axis m_axes[3];
};

class FunctionSimpleRotation : public FunctionSimple
{
public:
    static const std::string Name; // "shm_rotate"

    void Recalc(Orientation* pO) override;
};

} // namespace Trevalder

#endif
