// One face of a leaf mesh, a shadow, a crate's footprint or a blast wave: an
// ordered list of scene vertices and, optionally, one pair of texture
// coordinates per vertex.
//
// Drawing and reading go through two strategies shared by every polygon,
// installed once at start-up: s_polyDrawer issues the OpenGL calls and
// s_polyLoader reads the polygon record in the form of the file's version.
// A polygon also puts itself, transformed to world coordinates, into a
// height server as ground or wall triangles.
#ifndef TREVALDER_POLYGON_H
#define TREVALDER_POLYGON_H

#include "foundation/SceneVertex.h"
#include "foundation/TexVertex.h"

#include <vector>

namespace Trevalder
{

class File;
class HeightServer;
class Matrix;
class PolyDrawer;
class PolyLoader;

class Polygon
{
public:
    Polygon() {}

    void Init() {}

    void AddVertex(const SceneVertex& v) { m_vertices.push_back(v); }
    // Inserts before position index (0 to the vertex count; beyond the end
    // appends).
    void InsertVertex(const SceneVertex& v, int index);
    void AddTexVertex(const TexVertex& t) { m_texVertices.push_back(t); }

    int GetNumVertices() const { return static_cast<int>(m_vertices.size()); }
    int GetNumTexVertices() const { return static_cast<int>(m_texVertices.size()); }
    // The caller passes 0 <= i < the count.
    SceneVertex& GetVertex(int i) { return m_vertices[i]; }
    const SceneVertex& GetVertex(int i) const { return m_vertices[i]; }
    TexVertex& GetTexVertex(int i) { return m_texVertices[i]; }
    const TexVertex& GetTexVertex(int i) const { return m_texVertices[i]; }

    // Through s_polyDrawer; nothing when none is installed.
    void Draw();
    // Through s_polyLoader; false (reported) when none is installed.
    bool Load(File* pFile, bool hasTexCoords);

    // The unit normal of the plane of the first three vertices, (a - b) x
    // (b - c), given to every vertex.  Fewer than three vertices: nothing.
    void SetPerpendicularNormals();

    // Every vertex's absolute position becomes its relative position
    // transformed by m, and the polygon enters the height server as
    // triangles: (0, 1, 2), then, for a polygon of more corners (old
    // records), the fan (0, 2, 3), (0, 3, 4) ... so that all of it collides.
    void StoreAbsoluteCoords(Matrix m, HeightServer* pHeightServer);
    void RecalculateAbsoluteCoords(const Matrix& m);

    static PolyDrawer* s_polyDrawer;
    static PolyLoader* s_polyLoader;

private:
    std::vector<SceneVertex> m_vertices;
    std::vector<TexVertex> m_texVertices;
};

} // namespace Trevalder

#endif
