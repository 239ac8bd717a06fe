// Motion functions: a Function moves an Orientation over time.  Moving solids,
// particle systems, the path camera, the blocker and the game-over screen own
// one, read its record from their data file and once per frame let it
// rewrite the orientation they then apply.
//
// The five kinds, made by type name through FunctionFactory:
//   "shm_move"    sine motion of the position        FunctionSimple
//   "shm_rotate"  sine motion of the three angles    FunctionSimpleRotation
//   "rotate"      steady turning                     FunctionRotate
//   "blocker"     one-way slide between two places   FunctionBlocker
//   "points"      spline through timed points        FunctionCtrlPoints
//
// The owner reads the type name line itself, makes the function, then calls
// Load on the same file, which reads the function's own lines and reports the
// first missing value through File::ReportError.
#ifndef TREVALDER_FUNCTION_H
#define TREVALDER_FUNCTION_H

#include "foundation/SharedPtr.h"

namespace Trevalder
{

class File;
class Orientation;

class Function : public Shareable
{
public:
    Function() : m_time(0) {}
    ~Function() override {}

    // Reads the function's parameters from an open text data file.
    virtual bool Load(File* pFile) = 0;
    // Advances the function by the engine's frame step and writes into *pO
    // the components the function drives, leaving the others alone.
    virtual void Recalc(Orientation* pO) = 0;
    // Sets the clock; the next Recalc places the orientation for that time.
    virtual void SetTime(float seconds) { m_time = seconds; }

    float GetTime() const { return m_time; }

protected:
    // The engine's frame step in seconds.
    static float FrameStep();

    float m_time;
};

} // namespace Trevalder

#endif
