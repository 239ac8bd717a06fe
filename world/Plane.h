// A triangle with its plane equation: three vertices (world coordinates, in
// the order they were set) and the coefficients (a, b, c, d), where (a, b, c)
// is the unit normal (P0 - P1) x (P1 - P2) -- toward the side from which the
// corners run counter-clockwise -- and a*x + b*y + c*z + d = 0 on the plane.
// A degenerate triangle keeps the normal (0, 0, 0) and d = 0.
//
// A triangle is ground (a height poly) when its normal's y exceeds 0.7, so a
// steep slope, a wall, an underside or a triangle wound the wrong way is a
// wall.
#ifndef TREVALDER_PLANE_H
#define TREVALDER_PLANE_H

#include "foundation/VertexBase.h"

namespace Trevalder
{

class Plane
{
public:
    // Three points at the origin and all four coefficients 0.
    Plane();

    // Stores v as vertex i (0, 1 or 2; any other index is ignored); storing
    // vertex 2 recomputes the coefficients.
    void AddVertex(const VertexBase& v, unsigned i);
    void CreateCoefficients();

    const VertexBase& GetVertex(unsigned i) const { return m_vertices[i < 3 ? i : 2]; }
    void GetNormal(float* pOut) const;
    VertexBase GetNormal() const { return VertexBase(m_a, m_b, m_c); }
    float GetA() const { return m_a; }
    float GetB() const { return m_b; }
    float GetC() const { return m_c; }
    float GetD() const { return m_d; }

    // The x-z projection of edge i (0: vertex 0 to 1, 1: 1 to 2, 2: 2 to 0)
    // as start x, start z, end x, end z.
    void GetEdge(unsigned i, float* pX0, float* pZ0, float* pX1, float* pZ1) const;

    // Normal y above 0.7.
    bool IsHeightPoly() const;

    // Each coefficient within 5e-05 (the vertices are not compared).
    bool operator==(const Plane& other) const;

    enum PointSide
    {
        IN_FRONT = 0,
        BEHIND = 1,
        ON_PLANE = 2
    };
    // The side of the plane the point lies on.
    int ClassifyPoint(const VertexBase& p) const;

protected:
    VertexBase m_vertices[3];
    float m_a;
    float m_b;
    float m_c;
    float m_d;
};

// The order of planes used to sort and thin out the walls a character meets:
// by a, then b, then c, each within 5e-05, then by d.
struct PlaneLessThan
{
    bool operator()(const Plane& p, const Plane& q) const;
};

} // namespace Trevalder

#endif
