#include "scene/MeshShell.h"

#include "scene/Polygon.h"
#include "scene/SolidComposite.h"
#include "scene/SolidLeaf.h"

#include <algorithm>
#include <cmath>

namespace Trevalder
{

namespace
{
Mgc::Vector3 ToVector(const VertexBase& v)
{
    return Mgc::Vector3(v.x, v.y, v.z);
}

// The solid angle that the triangle a, b, c (seen from the origin, a, b and
// c being its corners less the point) covers, signed by its winding: the
// formula of Van Oosterom and Strackee.
double SolidAngle(const Mgc::Vector3& a, const Mgc::Vector3& b, const Mgc::Vector3& c)
{
    double la = a.Length(), lb = b.Length(), lc = c.Length();
    double triple = double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) +
                    double(a.y) * (double(b.z) * c.x - double(b.x) * c.z) +
                    double(a.z) * (double(b.x) * c.y - double(b.y) * c.x);
    double below = la * lb * lc + a.Dot(b) * lc + b.Dot(c) * la + c.Dot(a) * lb;
    return 2 * std::atan2(triple, below);
}
} // namespace

void MeshShell::AddSolid(SolidComponent* pSolid)
{
    if (SolidComposite* pComposite = dynamic_cast<SolidComposite*>(pSolid))
    {
        for (int i = 0; i < pComposite->GetNumChildren(); ++i)
        {
            AddSolid(pComposite->GetChild(i).GetPtr());
        }
        return;
    }
    SolidLeaf* pLeaf = dynamic_cast<SolidLeaf*>(pSolid);
    if (!pLeaf)
    {
        return;
    }
    for (int i = 0; i < pLeaf->GetNumberOfPolygons(); ++i)
    {
        const Polygon* pPolygon = pLeaf->GetPolygon(i);
        for (int last = 2; pPolygon && last < pPolygon->GetNumVertices(); ++last)
        {
            AddTriangle(pPolygon->GetVertex(0).GetAbsolute(), pPolygon->GetVertex(last - 1).GetAbsolute(),
                        pPolygon->GetVertex(last).GetAbsolute());
        }
    }
}

void MeshShell::AddTriangle(const VertexBase& a, const VertexBase& b, const VertexBase& c)
{
    if (m_triangles.empty())
    {
        m_min = m_max = a;
    }
    m_triangles.push_back(Mgc::Triangle3::FromCorners(ToVector(a), ToVector(b), ToVector(c)));
    for (const VertexBase* p : {&a, &b, &c})
    {
        m_min = VertexBase(std::min(m_min.x, p->x), std::min(m_min.y, p->y), std::min(m_min.z, p->z));
        m_max = VertexBase(std::max(m_max.x, p->x), std::max(m_max.y, p->y), std::max(m_max.z, p->z));
    }
    // The box's half diagonal holds every corner.
    m_centre = VertexBase((m_min.x + m_max.x) / 2, (m_min.y + m_max.y) / 2, (m_min.z + m_max.z) / 2);
    m_radius = std::sqrt(SquareDist(m_min, m_centre));
}

bool MeshShell::Reaches(const VertexBase& point, float distance) const
{
    if (m_triangles.empty())
    {
        return false;
    }
    float beyond = m_radius + distance;
    if (SquareDist(point, m_centre) > beyond * beyond)
    {
        return false;
    }
    Mgc::Sphere around(ToVector(point), distance);
    for (const Mgc::Triangle3& triangle : m_triangles)
    {
        if (Mgc::TestIntersection(triangle, around))
        {
            return true;
        }
    }
    return Encloses(point);
}

bool MeshShell::Encloses(const VertexBase& point) const
{
    Mgc::Vector3 p = ToVector(point);
    double total = 0;
    for (const Mgc::Triangle3& t : m_triangles)
    {
        Mgc::Vector3 a = t.origin - p;
        total += SolidAngle(a, a + t.edge0, a + t.edge1);
    }
    // A closed surface winds once round a point inside it (4 pi), twice
    // where two of its shapes overlap, and not at all round one outside.  An
    // open sheet never winds more than half a turn round a point, however
    // near or wide it is: three quarters keep it out.
    const double fullTurn = 4 * 3.14159265358979;
    return std::fabs(total) / fullTurn >= 0.75;
}

} // namespace Trevalder
