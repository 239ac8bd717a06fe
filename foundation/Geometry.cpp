/*
 * Implements the vector helpers of Geometry.h on float triples. The VertexBase overloads copy x, y
 * and z into arrays, call the float form and build a VertexBase from the result. RotateHelper
 * finds point 2's bearing about point 1, adds the angle and returns how far point 2 must move.
 */
#include "foundation/Geometry.h"

#include "foundation/Angle.h"

#include <algorithm>
#include <cmath>

namespace Trevalder
{

namespace Geometry
{

float GetXZAngle(const VertexBase& a, const VertexBase& b)
{
    // atan2 takes (dx, dz), so down +z gives 0 and down +x gives 90. Adding 180 moves these to 180
    // and 270: b due +x of a gives 270.
    double heading = std::atan2(static_cast<double>(b.x - a.x), static_cast<double>(b.z - a.z));
    return static_cast<float>(heading / PI * 180.0) + 180.0f;
}

float Normalize(float* v)
{
    float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length != 0.0f)
    {
        v[0] /= length;
        v[1] /= length;
        v[2] /= length;
    }
    return length;
}

// The products go into locals before out is written, so an out that aliases u or v is not read
// after it has been changed.
void CrossProduct(const float* u, const float* v, float* out)
{
    float x = u[1] * v[2] - v[1] * u[2];
    float y = v[0] * u[2] - u[0] * v[2];
    float z = u[0] * v[1] - v[0] * u[1];
    out[0] = x;
    out[1] = y;
    out[2] = z;
}

void CrossProduct(const VertexBase& u, const VertexBase& v, VertexBase* out)
{
    const float uu[3] = {u.x, u.y, u.z};
    const float vv[3] = {v.x, v.y, v.z};
    float r[3];
    CrossProduct(uu, vv, r);
    *out = VertexBase(r[0], r[1], r[2]);
}

float DotProduct(const VertexBase& a, const VertexBase& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

void MakeNormal(const float* a, const float* b, const float* c, float* out)
{
    // Two edge vectors of the triangle. When they are parallel their cross product is zero, and
    // Normalize leaves it as zero.
    const float ab[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    const float bc[3] = {b[0] - c[0], b[1] - c[1], b[2] - c[2]};
    CrossProduct(ab, bc, out);
    Normalize(out);
}

void MakeNormal(const VertexBase& a, const VertexBase& b, const VertexBase& c, VertexBase* out)
{
    const float aa[3] = {a.x, a.y, a.z};
    const float bb[3] = {b.x, b.y, b.z};
    const float cc[3] = {c.x, c.y, c.z};
    float r[3];
    MakeNormal(aa, bb, cc, r);
    *out = VertexBase(r[0], r[1], r[2]);
}

} // namespace Geometry

bool RotateHelper(float x1, float z1, float x2, float z2, float angle, float* dx, float* dz)
{
    // r is the distance between the points. Turning point 2 keeps it on a circle of this radius
    // about point 1.
    double r = std::sqrt(static_cast<double>(x1 - x2) * (x1 - x2) + static_cast<double>(z1 - z2) * (z1 - z2));
    if (r == 0.0)
    {
        // Turning a point about itself moves nothing.
        *dx = 0.0f;
        *dz = 0.0f;
        return true;
    }
    // Rounding can push the sine a hair past 1 when the points lie along z.
    double sine = std::max(-1.0, std::min(1.0, (z2 - z1) / r));
    // asin only covers half the circle, giving bearings in [0,180] after the +90. A point 2 lying
    // on the +x side is mirrored to 360 - bearing.
    double bearing = std::asin(sine) / PI * 180.0 + 90.0;
    if (x1 < x2)
    {
        bearing = 360.0 - bearing;
    }
    // The new place is point 1 plus r times (sin theta, cos theta). For point 1 at (0,0), point 2
    // at (1,0) and angle 90: the bearing is 270, theta is 180 degrees, and dx, dz come out as -1,
    // -1, putting point 2 at (0,-1).
    double theta = (bearing - 180.0 + angle) / 180.0 * PI;
    *dx = static_cast<float>(x1 + r * std::sin(theta) - x2);
    *dz = static_cast<float>(z1 + r * std::cos(theta) - z2);
    return true;
}

} // namespace Trevalder
