#include "foundation/VertexBase.h"

#include "foundation/Geometry.h"

#include <cmath>
#include <ostream>

namespace Trevalder
{

bool VertexBase::operator==(const VertexBase& rhs) const
{
    return IsNear(x, rhs.x) && IsNear(y, rhs.y) && IsNear(z, rhs.z);
}

bool VertexBase::operator<(const VertexBase& rhs) const
{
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

float SquareDist(const VertexBase& a, const VertexBase& b)
{
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

std::ostream& operator<<(std::ostream& os, const VertexBase& v)
{
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

} // namespace Trevalder
