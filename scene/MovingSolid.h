// A scene node that animates another: an inner solid whose orientation a
// motion function rewrites a little every Update -- bobbing, swinging,
// spinning or moving along control points.  The title's model is one;
// platforms carry one and ask how far it moved in the last frame
// (GetOrientationDelta) so that whoever stands on them moves along.
//
// Moving-solid file ("move", versioned text data file):
//   version
//   inner solid        scene file name, any kind
//   orientation        six floats: the inner solid's starting placement
//   function name      "shm_move", "shm_rotate", "points", "rotate" or "blocker"
//   function data      as the function reads it
//
// Drawing applies the inner solid's animated orientation.  Culling, heights
// and collision see the inner solid: its bounding sphere is the moving
// solid's, and heights, absolute coordinates and segment tests pass the
// caller's matrix on unchanged (without the animated orientation), so an
// owner whose collision must follow the motion applies that orientation
// itself.  Clones clone the inner solid but share the function, and so its
// clock.
#ifndef TREVALDER_MOVING_SOLID_H
#define TREVALDER_MOVING_SOLID_H

#include "foundation/Orientation.h"
#include "scene/SolidComponent.h"

namespace Trevalder
{

class Function;

class MovingSolid : public SolidComponent
{
public:
    MovingSolid();
    ~MovingSolid() override;

    SharedPtr<SolidComponent> Clone() const override;
    void Draw() override;
    int CullDraw(const Frustum& frustum) override;
    bool Load(const std::string& fileName) override;
    int GetNumberOfPolygons() const override;
    // Advances the function one frame and records the change it made.
    void Update() override;
    void StoreHeights(const Matrix& m) override;
    void AddHeights(HeightServer* pHeightServer, const BoundingSphere& sphere) override;
    void RecalculateAbsoluteCoords(const Matrix& m) override;
    // The inner solid's sphere, computed under m with its orientation applied.
    void CreateBoundingSphere(const Matrix& m) override;
    BoundingSphere* GetBoundingSphere() override;
    // Moves the inner solid's sphere by the last frame's change of position
    // (the moved sphere is the one later tests use), then draws it.
    void DrawSphere() override;
    bool LineIntersects(const Mgc::Segment3& segment, float radius) const override;
    using SolidComponent::LineIntersects;

    // Reads the file body after the version; false after reporting.
    bool Load(File* pFile);

    SharedPtr<SolidComponent> GetInnerSolid() const { return m_pInner; }
    SharedPtr<Function> GetFunction() const;
    // The change of the inner solid's orientation made by the last Update.
    void GetOrientationDelta(Orientation* pOut) const { *pOut = m_delta; }

private:
    SharedPtr<SolidComponent> m_pInner;
    SharedPtr<Function> m_pFunction;
    Orientation m_delta;
};

// Scales, in place, the model-space positions of every leaf mesh in the tree
// (through composites and decorators; not into moving solids or other node
// kinds) and rebuilds the meshes' display lists.  Meshes are shared, so every
// leaf loaded from the same file sees the change, and a mesh met twice is
// scaled twice.  World positions, normals, spheres and heights are left as
// they were: scale before preparing the tree.
void ScaleRecursive(SolidComponent* pNode, float x, float y, float z);

} // namespace Trevalder

#endif
