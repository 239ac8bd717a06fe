// "points": a spline through timed control points.  The record gives the
// number of points n (at least 4), then n times a time in seconds and an
// orientation.  The motion runs from point 1 to point n - 2 (the first and
// last points only shape the curve) and then starts again: the position
// follows a Hermite curve, the three angles move linearly.  While the clock
// lies before point 1 nothing is written.
//
// Interpolate computes one segment, between the second and third of four
// timed points; the path camera uses it directly too.
#ifndef TREVALDER_FUNCTION_CTRL_POINTS_H
#define TREVALDER_FUNCTION_CTRL_POINTS_H

#include "foundation/Orientation.h"
#include "world/Function.h"

#include <string>
#include <utility>
#include <vector>

namespace Trevalder
{

typedef std::pair<float, Orientation> TimedPoint;

// Writes into *pOut the orientation at the time between points[1] and
// points[2] of the four points.  Nothing is written before points[1]'s time.
// Two points sharing a time (or out of order) make a segment of no length:
// from points[1]'s time on it places points[2] rather than dividing by zero.
void Interpolate(float time, TimedPoint* points, Orientation* pOut);

class FunctionCtrlPoints : public Function
{
public:
    static const std::string Name; // "points"

    bool Load(File* pFile) override;
    void Recalc(Orientation* pO) override;

    // Opens the named versioned data file and reads the record from it;
    // false when it cannot be opened.
    bool Load(const std::string& fileName);

    void Clear() { m_points.clear(); }
    int GetNumPoints() const { return static_cast<int>(m_points.size()); }
    // Point i, 0 <= i < GetNumPoints().
    void GetPoint(int i, float* pTime, Orientation* pO) const;
    // Interpolate over four points at the function's clock.
    void Interp(TimedPoint* four, Orientation* pO) const;

private:
    std::vector<TimedPoint> m_points;
};

} // namespace Trevalder

#endif
