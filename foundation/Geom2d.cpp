/*
 * Implements the point, segment and vector operations declared in Geom2d.h. Point equality tests
 * each coordinate with IsNear, and segment equality is built on point equality, so both use the
 * same tolerance.
 */
#include "foundation/Geom2d.h"

#include "foundation/VertexBase.h"

#include <cmath>

namespace Trevalder
{

namespace Geom2d
{

bool Point2d::operator==(const Point2d& rhs) const
{
    return IsNear(x, rhs.x) && IsNear(y, rhs.y);
}

bool Line2d::operator==(const Line2d& rhs) const
{
    return (p1 == rhs.p1 && p2 == rhs.p2) || (p1 == rhs.p2 && p2 == rhs.p1);
}

void Vec2d::Normalize()
{
    float length = std::sqrt(x * x + y * y);
    if (length != 0.0f)
    {
        x /= length;
        y /= length;
    }
}

float DotProduct(const Vec2d& a, const Vec2d& b)
{
    return a.x * b.x + a.y * b.y;
}

bool Intersects(const Line2d& a, const Line2d& b, Point2d* out)
{
    const Point2d& a1 = a.p1;
    const Point2d& a2 = a.p2;
    const Point2d& b1 = b.p1;
    const Point2d& b2 = b.p2;
    // den is the cross product of the two direction vectors. It is near zero when the segments are
    // parallel or collinear, and dividing by it would then blow up.
    float den = (a2.x - a1.x) * (b2.y - b1.y) - (a2.y - a1.y) * (b2.x - b1.x);
    if (std::fabs(den) < POINT_TOLERANCE)
    {
        return false;
    }
    // ua is how far along a the lines meet, 0 at a1 and 1 at a2; ub is the same along b. For a
    // from (0,0) to (2,0) and b from (1,-1) to (1,1): den = 4, ua = 0.5 and ub = 0.5, so the
    // crossing is (1,0).
    float ua = ((a1.y - b1.y) * (b2.x - b1.x) - (a1.x - b1.x) * (b2.y - b1.y)) / den;
    if (ua < 0.0f || ua > 1.0f)
    {
        return false;
    }
    float ub = ((a1.y - b1.y) * (a2.x - a1.x) - (a1.x - b1.x) * (a2.y - a1.y)) / den;
    if (ub < 0.0f || ub > 1.0f)
    {
        return false;
    }
    out->x = a1.x + ua * (a2.x - a1.x);
    out->y = a1.y + ua * (a2.y - a1.y);
    return true;
}

} // namespace Geom2d

} // namespace Trevalder
