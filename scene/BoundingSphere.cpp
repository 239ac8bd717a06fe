/*
 * Holds a centre and radius that are read from and written to a File as four floats, tested
 * against spheres and segments, merged through Mgc::MergeSpheres and fitted around a leaf's mesh.
 * A radius of exactly 0 merges away under operator+, and a radius below 5e-05 never meets another
 * sphere.
 */
#include "scene/BoundingSphere.h"

#include "foundation/File.h"
#include "foundation/MgcSphere.h"
#include "foundation/MgcVertex.h"
#include "scene/LeafData.h"
#include "scene/Polygon.h"
#include "scene/SolidLeaf.h"

#include <cmath>

namespace Trevalder
{

bool BoundingSphere::Load(File* pFile)
{
    // Reads into locals so that a failed read leaves the sphere as it was.
    float centre[3] = {0, 0, 0};
    float r = 0;
    if (!pFile->ExpectFloats(centre, 3, "Failed to load bounding sphere centre") ||
        !pFile->ExpectFloat(&r, "Failed to load bounding sphere radius"))
    {
        return false;
    }
    m_centre = VertexBase(centre[0], centre[1], centre[2]);
    m_radius = r;
    return true;
}

bool BoundingSphere::Save(File* pFile) const
{
    // The && chain stops at the first write that fails.
    return pFile->WriteComment("// Sphere x, y, z, r") && pFile->WriteFloat(m_centre.x) &&
           pFile->WriteFloat(m_centre.y) && pFile->WriteFloat(m_centre.z) && pFile->WriteFloat(m_radius);
}

bool BoundingSphere::Intersects(const BoundingSphere& other) const
{
    const float smallest = 5e-05f;
    // A radius this small never intersects, even when the two centres coincide.
    if (std::fabs(m_radius) < smallest || std::fabs(other.m_radius) < smallest)
    {
        return false;
    }
    // Squared distances avoid a square root. Radii 1 and 2 with centres 3 apart test 9 < 9, which
    // is false, so touching spheres do not intersect.
    float reach = m_radius + other.m_radius;
    return SquareDist(m_centre, other.m_centre) < reach * reach;
}

bool BoundingSphere::Intersects(const Mgc::Segment3& segment, float) const
{
    // The float argument is ignored; <= makes a segment that just grazes the sphere count as a
    // hit.
    return Mgc::SqrDistance(ToMgc(m_centre), segment) <= m_radius * m_radius;
}

bool BoundingSphere::Intersects(const VertexBase& a, const VertexBase& b, float unused) const
{
    // The segment is built from origin a and offset b - a, so it spans from a to b.
    Mgc::Segment3 segment(ToMgc(a), ToMgc(b) - ToMgc(a));
    return Intersects(segment, unused);
}

BoundingSphere& BoundingSphere::operator+=(const BoundingSphere& other)
{
    *this = *this + other;
    return *this;
}

BoundingSphere operator+(const BoundingSphere& a, const BoundingSphere& b)
{
    // Only b's exactly zero radius is a special case; an a of radius 0 still goes through
    // MergeSpheres.
    if (b.GetRadius() == 0.0f)
    {
        return a;
    }
    Mgc::Sphere merged = Mgc::MergeSpheres(Mgc::Sphere(ToMgc(a.GetCentre()), a.GetRadius()),
                                           Mgc::Sphere(ToMgc(b.GetCentre()), b.GetRadius()));
    return BoundingSphere(FromMgc(merged.centre), merged.radius);
}

bool operator==(const BoundingSphere& a, const BoundingSphere& b)
{
    return a.GetCentre() == b.GetCentre() && a.GetRadius() == b.GetRadius();
}

void BoundingSphere::SetFromLeaf(const SolidLeaf& leaf)
{
    // Straight through the mesh's vertices: placing a level computes a
    // sphere for every leaf of every object it adds.
    const LeafData* pMesh = leaf.GetLeafData();
    // A null mesh is handled like one with no polygons.
    const int n = pMesh ? pMesh->GetNumPolygons() : 0;
    if (n <= 0)
    {
        return;
    }
    // The bounds start at ±10000, so only positions inside that range set both ends on the first
    // vertex.
    float lo[3] = {10000, 10000, 10000};
    float hi[3] = {-10000, -10000, -10000};
    for (int i = 0; i < n; ++i)
    {
        const Polygon* pPoly = pMesh->GetPolygon(i);
        const int count = pPoly ? pPoly->GetNumVertices() : 0;
        for (int v = 0; v < count; ++v)
        {
            const float* p = pPoly->GetVertex(v).GetAbsoluteArray();
            for (int k = 0; k < 3; ++k)
            {
                if (p[k] < lo[k])
                {
                    lo[k] = p[k];
                }
                if (p[k] > hi[k])
                {
                    hi[k] = p[k];
                }
            }
        }
    }
    // The centre is the middle of the axis extent, not the smallest enclosing sphere; points
    // (0,0,0) and (2,0,0) give centre (1,0,0) and radius 1.
    const VertexBase centre((lo[0] + hi[0]) * 0.5f, (lo[1] + hi[1]) * 0.5f, (lo[2] + hi[2]) * 0.5f);
    // The second pass keeps the largest squared distance and takes one square root at the end.
    float largest = 0;
    for (int i = 0; i < n; ++i)
    {
        const Polygon* pPoly = pMesh->GetPolygon(i);
        const int count = pPoly ? pPoly->GetNumVertices() : 0;
        for (int v = 0; v < count; ++v)
        {
            const float d = SquareDist(centre, pPoly->GetVertex(v).GetAbsolute());
            if (d > largest)
            {
                largest = d;
            }
        }
    }
    m_centre = centre;
    m_radius = std::sqrt(largest);
}

} // namespace Trevalder
