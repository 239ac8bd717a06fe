/*
 * Defines an exact lexicographic order for Colour and a tolerant equality test.
 */
#include "scene/Colour.h"

#include <cmath>

namespace Trevalder
{

// The order is exact, so 0.5 and 0.50001 in r are equal under == yet one still sorts before the
// other.
bool operator<(const Colour& lhs, const Colour& rhs)
{
    if (lhs.r != rhs.r)
    {
        return lhs.r < rhs.r;
    }
    if (lhs.g != rhs.g)
    {
        return lhs.g < rhs.g;
    }
    if (lhs.b != rhs.b)
    {
        return lhs.b < rhs.b;
    }
    return lhs.a < rhs.a;
}

bool operator==(const Colour& lhs, const Colour& rhs)
{
    // Each of the four components is compared on its own.
    const float tolerance = 5e-05f;
    return std::fabs(lhs.r - rhs.r) < tolerance && std::fabs(lhs.g - rhs.g) < tolerance &&
           std::fabs(lhs.b - rhs.b) < tolerance && std::fabs(lhs.a - rhs.a) < tolerance;
}

} // namespace Trevalder
