/*
 * Caches each triangle's x-z outline and bounds so that ground queries can reject by box before
 * the exact polygon test.
 */
#include "world/HeightPoly.h"

#include "foundation/MgcPolygon2.h"

#include <algorithm>

namespace Trevalder
{

HeightPoly::HeightPoly() : m_minX(0), m_minZ(0), m_maxX(0), m_maxZ(0), m_outlineSize(0)
{
}

HeightPoly::HeightPoly(const Plane& plane)
    : Plane(plane), m_minX(0), m_minZ(0), m_maxX(0), m_maxZ(0), m_outlineSize(0)
{
}

void HeightPoly::CreateBoundingBox()
{
    for (unsigned i = 0; i < 3; ++i)
    {
        // Dropping y projects the triangle onto the ground plane.
        m_outline[i] = Mgc::Vector2(m_vertices[i].x, m_vertices[i].z);
    }
    m_outlineSize = 3;
    m_minX = std::min(m_vertices[0].x, std::min(m_vertices[1].x, m_vertices[2].x));
    m_maxX = std::max(m_vertices[0].x, std::max(m_vertices[1].x, m_vertices[2].x));
    m_minZ = std::min(m_vertices[0].z, std::min(m_vertices[1].z, m_vertices[2].z));
    m_maxZ = std::max(m_vertices[0].z, std::max(m_vertices[1].z, m_vertices[2].z));
}

// Example: a = 0, b = 1, c = 0, d = -2 gives height 2 everywhere.
float HeightPoly::GetY(float x, float z) const
{
    // A height poly's normal y exceeds 0.7, so b is never 0 here.
    return -(m_a * x + m_c * z + m_d) / m_b;
}

bool HeightPoly::IsInBox(float x, float z) const
{
    return m_minX <= x && x <= m_maxX && m_minZ <= z && z <= m_maxZ;
}

bool HeightPoly::IsIn(float x, float z) const
{
    // The cheap box test runs first, and the exact outline test only for points inside the box.
    return IsInBox(x, z) &&
           Mgc::PointInPolygon(m_outlineSize, m_outline.data(), Mgc::Vector2(x, z));
}

bool HeightPoly::IsInBox(float x0, float x1, float z0, float z1) const
{
    return IsInBox(x0, z0) || IsInBox(x0, z1) || IsInBox(x1, z1) || IsInBox(x1, z0);
}

bool HeightPoly::BoxesIntersect(const HeightPoly& other) const
{
    // This is the corner test, so it asks whether a corner of other's box lies in this box, not
    // the reverse.
    return IsInBox(other.m_minX, other.m_maxX, other.m_minZ, other.m_maxZ);
}

} // namespace Trevalder
