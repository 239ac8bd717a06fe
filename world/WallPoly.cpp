#include "world/WallPoly.h"

#include "foundation/MgcDistance.h"
#include "foundation/MgcVertex.h"
#include "scene/BoundingSphere.h"

#include <algorithm>

namespace Trevalder
{

namespace
{
// Whether the triangle's box comes within reach of the box of the points a
// and b.  The kit's tests can only find a hit where this holds, so it rejects
// the far walls of a server cheaply without changing any answer; the reach
// has a margin for the kit's rounding.
bool BoxWithinReach(const Plane& p, const VertexBase& a, const VertexBase& b, float reach)
{
    reach += 0.001f;
    const VertexBase& v0 = p.GetVertex(0);
    const VertexBase& v1 = p.GetVertex(1);
    const VertexBase& v2 = p.GetVertex(2);
    const float tri[3][3] = {{v0.x, v1.x, v2.x}, {v0.y, v1.y, v2.y}, {v0.z, v1.z, v2.z}};
    const float lo[3] = {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    const float hi[3] = {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    for (int axis = 0; axis < 3; ++axis)
    {
        const float* t = tri[axis];
        if (std::max(t[0], std::max(t[1], t[2])) < lo[axis] - reach ||
            std::min(t[0], std::min(t[1], t[2])) > hi[axis] + reach)
        {
            return false;
        }
    }
    return true;
}

Mgc::Triangle3 Triangle(const Plane& p)
{
    return Mgc::Triangle3::FromCorners(ToMgc(p.GetVertex(0)), ToMgc(p.GetVertex(1)),
                                       ToMgc(p.GetVertex(2)));
}
} // namespace

bool WallPoly::Intersects(const BoundingSphere& sphere) const
{
    const VertexBase& c = sphere.GetCentre();
    if (!BoxWithinReach(*this, c, c, sphere.GetRadius()))
    {
        return false;
    }
    return Mgc::TestIntersection(Triangle(*this),
                                 Mgc::Sphere(ToMgc(sphere.GetCentre()), sphere.GetRadius()));
}

bool WallPoly::Intersects(const BoundingSphere& from, const BoundingSphere& to) const
{
    if (!BoxWithinReach(*this, from.GetCentre(), to.GetCentre(), std::max(from.GetRadius(), to.GetRadius())))
    {
        return false;
    }
    if (ClassifyPoint(from.GetCentre()) == BEHIND)
    {
        return false;
    }
    if (ClassifyPoint(to.GetCentre()) == IN_FRONT && !Intersects(to))
    {
        return false;
    }
    Mgc::Vector3 start = ToMgc(from.GetCentre());
    Mgc::Segment3 path(start, ToMgc(to.GetCentre()) - start);
    float r = from.GetRadius();
    return Mgc::SqrDistance(path, Triangle(*this)) < r * r;
}

bool WallPoly::IsCeiling() const
{
    return double(m_b) < 0.7;
}

} // namespace Trevalder
