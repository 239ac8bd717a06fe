// A point or direction in 3-D (y is up).  A plain value of three floats,
// copied freely and kept in vectors; it has no virtual operations.
//
// Equality and order are tolerant: coordinates closer than POINT_TOLERANCE
// count as the same, so two points that close are one key in a map ordered
// by operator< (navigation graphs and path finding rely on this).
#ifndef TREVALDER_VERTEX_BASE_H
#define TREVALDER_VERTEX_BASE_H

#include <cmath>
#include <iosfwd>

namespace Trevalder
{

const float POINT_TOLERANCE = 5e-05f;

// True when a and b differ by less than POINT_TOLERANCE: the one tolerant
// comparison of coordinates, shared by points, orientations and 2-D points.
inline bool IsNear(float a, float b)
{
    return std::fabs(a - b) < POINT_TOLERANCE;
}

class VertexBase
{
public:
    VertexBase() : x(0), y(0), z(0) {}
    VertexBase(float xx, float yy, float zz) : x(xx), y(yy), z(zz) {}

    // True when every coordinate differs by less than POINT_TOLERANCE.
    // Inline, as searches over navigation graphs ask it in their inner loops.
    bool operator==(const VertexBase& rhs) const
    {
        return IsNear(x, rhs.x) && IsNear(y, rhs.y) && IsNear(z, rhs.z);
    }
    bool operator!=(const VertexBase& rhs) const { return !(*this == rhs); }

    // Lexicographic on x, y, z, where coordinates within the tolerance tie.
    bool operator<(const VertexBase& rhs) const;

    VertexBase& operator+=(const VertexBase& rhs);
    VertexBase& operator-=(const VertexBase& rhs);
    VertexBase& operator*=(float factor);

    // Makes the vector unit length; the zero vector is left as it is.
    void Normalize();

    // Moves every coordinate to the nearest multiple of grid (see Snap).
    void SnapTo(float grid);

    float x;
    float y;
    float z;
};

// The square of the distance between two points.
inline float SquareDist(const VertexBase& a, const VertexBase& b)
{
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// Writes "(x, y, z)" in the stream's own number format.
std::ostream& operator<<(std::ostream& os, const VertexBase& v);

} // namespace Trevalder

#endif
