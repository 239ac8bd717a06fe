// A walkable triangle: a Plane whose normal's y exceeds 0.7, with its x-z
// box and x-z outline for the ground queries.  CreateBoundingBox must run
// after construction before any query (HeightServer::InsertPoly does it).
#ifndef TREVALDER_HEIGHT_POLY_H
#define TREVALDER_HEIGHT_POLY_H

#include "foundation/MgcVector.h"
#include "world/Plane.h"

#include <array>

namespace Trevalder
{

class HeightPoly : public Plane
{
public:
    HeightPoly();
    explicit HeightPoly(const Plane& plane);

    // Outline = (x, z) of the three vertices in order; box = their bounds.
    void CreateBoundingBox();

    // The plane's height at (x, z): -(a x + c z + d) / b.
    float GetY(float x, float z) const;

    // Inside the x-z box, bounds included.
    bool IsInBox(float x, float z) const;
    // Inside the box and inside the outline (the geometry kit's rule).
    bool IsIn(float x, float z) const;
    // Whether any corner of the rectangle, tried (x0, z0), (x0, z1),
    // (x1, z1), (x1, z0), lies in the box: a corner test, so a rectangle
    // that encloses the box without a corner inside it does not count.
    bool IsInBox(float x0, float x1, float z0, float z1) const;
    bool BoxesIntersect(const HeightPoly& other) const;

    float GetMinX() const { return m_minX; }
    float GetMinZ() const { return m_minZ; }
    float GetMaxX() const { return m_maxX; }
    float GetMaxZ() const { return m_maxZ; }

private:
    float m_minX;
    float m_minZ;
    float m_maxX;
    float m_maxZ;
    // Held in place, not on the heap: characters copy thousands of height
    // polys a second into their combined servers.
    std::array<Mgc::Vector2, 3> m_outline;
    int m_outlineSize;
};

} // namespace Trevalder

#endif
