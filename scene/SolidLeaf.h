// A scene leaf: one shared leaf mesh (owned by the leaf cache) placed by
// this node, with its own bounding sphere and its own height server -- the
// mesh's triangles in this node's world coordinates, filled by StoreHeights.
//
// A solid leaf collides: its triangles feed the height servers as ground or
// walls and answer segment and box tests.  An invisible mesh is never drawn
// but still collides, which makes invisible walls.
#ifndef TREVALDER_SOLID_LEAF_H
#define TREVALDER_SOLID_LEAF_H

#include "scene/SolidComponent.h"
#include "world/HeightServer.h"

namespace Trevalder
{

class LeafData;
class Polygon;

class SolidLeaf : public SolidComponent
{
public:
    SolidLeaf() : m_pMesh(0) {}
    explicit SolidLeaf(LeafData* pMesh) : m_pMesh(pMesh) {}

    // Shares the mesh; the copy starts with an empty height server.
    SharedPtr<SolidComponent> Clone() const override;
    void Draw() override;
    int CullDraw(const Frustum& frustum) override;
    // The mesh from the leaf cache; false when it cannot be had.
    bool Load(const std::string& fileName) override;
    int GetNumberOfPolygons() const override;
    void StoreHeights(const Matrix& m) override;
    void AddHeights(HeightServer* pHeightServer, const BoundingSphere& sphere) override;
    void RecalculateAbsoluteCoords(const Matrix& m) override;
    void CreateBoundingSphere(const Matrix& m) override;
    bool IsLeaf() const override { return true; }
    void DrawSphere() override;
    bool LineIntersects(const Mgc::Segment3& segment, float radius) const override;
    bool BoxIntersects(const BoundingBox& box) const override;
    using SolidComponent::LineIntersects;

    // Rebuilds the mesh's display list (after its vertices changed).
    void CreateDisplayList();
    // Polygon i of the mesh, or null when out of range or without a mesh.
    Polygon* GetPolygon(int i) const;
    const HeightServer* GetHeightServer() const { return &m_heightServer; }
    bool IsSolid() const;
    LeafData* GetLeafData() const { return m_pMesh; }

private:
    LeafData* m_pMesh;
    HeightServer m_heightServer;
};

} // namespace Trevalder

#endif
