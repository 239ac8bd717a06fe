// The inner node of a scene tree: an ordered list of children, each placed
// in the composite's frame by its own orientation.  A room's scene and every
// piece of 3-D text are composites; the level builders add children at run
// time.
//
// Composite file ("comp"; versioned text data file): the version (not used),
// the number of children, then per child its scene file name (loaded with
// LoadSolid, so any node class may appear) and its orientation record (six
// floats), which replaces whatever orientation the child's own loader gave.
//
// Culling, height gathering and segment and box tests first test the
// composite's own sphere, so a composite out of the way costs one test for
// its whole subtree.  Null children are skipped everywhere.
#ifndef TREVALDER_SOLID_COMPOSITE_H
#define TREVALDER_SOLID_COMPOSITE_H

#include "scene/SolidComponent.h"

#include <vector>

namespace Trevalder
{

class SolidComposite : public SolidComponent
{
public:
    SolidComposite() {}

    // Clones every child in turn, so the copy shares no nodes (leaf meshes
    // below them stay shared).
    SharedPtr<SolidComponent> Clone() const override;
    void Draw() override;
    int CullDraw(const Frustum& frustum) override;
    bool Load(const std::string& fileName) override;
    int GetNumberOfPolygons() const override;
    void Update() override;
    void StoreHeights(const Matrix& m) override;
    void AddHeights(HeightServer* pHeightServer, const BoundingSphere& sphere) override;
    void RecalculateAbsoluteCoords(const Matrix& m) override;
    // The first child's sphere, with every later child's merged in; with no
    // children the sphere stays as it was.
    void CreateBoundingSphere(const Matrix& m) override;
    void DrawSphere() override;
    bool LineIntersects(const Mgc::Segment3& segment, float radius) const override;
    void AddVisibilityPoint(VisibilityGraph* pGraph) const override;
    bool BoxIntersects(const BoundingBox& box) const override;
    using SolidComponent::LineIntersects;

    void AddComponent(SharedPtr<SolidComponent> child) { m_children.push_back(child); }
    // Removes the first child that is this very node; false when none is.
    bool DeleteComponent(SolidComponent* pChild);
    int GetNumChildren() const { return static_cast<int>(m_children.size()); }
    // The caller passes 0 <= i < GetNumChildren().
    SharedPtr<SolidComponent> GetChild(int i) const { return m_children[i]; }

protected:
    // Gives the copy this node's placement and sphere and a clone of every
    // child; a derived Clone adds its own members.
    void CloneInto(SolidComposite* pCopy) const;

private:
    // m with the child's orientation applied: the child's frame to world.
    static Matrix ChildMatrix(const Matrix& m, const SolidComponent& child);

    std::vector<SharedPtr<SolidComponent> > m_children;
};

} // namespace Trevalder

#endif
