/*
 * Implements the tolerant ordering, in-place arithmetic, normalization, snapping and printing of
 * the 3-D point.
 */
#include "foundation/VertexBase.h"

#include "foundation/Geometry.h"

#include <cmath>
#include <ostream>

namespace Trevalder
{

bool VertexBase::operator<(const VertexBase& rhs) const
{
    // A coordinate within tolerance ties and passes to the next: (0, 1, 0) against (0.00001, 2, 0)
    // ties on x, so y decides and it is less.
    if (!IsNear(x, rhs.x))
    {
        return x < rhs.x;
    }
    if (!IsNear(y, rhs.y))
    {
        return y < rhs.y;
    }
    if (IsNear(z, rhs.z))
    {
        return false;
    }
    return z < rhs.z;
}

VertexBase& VertexBase::operator+=(const VertexBase& rhs)
{
    x += rhs.x;
    y += rhs.y;
    z += rhs.z;
    return *this;
}

VertexBase& VertexBase::operator-=(const VertexBase& rhs)
{
    x -= rhs.x;
    y -= rhs.y;
    z -= rhs.z;
    return *this;
}

VertexBase& VertexBase::operator*=(float factor)
{
    x *= factor;
    y *= factor;
    z *= factor;
    return *this;
}

void VertexBase::Normalize()
{
    float length = std::sqrt(x * x + y * y + z * z);
    // Zero length is tested exactly; dividing the zero vector would give NaN from 0/0.
    if (length == 0.0f)
    {
        return;
    }
    x /= length;
    y /= length;
    z /= length;
}

void VertexBase::SnapTo(float grid)
{
    x = Snap(x, grid);
    y = Snap(y, grid);
    z = Snap(z, grid);
}

std::ostream& operator<<(std::ostream& os, const VertexBase& v)
{
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

} // namespace Trevalder
