// A wall triangle: every triangle of the collision geometry that is not
// ground.  Walls are met by spheres, standing or moving; a sphere never hits
// a wall from the wall's back side.
#ifndef TREVALDER_WALL_POLY_H
#define TREVALDER_WALL_POLY_H

#include "world/Plane.h"

namespace Trevalder
{

class BoundingSphere;

class WallPoly : public Plane
{
public:
    WallPoly() {}
    explicit WallPoly(const Plane& plane) : Plane(plane) {}

    // Whether the sphere meets the triangle (touching included).
    bool Intersects(const BoundingSphere& sphere) const;

    // Whether a sphere moving from `from` to `to` hits the wall: no hit when
    // it starts behind the plane, nor when it ends in front without touching
    // the triangle; otherwise a hit when the path of its centre comes closer
    // to the triangle than the start radius.
    bool Intersects(const BoundingSphere& from, const BoundingSphere& to) const;

    // Normal y below 0.7: true for every wall a height server holds.
    bool IsCeiling() const;
    bool IntersectsCeiling(const BoundingSphere& from, const BoundingSphere& to) const
    {
        return Intersects(from, to);
    }
};

} // namespace Trevalder

#endif
