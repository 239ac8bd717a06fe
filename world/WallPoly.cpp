#include "world/WallPoly.h"

#include "foundation/MgcDistance.h"
#include "foundation/MgcVertex.h"
#include "scene/BoundingSphere.h"

namespace Trevalder
{

namespace
{
Mgc::Triangle3 Triangle(const Plane& p)
{
    return Mgc::Triangle3::FromCorners(ToMgc(p.GetVertex(0)), ToMgc(p.GetVertex(1)),
                                       ToMgc(p.GetVertex(2)));
}
} // namespace

bool WallPoly::Intersects(const BoundingSphere& sphere) const
{
    return Mgc::TestIntersection(Triangle(*this),
                                 Mgc::Sphere(ToMgc(sphere.GetCentre()), sphere.GetRadius()));
}

bool WallPoly::Intersects(const BoundingSphere& from, const BoundingSphere& to) const
{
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
