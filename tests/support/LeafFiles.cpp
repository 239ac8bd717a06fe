/*
 * Builds scene-file text for tests and sets up a data root for them. Corner writes one vertex, and
 * LeafFile and OldLeafFile use it for the leaf formats that depend on the version. CompositeFile
 * lists the children of a composite. The shape helpers build triangle lists with texture
 * coordinates. SceneFiles swaps File::s_root for a test's folder, resets the leaf state, and
 * restores the old root when it is destroyed.
 */
#include "support/LeafFiles.h"

#include "foundation/File.h"
#include "scene/DrawingStrategies.h"
#include "scene/LeafData.h"
#include "scene/LeafServer.h"

#include <sstream>

namespace Trevalder
{

namespace
{
// A corner is three lines, or five with s and t; the reader must be told the same texCoords flag,
// or every later value shifts.
void Corner(std::ostringstream& out, const TestCorner& c, bool texCoords)
{
    out << c.x << "\n" << c.y << "\n" << c.z << "\n";
    if (texCoords)
    {
        out << c.s << "\n" << c.t << "\n";
    }
}
} // namespace

namespace
{
void InstallStrategies()
{
    // Both constructors empty the leaf cache, so leaves cached by an earlier test cannot stand in
    // for this test's files.
    PrepareDrawing(LeafRendering::NONE);
    LeafServer::Instance()->Clear();
}
} // namespace

// The old root is saved before SetRoot replaces it, so the destructor can put it back.
SceneFiles::SceneFiles() : m_oldRoot(File::s_root)
{
    InstallStrategies();
    File::SetRoot(m_dir.Path(), "/");
}

SceneFiles::SceneFiles(const std::string& root) : m_oldRoot(File::s_root)
{
    InstallStrategies();
    File::SetRoot(root, "/");
}

SceneFiles::~SceneFiles()
{
    LeafServer::Instance()->Clear();
    // Clears the cache and the renderer again, so nothing set up here outlives the test.
    LeafData::s_pLeafRenderer = 0;
    File::s_root = m_oldRoot;
}

std::string LeafFile(int version, const std::string& methodBlock, int normalsFlag,
                     const std::vector<TestFace>& faces, bool texCoords, int solidity,
                     int visibility)
{
    std::ostringstream out;
    // The header runs: a comment line, the version, the method block, the normals flag, then the
    // face count.
    out << "// test leaf\n" << version << "\n" << methodBlock << "\n" << normalsFlag << "\n"
        << faces.size() << "\n";
    for (const TestFace& face : faces)
    {
        // Each face starts with its corner count, so faces of different sizes can be mixed.
        out << face.size() << "\n";
        for (const TestCorner& c : face)
        {
            Corner(out, c, texCoords);
        }
    }
    // Trailing flags depend on the version: version 7 writes neither, 9 writes only solidity, and
    // 11 writes both.
    if (version >= 8)
    {
        out << solidity << "\n";
    }
    if (version >= 11)
    {
        out << visibility << "\n";
    }
    return out.str();
}

std::string OldLeafFile(int version, const std::vector<TestFace>& faces)
{
    std::ostringstream out;
    out << version << "\n" << faces.size() << "\n";
    for (const TestFace& face : faces)
    {
        out << "0\n"; // no texture
        // The ignore-height line is written only above version 3, so a version-3 record has one
        // line fewer per face.
        if (version > 3)
        {
            out << "0\n"; // ignore-height flag
        }
        out << "0\n" << face.size() << "\n"; // normal flag, count
        for (const TestCorner& c : face)
        {
            Corner(out, c, true);
        }
    }
    return out.str();
}

std::string CompositeFile(const std::vector<TestChild>& children)
{
    std::ostringstream out;
    // A leading "1", then the child count; each child is its name, x, y, z, then three rotation
    // lines with only the middle one, yRot, set.
    out << "1\n" << children.size() << "\n";
    for (const TestChild& child : children)
    {
        out << child.name << "\n"
            << child.x << "\n" << child.y << "\n" << child.z << "\n0\n" << child.yRot << "\n0\n";
    }
    return out.str();
}

namespace
{
// Two triangles of the quad a, b, c, d (a corner shared by both).
std::vector<TestFace> Quad(const TestCorner& a, const TestCorner& b, const TestCorner& c, const TestCorner& d)
{
    // Splitting along the diagonal a-c keeps both triangles wound the same way as a, b, c, d.
    return {TestFace{a, b, c}, TestFace{a, c, d}};
}
} // namespace

std::vector<TestFace> UpFacingSquare(float x0, float x1, float y, float z0, float z1)
{
    return Quad({x0, y, z0, 0, 0}, {x0, y, z1, 0, 1}, {x1, y, z1, 1, 1}, {x1, y, z0, 1, 0});
}

std::vector<TestFace> FacingSquare(float x0, float x1, float y0, float y1, float z)
{
    return Quad({x0, y0, z, 0, 0}, {x1, y0, z, 1, 0}, {x1, y1, z, 1, 1}, {x0, y1, z, 0, 1});
}

std::vector<TestFace> BoxFaces(float x0, float x1, float y0, float y1, float z0, float z1)
{
    // The top goes in at y1 first, then the four sides as two triangles each, so a box has ten
    // faces.
    std::vector<TestFace> faces = UpFacingSquare(x0, x1, y1, z0, z1);
    for (const std::vector<TestFace>& side :
         {FacingSquare(x0, x1, y0, y1, z1), Quad({x1, y0, z0, 0, 0}, {x0, y0, z0, 1, 0}, {x0, y1, z0, 1, 1}, {x1, y1, z0, 0, 1}),
          Quad({x1, y0, z1, 0, 0}, {x1, y0, z0, 1, 0}, {x1, y1, z0, 1, 1}, {x1, y1, z1, 0, 1}),
          Quad({x0, y0, z0, 0, 0}, {x0, y0, z1, 1, 0}, {x0, y1, z1, 1, 1}, {x0, y1, z0, 0, 1})})
    {
        faces.insert(faces.end(), side.begin(), side.end());
    }
    return faces;
}

std::vector<TestFace> WedgeFaces(float halfWidth, float halfLength, float top)
{
    const float w = halfWidth, l = halfLength;
    std::vector<TestFace> faces;
    // Three quads (the back at -l, the slope and the floor), then the two end triangles at x = w
    // and x = -w.
    for (const std::vector<TestFace>& side :
         {Quad({w, 0, -l, 0, 0}, {-w, 0, -l, 1, 0}, {-w, top, -l, 1, 1}, {w, top, -l, 0, 1}),
          Quad({-w, 0, l, 0, 0}, {w, 0, l, 1, 0}, {w, top, -l, 1, 1}, {-w, top, -l, 0, 1}),
          Quad({-w, 0, -l, 0, 0}, {w, 0, -l, 1, 0}, {w, 0, l, 1, 1}, {-w, 0, l, 0, 1})})
    {
        faces.insert(faces.end(), side.begin(), side.end());
    }
    faces.push_back(TestFace{{w, 0, l, 0, 0}, {w, 0, -l, 1, 0}, {w, top, -l, 1, 1}});
    faces.push_back(TestFace{{-w, 0, -l, 0, 0}, {-w, 0, l, 1, 0}, {-w, top, -l, 0, 1}});
    return faces;
}

TestFace DownFacingTriangle()
{
    return TestFace{{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {0, 0, 1, 0, 1}};
}

} // namespace Trevalder
