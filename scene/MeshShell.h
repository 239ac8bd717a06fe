// The surface of a placed node tree in world coordinates: the triangles of
// its leaves' meshes where the tree was last placed (the absolute positions
// that CreateBoundingSphere or RecalculateAbsoluteCoords leaves in them), so
// that later placements of the same shared meshes do not move it.
//
// It answers whether a point lies inside the surface or within a distance of
// it.  Inside means enclosed by it: the surface's triangles wind round the
// point, so a point within any of the closed shapes of a mesh is inside,
// however they overlap, and nothing is inside an open sheet.
#ifndef TREVALDER_MESH_SHELL_H
#define TREVALDER_MESH_SHELL_H

#include "foundation/MgcDistance.h"
#include "foundation/VertexBase.h"

#include <vector>

namespace Trevalder
{

class SolidComponent;

class MeshShell
{
public:
    MeshShell() : m_radius(0) {}

    // Adds the triangles of every leaf mesh below the node (polygons of more
    // corners as fans); nodes without a mesh add nothing.
    void AddSolid(SolidComponent* pSolid);
    bool IsEmpty() const { return m_triangles.empty(); }

    // Whether the point lies inside the surface, or within the distance of
    // it (touching included).  An empty shell is reached by nothing.
    bool Reaches(const VertexBase& point, float distance) const;
    // Whether the surface winds round the point.
    bool Encloses(const VertexBase& point) const;

private:
    void AddTriangle(const VertexBase& a, const VertexBase& b, const VertexBase& c);

    std::vector<Mgc::Triangle3> m_triangles;
    // A sphere round every corner, so that points far from it are settled
    // at once.
    VertexBase m_min, m_max, m_centre;
    float m_radius;
};

} // namespace Trevalder

#endif
