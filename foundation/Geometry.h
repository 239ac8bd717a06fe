// Space geometry helpers (headings, products, normals), rounding to a grid
// and turning one point about another in the ground plane.  Angles are in
// degrees.  Nothing here reports errors.
#ifndef TREVALDER_GEOMETRY_H
#define TREVALDER_GEOMETRY_H

#include "foundation/VertexBase.h"

#include <cmath>

namespace Trevalder
{

namespace Geometry
{
// Heading from a to b in the ground plane, in [0, 360] degrees: 180 looking
// down +z, 270 looking down +x.
float GetXZAngle(const VertexBase& a, const VertexBase& b);

// Divides the three floats by their length and returns the length; the zero
// vector is left as it is (and 0 returned).
float Normalize(float* v);

// out = u x v.  out may be u or v.
void CrossProduct(const float* u, const float* v, float* out);
void CrossProduct(const VertexBase& u, const VertexBase& v, VertexBase* out);

float DotProduct(const VertexBase& a, const VertexBase& b);

// The unit normal of triangle a, b, c: (a - b) x (b - c), normalised.  A
// degenerate triangle gives the zero vector.
void MakeNormal(const float* a, const float* b, const float* c, float* out);
void MakeNormal(const VertexBase& a, const VertexBase& b, const VertexBase& c, VertexBase* out);
} // namespace Geometry

// The multiple of grid nearest to value, halves away from zero:
// Snap(0.5, 1) is 1, Snap(-0.5, 1) is -1.  A value or grid that is infinite
// or NaN, or a zero grid, leaves the value as it is.  Inline: the level
// generator's spot search snaps every box it tries.
inline float Snap(float value, float grid)
{
    if (!std::isfinite(value) || !std::isfinite(grid) || grid == 0.0f)
    {
        return value;
    }
    double v = value;
    double g = grid;
    // Truncating in floating point gives the same multiple as truncating to
    // an integer, without overflowing for values beyond the integer range.
    double steps = v < 0 ? std::trunc((v - g / 2) / g) : std::trunc((v + g / 2) / g);
    return static_cast<float>(g * steps);
}

// Turns point 2 (x2, z2) about point 1 (x1, z1) by angle degrees in the
// ground plane and writes in dx, dz how far point 2 must move.  With angle
// 90 a point due +x of point 1 ends due -z of it.  Coincident points do not
// move.  Returns true.
bool RotateHelper(float x1, float z1, float x2, float z2, float angle, float* dx, float* dz);

} // namespace Trevalder

#endif
