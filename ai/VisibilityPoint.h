// A navigation marker in a scene (extension "visb"; the file is never
// opened).  Its node position is the centre of its bounding sphere, which
// always has radius 0: it is never culled, never drawn, has no polygons and
// never blocks a line of sight.  AddVisibilityPoint makes it a node of the
// graph, so one call on a scene root reaches every marker of the tree.
#ifndef TREVALDER_VISIBILITY_POINT_H
#define TREVALDER_VISIBILITY_POINT_H

#include "scene/SolidComponent.h"

namespace Trevalder
{

class VisibilityPoint : public SolidComponent
{
public:
    VisibilityPoint() {}

    SharedPtr<SolidComponent> Clone() const override;
    void Draw() override {}
    int CullDraw(const Frustum&) override { return 0; }
    // Reads nothing: the sphere becomes the origin with radius 0.
    bool Load(const std::string& fileName) override;
    int GetNumberOfPolygons() const override { return 0; }
    void StoreHeights(const Matrix& m) override { RecalculateAbsoluteCoords(m); }
    // The sphere's centre becomes the origin transformed by m, radius 0.
    void RecalculateAbsoluteCoords(const Matrix& m) override;
    void CreateBoundingSphere(const Matrix& m) override { RecalculateAbsoluteCoords(m); }
    void AddVisibilityPoint(VisibilityGraph* pGraph) const override;

    const VertexBase& GetPoint() const { return m_point; }

private:
    VertexBase m_point;
};

} // namespace Trevalder

#endif
