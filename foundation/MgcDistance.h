// The geometry kit's segments and triangles, with the distance and
// intersection tests that collision and culling are built on.
//
// A segment is the points origin + t * direction for t from 0 to 1; a
// triangle is origin + s * edge0 + t * edge1 for s, t >= 0 and s + t <= 1.
// Every routine accepts degenerate shapes (a zero direction is a point, a
// triangle of collinear corners is treated as its edges) and works in double
// precision inside, returning floats.
#ifndef TREVALDER_MGC_DISTANCE_H
#define TREVALDER_MGC_DISTANCE_H

#include "foundation/MgcVector.h"

namespace Trevalder
{
namespace Mgc
{

struct Segment3
{
    Vector3 origin;
    Vector3 direction;

    Segment3() {}
    Segment3(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_) {}

    Vector3 End() const { return origin + direction; }
};

struct Triangle3
{
    Vector3 origin;
    Vector3 edge0;
    Vector3 edge1;

    Triangle3() {}
    Triangle3(const Vector3& origin_, const Vector3& edge0_, const Vector3& edge1_)
        : origin(origin_), edge0(edge0_), edge1(edge1_) {}

    // The triangle with corners a, b, c (origin a, edges b - a and c - a).
    static Triangle3 FromCorners(const Vector3& a, const Vector3& b, const Vector3& c)
    {
        return Triangle3(a, b - a, c - a);
    }
};

struct Sphere
{
    Vector3 centre;
    float radius;

    Sphere() : radius(0) {}
    Sphere(const Vector3& centre_, float radius_) : centre(centre_), radius(radius_) {}
};

// Squared distance from a point to a segment; *pT (when given) receives the
// segment parameter of the nearest point, in [0, 1].
float SqrDistance(const Vector3& point, const Segment3& segment, float* pT = 0);

// Squared distance between two segments.
float SqrDistance(const Segment3& a, const Segment3& b);

// Squared distance from a point to a (closed, filled) triangle.
float SqrDistance(const Vector3& point, const Triangle3& triangle);

// Squared distance between a segment and a triangle; 0 when they meet.
float SqrDistance(const Segment3& segment, const Triangle3& triangle);

// Whether the segment meets the triangle, touching included (within a
// distance of 1e-5, the size below which the game's geometry does not care).
bool TestIntersection(const Segment3& segment, const Triangle3& triangle);

// Whether the sphere meets the triangle: the triangle comes within the
// radius of the centre, touching included.
bool TestIntersection(const Triangle3& triangle, const Sphere& sphere);

} // namespace Mgc
} // namespace Trevalder

#endif
