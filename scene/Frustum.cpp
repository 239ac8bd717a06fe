/*
 * Keeps the six view planes in one file-wide array: Create() fills them from the current GL
 * matrices, and Contains() and SphereInFrustum() test spheres against them. The planes are
 * unit-normalised so a plane's value at a point is a signed distance that can be compared with a
 * radius. A process reset sets them back to all zero, which holds everything.
 */
#include "scene/Frustum.h"

#include "foundation/Matrix.h"
#include "foundation/ProcessState.h"
#include "scene/BoundingSphere.h"

#include <algorithm>
#include <cmath>

namespace Trevalder
{

namespace
{
// Before the first Create every plane is 0 = 0, which holds everything.
float s_planes[6][4] = {};

void ForgetPlanes()
{
    std::fill(&s_planes[0][0], &s_planes[0][0] + sizeof s_planes / sizeof(float), 0.0f);
}
const bool s_resetRegistered = ProcessState::Register(&ForgetPlanes);

// Scaling all four values by the length of (a, b, c) turns the plane value into a distance; a
// plane with no normal is stored unscaled.
void SetPlane(int i, float a, float b, float c, float d)
{
    float len = std::sqrt(a * a + b * b + c * c);
    if (len > 0.0f)
    {
        a /= len;
        b /= len;
        c /= len;
        d /= len;
    }
    s_planes[i][0] = a;
    s_planes[i][1] = b;
    s_planes[i][2] = c;
    s_planes[i][3] = d;
}
} // namespace

Frustum* Frustum::Instance()
{
    static Frustum s_frustum;
    return &s_frustum;
}

void Frustum::Create()
{
    ExtractFrustum();
}

bool Frustum::Contains(const BoundingSphere& sphere) const
{
    // A zero radius is taken as inside without testing the planes.
    if (sphere.GetRadius() == 0.0f)
    {
        return true;
    }
    const VertexBase& c = sphere.GetCentre();
    return SphereInFrustum(c.x, c.y, c.z, sphere.GetRadius());
}

void ExtractFrustum()
{
    Matrix modelView;
    Matrix projection;
    modelView.ModelView();
    projection.Projection();
    // Projection after model-view, in OpenGL's column order: row r of the
    // clip matrix is (clip[r], clip[4 + r], clip[8 + r], clip[12 + r]).
    const Matrix clip = modelView * projection;
    // Element (row r, column i) of the column-ordered clip matrix.
    auto row = [&](int r, int i) { return clip[4 * i + r]; };
    for (int side = 0; side < 6; ++side)
    {
        int r = side / 2;               // right/left: row 0, bottom/top: row 1, far/near: row 2
        // Each plane is row 3 plus or minus row r: right (0) is row 3 minus row 0, left (1) row 3
        // plus row 0, bottom (2) plus row 1, top (3) minus row 1, far (4) minus row 2, near (5)
        // plus row 2.
        bool subtract = (side == 0 || side == 3 || side == 4);
        float s = subtract ? -1.0f : 1.0f;
        SetPlane(side, row(3, 0) + s * row(r, 0), row(3, 1) + s * row(r, 1),
                 row(3, 2) + s * row(r, 2), row(3, 3) + s * row(r, 3));
    }
}

bool SphereInFrustum(float x, float y, float z, float radius)
{
    for (int i = 0; i < 6; ++i)
    {
        const float* p = s_planes[i];
        // For plane (1, 0, 0, 0), a sphere at x = -2 with radius 2 gives -2 <= -2 and is rejected;
        // at x = -1.9 it passes this plane.
        if (p[0] * x + p[1] * y + p[2] * z + p[3] <= -radius)
        {
            return false;
        }
    }
    return true;
}

const float* GetFrustumPlane(int i)
{
    // i must be 0 to 5.
    return s_planes[i];
}

} // namespace Trevalder
