// Scenery with see-through parts (the trees of generated levels), drawn
// farthest first so that blending comes out right.
//
// Every solid added is broken down into its leaves: each leaf becomes one
// piece, a private chain of copies of the composites above it (each with a
// copy of its orientation, a decorator with its own clone of the render
// attribute) ending in the leaf itself, which is shared.  Before each draw
// the pieces are sorted by their distance from the camera across the ground
// (x and z only), farthest first; only when the camera has moved.
//
// A piece that the view's eye is inside of, or so near that the near plane
// may cut it, is left out of that frame's drawing: the camera passes through
// the scenery (a crown, when it rises with a player standing high), and a
// cut crown would show as a sliver of leaves lying across the view, while
// from inside a crown only its inner shapes would show.  Every other piece
// is drawn as it is.
//
// The object is translucent, casts no shadow, and its collision volume
// holds the triangles of all its solids, so characters bump into the trees.
//
// Record (text): the number of solids, then one scene file name a line.
#ifndef TREVALDER_SORT_SCENE_H
#define TREVALDER_SORT_SCENE_H

#include "foundation/VertexBase.h"
#include "scene/BoundingSphere.h"
#include "scene/MeshShell.h"
#include "scene/SolidComponent.h"
#include "world/VisibleGameObject.h"

#include <map>
#include <vector>

namespace Trevalder
{

class ViewEye;

class SortScene : public VisibleGameObject
{
public:
    typedef std::vector<SharedPtr<SolidComponent>> Pieces;

    // Farthest from the camera first: a before b when a's sphere centre is
    // farther across the ground.
    class SceneSorter
    {
    public:
        explicit SceneSorter(const VertexBase& camera) : m_camera(camera) {}
        bool operator()(const SharedPtr<SolidComponent>& a, const SharedPtr<SolidComponent>& b) const;

    private:
        VertexBase m_camera;
    };

    SortScene();

    // Reads the record: "Expected number of solids.", "Expected solid
    // name." or "Bad solid name in sortscene list." end it with false;
    // solids added before stay.
    bool Load(File* pFile) override;
    // Resorts, then draws every piece that the eye of the current view does
    // not reach.
    void Draw() override;
    // Resorts, then every piece that the eye does not reach culls and draws
    // itself.
    void CullDraw(Frustum* pFrustum) override;
    const BoundingSphere* GetBoundingSphere() const override { return &m_sphere; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "sortscene"; }
    void DrawShadow() const override {}
    void RefreshHeightServer() override {}
    void RecalcCollisionVol() override {}

    // Adds the solid's triangles to the collision volume and its leaves to
    // the pieces; the scene's sphere grows to enclose them.
    void AddSolid(SharedPtr<SolidComponent> pSolid);
    // Sorts the pieces when the camera has moved since the last sort.
    void Resort();

    const Pieces& GetPieces() const { return m_pieces; }
    // Whether the eye is inside the piece or within its reach of it (see
    // above); a piece that is not one of this scene's is never reached.
    bool IsReached(const SolidComponent* pPiece, const ViewEye& eye) const;

private:
    Pieces m_pieces;
    // Each piece's surface where it stands in the world.
    std::map<const SolidComponent*, MeshShell> m_shells;
    VertexBase m_lastCamera;
    BoundingSphere m_sphere;
};

// The flattening of a solid into pieces (see SortScene).
void AddSolidToVector(SharedPtr<SolidComponent> pSolid, SortScene::Pieces* pPieces);
void AddCompositeToVector(SharedPtr<SolidComponent> pComposite, SortScene::Pieces* pPieces,
                          std::vector<SolidComponent*> chain);
void AddNonCompositeToVector(SharedPtr<SolidComponent> pLeaf, SortScene::Pieces* pPieces,
                             const std::vector<SolidComponent*>& chain);
// The squared distance of the two points across the ground: x and z only.
float DistanceSquared(const VertexBase& a, const VertexBase& b);

} // namespace Trevalder

#endif
