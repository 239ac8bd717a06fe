/*
 * Represents a plane through three vertices as a x + b y + c z + d = 0, with (a, b, c) the normal
 * from Geometry::MakeNormal. The coefficients are computed when the third vertex is added and stay
 * zero until then. Equality and the PlaneLessThan ordering compare coefficients within 0.00005, so
 * nearly equal planes from different height servers match.
 */
#include "world/Plane.h"

#include "foundation/Geometry.h"

#include <cmath>

namespace Trevalder
{

namespace
{
const float TOLERANCE = 0.00005f;
const float GROUND_NORMAL_Y = 0.7f;
} // namespace

Plane::Plane() : m_a(0), m_b(0), m_c(0), m_d(0)
{
}

void Plane::AddVertex(const VertexBase& v, unsigned i)
{
    // Indices past 2 are ignored; only index 2 computes the coefficients, so it must be added
    // last.
    if (i > 2)
    {
        return;
    }
    m_vertices[i] = v;
    if (i == 2)
    {
        CreateCoefficients();
    }
}

void Plane::CreateCoefficients()
{
    VertexBase normal;
    Geometry::MakeNormal(m_vertices[0], m_vertices[1], m_vertices[2], &normal);
    m_a = normal.x;
    m_b = normal.y;
    m_c = normal.z;
    const VertexBase& p = m_vertices[0];
    m_d = -(m_a * p.x + m_b * p.y + m_c * p.z);
    if (m_d == 0.0f)
    {
        // A negative zero compares equal to 0, so this store replaces it with positive zero.
        m_d = 0.0f; // no negative zero
    }
}

void Plane::GetNormal(float* pOut) const
{
    pOut[0] = m_a;
    pOut[1] = m_b;
    pOut[2] = m_c;
}

void Plane::GetEdge(unsigned i, float* pX0, float* pZ0, float* pX1, float* pZ1) const
{
    const VertexBase& from = GetVertex(i);
    // Edge i runs from vertex i to the next one, wrapping around: edge 2 goes from vertex 2 to
    // vertex 0.
    const VertexBase& to = GetVertex((i + 1) % 3);
    *pX0 = from.x;
    *pZ0 = from.z;
    *pX1 = to.x;
    *pZ1 = to.z;
}

bool Plane::IsHeightPoly() const
{
    // A normal y above 0.7 counts as ground; exactly 0.7 does not.
    return m_b > GROUND_NORMAL_Y;
}

bool Plane::operator==(const Plane& other) const
{
    return std::fabs(m_a - other.m_a) < TOLERANCE && std::fabs(m_b - other.m_b) < TOLERANCE &&
           std::fabs(m_c - other.m_c) < TOLERANCE && std::fabs(m_d - other.m_d) < TOLERANCE;
}

int Plane::ClassifyPoint(const VertexBase& p) const
{
    // The sign is exact, with no tolerance, so a point a hair off the plane counts as in front or
    // behind.
    float s = m_a * p.x + m_b * p.y + m_c * p.z + m_d;
    if (s > 0.0f)
    {
        return IN_FRONT;
    }
    if (s < 0.0f)
    {
        return BEHIND;
    }
    return ON_PLANE;
}

bool PlaneLessThan::operator()(const Plane& p, const Plane& q) const
{
    const float coeffP[3] = {p.GetA(), p.GetB(), p.GetC()};
    const float coeffQ[3] = {q.GetA(), q.GetB(), q.GetC()};
    for (int i = 0; i < 3; ++i)
    {
        if (coeffP[i] < coeffQ[i] - TOLERANCE)
        {
            return true;
        }
        if (coeffP[i] > coeffQ[i] + TOLERANCE)
        {
            return false;
        }
    }
    // When a, b and c all fall within the tolerance, d decides the order.
    return p.GetD() < q.GetD() - TOLERANCE;
}

} // namespace Trevalder
