#include "foundation/Angle.h"

#include <cmath>

namespace Trevalder
{

float DegToRad(float degrees)
{
    return static_cast<float>(static_cast<double>(degrees) / 180.0 * PI);
}

float degToRad(float degrees)
{
    return DegToRad(degrees);
}

float RadToDeg(float radians)
{
    return static_cast<float>(static_cast<double>(radians) * 180.0 / PI);
}

namespace
{

// Brings a finite angle into [0, 360).  fmod removes whole turns exactly, so
// the result is the one that stepping by 360 would give, but huge angles no
// longer take (almost) forever.  The final steps round just as single steps
// of 360 would.
float WrapDegrees(float a)
{
    a = std::fmod(a, 360.0f);
    while (a < 0.0f)
    {
        a += 360.0f;
    }
    while (a >= 360.0f)
    {
        a -= 360.0f;
    }
    return a;
}

} // namespace

namespace AngleCompare
{

float DegDiff(float a, float b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
    {
        return 0.0f;
    }
    float d = WrapDegrees(b) - WrapDegrees(a);
    if (d > 180.0f)
    {
        return d - 360.0f;
    }
    if (d < -180.0f)
    {
        return d + 360.0f;
    }
    return d;
}

float RadDiff(float a, float b)
{
    return DegToRad(DegDiff(RadToDeg(a), RadToDeg(b)));
}

} // namespace AngleCompare

} // namespace Trevalder
