/*
 * Merges two spheres by first checking in double whether the radius difference reaches the centre
 * distance, which means one sphere contains the other.
 */
#include "foundation/MgcSphere.h"

#include <cmath>

namespace Trevalder
{
namespace Mgc
{

Sphere MergeSpheres(const Sphere& a, const Sphere& b)
{
    Vector3 diff = b.centre - a.centre;
    double lengthSq = double(diff.x) * diff.x + double(diff.y) * diff.y + double(diff.z) * diff.z;
    double radiusDiff = double(b.radius) - a.radius;
    if (radiusDiff * radiusDiff >= lengthSq)
    {
        return radiusDiff >= 0.0 ? b : a;
    }
    double length = std::sqrt(lengthSq);
    Sphere merged;
    if (length > 1e-6)
    {
        // Example: centres 0 and (4,0,0) with radii 1 and 1 give coeff 0.5, centre (2,0,0) and
        // radius 3.
        float coeff = static_cast<float>((length + radiusDiff) / (2.0 * length));
        merged.centre = a.centre + diff * coeff;
    }
    else
    {
        merged.centre = a.centre;
    }
    merged.radius = static_cast<float>(0.5 * (length + a.radius + b.radius));
    return merged;
}

} // namespace Mgc
} // namespace Trevalder
