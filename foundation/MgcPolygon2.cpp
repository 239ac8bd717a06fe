#include "foundation/MgcPolygon2.h"

namespace Trevalder
{
namespace Mgc
{

bool PointInPolygon(int n, const Vector2* corners, const Vector2& point)
{
    if (n < 3 || !corners)
    {
        return false;
    }
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++)
    {
        const Vector2& a = corners[i];
        const Vector2& b = corners[j];
        // The edge counts when it straddles the ray's line (one end strictly
        // above, the other at or below) and crosses it right of the point.
        if ((a.y > point.y) != (b.y > point.y))
        {
            double xCross = double(b.x - a.x) * (double(point.y) - a.y) / (double(b.y) - a.y) + a.x;
            if (double(point.x) < xCross)
            {
                inside = !inside;
            }
        }
    }
    return inside;
}

} // namespace Mgc
} // namespace Trevalder
