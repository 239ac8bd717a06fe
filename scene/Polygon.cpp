/*
 * Keeps a polygon's vertices and hands drawing and loading to installed strategy objects. From the
 * vertices it also sets flat normals and pushes world-space triangles into a height server.
 */
#include "scene/Polygon.h"

#include "foundation/File.h"
#include "foundation/Geometry.h"
#include "foundation/Matrix.h"
#include "foundation/ProcessState.h"
#include "scene/PolyDrawer.h"
#include "scene/PolyLoader.h"
#include "world/HeightServer.h"
#include "world/Plane.h"

namespace Trevalder
{

PolyDrawer* Polygon::s_polyDrawer = 0;
PolyLoader* Polygon::s_polyLoader = 0;
const bool s_startValuesRegistered =
    RegisterStartValue(&Polygon::s_polyDrawer) && RegisterStartValue(&Polygon::s_polyLoader);

void Polygon::InsertVertex(const SceneVertex& v, int index)
{
    if (index < 0)
    {
        // Out-of-range indices are clamped: -3 inserts at the front, and an index past the end
        // appends.
        index = 0;
    }
    if (index > GetNumVertices())
    {
        index = GetNumVertices();
    }
    m_vertices.insert(m_vertices.begin() + index, v);
}

void Polygon::Draw()
{
    if (s_polyDrawer)
    {
        s_polyDrawer->Draw(this);
    }
}

bool Polygon::Load(File* pFile, bool hasTexCoords)
{
    if (!s_polyLoader)
    {
        pFile->ReportError("No polygon loader is installed.");
        return false;
    }
    return s_polyLoader->Load(pFile, this, hasTexCoords);
}

void Polygon::SetPerpendicularNormals()
{
    if (m_vertices.size() < 3)
    {
        return;
    }
    VertexBase normal;
    // The normal of the first three vertices is given to every vertex, which suits a flat polygon.
    Geometry::MakeNormal(m_vertices[0], m_vertices[1], m_vertices[2], &normal);
    for (SceneVertex& v : m_vertices)
    {
        v.SetNormal(normal.x, normal.y, normal.z);
    }
}

void Polygon::StoreAbsoluteCoords(Matrix m, HeightServer* pHeightServer)
{
    // Absolute positions are computed first, since the planes are built from them.
    RecalculateAbsoluteCoords(m);
    int n = GetNumVertices();
    // The polygon is split into a fan from vertex 0: five vertices give triangles 0-1-2, 0-2-3 and
    // 0-3-4.
    for (int last = 2; last < n; ++last)
    {
        Plane plane;
        plane.AddVertex(m_vertices[0].GetAbsolute(), 0);
        plane.AddVertex(m_vertices[last - 1].GetAbsolute(), 1);
        plane.AddVertex(m_vertices[last].GetAbsolute(), 2);
        pHeightServer->InsertPoly(plane);
    }
}

void Polygon::RecalculateAbsoluteCoords(const Matrix& m)
{
    for (SceneVertex& v : m_vertices)
    {
        v.CalcAbsoluteCoord(m);
    }
}

} // namespace Trevalder
