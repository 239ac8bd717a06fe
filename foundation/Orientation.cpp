/*
 * Places things in the scene from six floats: a position and three rotations in degrees. Draw
 * issues fixed-function OpenGL calls directly, and TransformMatrix builds the same steps into a
 * Matrix for code that needs the numbers. The rotation setters and Interpolate wrap angles through
 * WrapTurns, while the operators and direct member writes do not, so stored rotations can lie
 * outside -360 to 360.
 */
#include "foundation/Orientation.h"

#include "foundation/File.h"
#include "foundation/Geometry.h"
#include "foundation/Matrix.h"

#include <GL/gl.h>
#include <cmath>

namespace Trevalder
{

namespace
{

// a - 360 * trunc(a / 360), the quotient taken in single precision.
// Truncating in floating point rather than to an int keeps huge angles from
// overflowing; for every angle an int could hold the result is the same.
float WrapTurns(float degrees)
{
    // Example: 1000 / 360 truncates to 2, giving 1000 - 720 = 280; -45 truncates to 0 and stays
    // -45.
    float turns = std::trunc(degrees / 360.0f);
    return degrees - 360.0f * turns;
}

} // namespace

bool Orientation::Load(File* pFile)
{
    return pFile->ExpectFloats({{&x, "Expected orientation X."},
                                {&y, "Expected orientation Y."},
                                {&z, "Expected orientation Z."},
                                {&xRot, "Expected orientation X rotation."},
                                {&yRot, "Expected orientation Y rotation."},
                                {&zRot, "Expected orientation Z rotation."}});
}

void Orientation::Draw() const
{
    // No push or pop here. Each call only multiplies onto whatever matrix the caller has made
    // current.
    glTranslatef(x, y, z);
    glRotatef(xRot, 1, 0, 0);
    glRotatef(yRot, 0, 1, 0);
    glRotatef(zRot, 0, 0, 1);
}

void Orientation::DrawReverse() const
{
    glRotatef(xRot, 1, 0, 0);
    glRotatef(-yRot, 0, 1, 0);
    glRotatef(zRot, 0, 0, 1);
    glTranslatef(x, y, z);
}

void Orientation::TransformMatrix(Matrix* pM) const
{
    Matrix f;
    // Each step multiplies the new factor on the left of *pM, in translate, X, Y, Z order. The
    // stored degrees go through degToRad first.
    f.translate(x, y, z);
    *pM = f * *pM;
    f.rotatex(degToRad(xRot));
    *pM = f * *pM;
    f.rotatey(degToRad(yRot));
    *pM = f * *pM;
    f.rotatez(degToRad(zRot));
    *pM = f * *pM;
}

void Orientation::SetXRot(float degrees)
{
    xRot = WrapTurns(degrees);
}

void Orientation::SetYRot(float degrees)
{
    yRot = WrapTurns(degrees);
}

void Orientation::SetZRot(float degrees)
{
    zRot = WrapTurns(degrees);
}

Orientation& Orientation::operator+=(const Orientation& rhs)
{
    x += rhs.x;
    y += rhs.y;
    z += rhs.z;
    // Rotations add without wrapping: 300 plus 100 stores 400, where SetXRot would store 40.
    xRot += rhs.xRot;
    yRot += rhs.yRot;
    zRot += rhs.zRot;
    return *this;
}

Orientation& Orientation::operator-=(const Orientation& rhs)
{
    x -= rhs.x;
    y -= rhs.y;
    z -= rhs.z;
    xRot -= rhs.xRot;
    yRot -= rhs.yRot;
    zRot -= rhs.zRot;
    return *this;
}

bool Orientation::operator==(const Orientation& rhs) const
{
    // Tolerant, while operator< is exact: x of 0 and 0.00001 compare equal here, yet the first is
    // less than the second.
    return IsNear(x, rhs.x) && IsNear(y, rhs.y) && IsNear(z, rhs.z) && IsNear(xRot, rhs.xRot) &&
           IsNear(yRot, rhs.yRot) && IsNear(zRot, rhs.zRot);
}

bool Orientation::operator<(const Orientation& rhs) const
{
    const float lhsValues[6] = {x, y, z, xRot, yRot, zRot};
    const float rhsValues[6] = {rhs.x, rhs.y, rhs.z, rhs.xRot, rhs.yRot, rhs.zRot};
    for (int i = 0; i < 6; ++i)
    {
        if (lhsValues[i] != rhsValues[i])
        {
            return lhsValues[i] < rhsValues[i];
        }
    }
    return false;
}

void Orientation::SnapTo(float positionGrid, float rotationGrid)
{
    x = Snap(x, positionGrid);
    y = Snap(y, positionGrid);
    z = Snap(z, positionGrid);
    xRot = Snap(xRot, rotationGrid);
    yRot = Snap(yRot, rotationGrid);
    zRot = Snap(zRot, rotationGrid);
}

Orientation operator+(const Orientation& a, const Orientation& b)
{
    Orientation r(a);
    r += b;
    return r;
}

Orientation operator-(const Orientation& a, const Orientation& b)
{
    Orientation r(a);
    r -= b;
    return r;
}

Orientation OrientationAt(const VertexBase& position)
{
    Orientation o;
    o.x = position.x;
    o.y = position.y;
    o.z = position.z;
    return o;
}

Orientation Interpolate(const Orientation& a, const Orientation& b, float t)
{
    Orientation r;
    // t is not clamped: a t of 2 from x 0 to x 10 gives 20.
    r.x = a.x + (b.x - a.x) * t;
    r.y = a.y + (b.y - a.y) * t;
    r.z = a.z + (b.z - a.z) * t;
    // Wrapped only after blending, so the stored values are blended as they stand: 10 to 370 at
    // 0.5 gives 190, not 10.
    r.SetXRot(a.xRot + (b.xRot - a.xRot) * t);
    r.SetYRot(a.yRot + (b.yRot - a.yRot) * t);
    r.SetZRot(a.zRot + (b.zRot - a.zRot) * t);
    return r;
}

} // namespace Trevalder
