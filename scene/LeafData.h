// A leaf mesh: the polygons of one leaf file with their texture method,
// normals mode, solidity and visibility, compiled into one OpenGL display
// list.  Meshes are shared: the leaf cache (LeafServer) loads each file once
// and every SolidLeaf naming the file draws the same mesh, so changing a
// mesh (scaling) changes it for all of them.
//
// Each vertex keeps its model-space position and a world position; as the
// mesh is shared, the world positions are those of the node that computed
// them last, and every operation that needs them computes them first.
//
// Leaf file ("leaf", versioned text data file):
//   version 6 or less: polygon count, then old polygon records (always with
//     texture coordinates); no texture method, flat normals, solid, visible.
//   version 7 on: texture method block, normals flag (1 smooth, 2 flat),
//     polygon count, triangle records (with texture coordinates exactly when
//     the method has them); version 8 on a solidity flag (1 solid); version
//     11 on a visibility flag (1 visible).
//
// Every mesh is drawn through the one leaf renderer, s_pLeafRenderer.
#ifndef TREVALDER_LEAF_DATA_H
#define TREVALDER_LEAF_DATA_H

#include "foundation/SharedPtr.h"

#include <string>
#include <vector>

namespace Trevalder
{

class File;
class HeightServer;
class LeafRenderer;
class Matrix;
class Polygon;
class Texture;
class TextureMethod;

class LeafData
{
public:
    // The newest leaf format, the one the tools write: every field above.
    static constexpr int CURRENT_VERSION = 11;
    // The normals flag.
    static constexpr int SMOOTH_NORMALS = 1;
    static constexpr int FLAT_NORMALS = 2;

    explicit LeafData(const std::string& name);
    // Deletes the polygons and the display list.
    ~LeafData();

    // Reads the file body after the version; false after reporting the
    // first problem.
    bool Load(File* pFile);
    void Clear();

    // Through the renderer; nothing when none is set.
    void Draw();
    void MakeDisplayList();

    // Compiles the display list: texture binding, the method's generation
    // switches and every polygon.  An invisible mesh gets none; a mesh
    // without a texture method reports "<name>: No Texture Method exists."
    // and gets none.
    void CreateDisplayList();
    void CreatePolygonDisplayList();
    void ExecuteDisplayList();

    bool HasTextureCoords() const;
    void SetTexGenMode() const;
    Texture* GetTexture();
    void SetTexture(Texture* pTexture);
    void SetTextureMethod(TextureMethod* pMethod);
    TextureMethod* GetTextureMethod() const { return m_textureMethod.GetPtr(); }

    // Flat normals for every polygon, then, with smooth normals set, every
    // vertex's normal becomes the normalised sum of the flat normals of all
    // vertices at its position (positions within 5e-05 are one).
    void CreateNormals();

    void StoreAbsoluteCoords(const Matrix& m, HeightServer* pHeightServer);
    void RecalculateAbsoluteCoords(const Matrix& m);

    // The mesh takes ownership.
    void AddPolygon(Polygon* pPolygon);
    // Removes and deletes the polygon; false when it is not in the mesh.
    bool DeletePolygon(Polygon* pPolygon);

    const std::string& GetName() const { return m_name; }
    int GetNumPolygons() const { return static_cast<int>(m_polygons.size()); }
    Polygon* GetPolygon(int i) const { return m_polygons[i]; }
    int GetDisplayList() const { return m_displayList; }
    bool IsSmoothNormals() const { return m_smoothNormals; }
    void SetSmoothNormals(bool smooth) { m_smoothNormals = smooth; }
    bool IsSolid() const { return m_solid; }
    bool IsVisible() const { return m_visible; }

    static LeafRenderer* s_pLeafRenderer;

private:
    LeafData(const LeafData&);
    LeafData& operator=(const LeafData&);

    bool LoadPolygons(File* pFile);
    bool LoadTextureMethod(File* pFile);
    bool LoadNormalsFlag(File* pFile);
    void DeleteDisplayList();

    std::string m_name;
    std::vector<Polygon*> m_polygons;
    int m_displayList;
    SharedPtr<TextureMethod> m_textureMethod;
    bool m_smoothNormals;
    bool m_solid;
    bool m_visible;
};

} // namespace Trevalder

#endif
