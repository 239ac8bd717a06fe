// Angles: degree and radian conversions and the signed difference of two
// headings.  Everything in the game is in degrees except the Matrix rotation
// setters and the helpers whose names say radians.  Every conversion uses
// the same value of pi, in double precision, so that stored data and
// generated levels come out the same everywhere.
#ifndef TREVALDER_ANGLE_H
#define TREVALDER_ANGLE_H

namespace Trevalder
{

const double PI = 3.14159265359;

// d / 180 * pi, computed in double precision.
float DegToRad(float degrees);
float degToRad(float degrees);
// r * 180 / pi, computed in double precision.
float RadToDeg(float radians);

namespace AngleCompare
{
// The signed turn b - a from heading a to heading b, in [-180, 180] degrees.
// Both angles are first brought into [0, 360).  An infinite or NaN angle has
// no heading: the difference is then 0.
float DegDiff(float a, float b);

// The same for radians.
float RadDiff(float a, float b);
} // namespace AngleCompare

} // namespace Trevalder

#endif
