/*
 * Keeps the live room graph current as crates are taken and dropped. Nodes carry counts in
 * m_counts, so a point shared by several markers survives until its last marker goes. A full build
 * fills the occupancy grid, counts the scene's markers, links them, then adds and links every
 * resting crate's markers. Each take or drop touches only a sphere around the crate: the crate's
 * grid cells and marker counts change, then links through the sphere are added and removed. Each
 * update holds a MovedPiece for its duration.
 */
#include "ai/VisibilityGraphRc2.h"

#include "scene/BoundingSphere.h"

namespace Trevalder
{

namespace
{
// How far beyond its own sphere a moved crate can make or break a link.
const float UPDATE_REACH = 4.0f;

BoundingSphere Reach(const Takeable* pPiece)
{
    // A piece without a bounding sphere gets a default sphere. A crate of radius 1.5 reaches 5.5
    // from its centre.
    const BoundingSphere* pSphere = pPiece->GetBoundingSphere();
    if (!pSphere)
    {
        return BoundingSphere();
    }
    return BoundingSphere(pSphere->GetCentre(), pSphere->GetRadius() + UPDATE_REACH);
}
} // namespace

VisibilityGraphRc2::VisibilityGraphRc2()
{
}

VisibilityGraphRc2::~VisibilityGraphRc2()
{
}

void VisibilityGraphRc2::AddPoint(const VertexBase& point)
{
    if (IsNode(point))
    {
        // m_counts uses the same tolerant ordering as the nodes, so this raises the count of the
        // node that already stands there.
        ++m_counts[point];
    }
    else
    {
        MakeNode(point);
        m_counts[point] = 1;
    }
}

void VisibilityGraphRc2::RemovePoint(const VertexBase& point)
{
    // A point with no count entry is created here at 0 and drops to -1. ClearVisPoint then does
    // nothing unless the point is a node.
    int& count = m_counts[point];
    --count;
    if (count <= 0)
    {
        ClearVisPoint(point);
    }
}

int VisibilityGraphRc2::GetCount(const VertexBase& point) const
{
    std::map<VertexBase, int>::const_iterator it = m_counts.find(point);
    return it == m_counts.end() ? 0 : it->second;
}

void VisibilityGraphRc2::Clear()
{
    m_counts.clear();
    VisibilityGraph::Clear();
}

void VisibilityGraphRc2::AddLink(const VertexBase& a, const VertexBase& b)
{
    VisibilityGraph::AddLink(a, b);
}

void VisibilityGraphRc2::RemoveLink(const VertexBase& a, const VertexBase& b)
{
    // Either end that is not a node becomes one, with no links and no count.
    NodeMap::iterator nodeA = MakeNode(a);
    NodeMap::iterator nodeB = MakeNode(b);
    RemoveNeighbour(&nodeA->second, nodeB->second.index);
    RemoveNeighbour(&nodeB->second, nodeA->second.index);
    Changed();
}

std::vector<VertexBase> VisibilityGraphRc2::PiecePoints(Takeable* pPiece)
{
    std::vector<VertexBase> points;
    FindVisibilityPoints(pPiece->GetSolid().GetPtr(), &points);
    return points;
}

void VisibilityGraphRc2::CreateGraph(float radius)
{
    // The grid is filled before any link is judged, so the visibility tests see the crates' cells.
    BuildCubeMap();
    // The scene's markers count once each: a crate's marker on one of them
    // then counts 2, and its take leaves the scene's node standing.
    m_counts.clear();
    if (m_pScene)
    {
        m_pScene->AddVisibilityPoint(this);
    }
    // At this point only the scene's markers are nodes, so these links join scene markers only.
    VisibilityGraph::CreateGraph(radius);
    std::vector<Takeable*> crates = RestingCrates();
    // All crate markers are counted in before any crate is linked, so links between two crates are
    // found as well.
    for (Takeable* pCrate : crates)
    {
        CubeMapAdd(pCrate);
        for (const VertexBase& p : PiecePoints(pCrate))
        {
            AddPoint(p);
        }
    }
    for (Takeable* pCrate : crates)
    {
        CreateAddPiece(pCrate, radius);
    }
}

void VisibilityGraphRc2::CreateAddPiece(Takeable* pPiece, float radius)
{
    for (const VertexBase& p : PiecePoints(pPiece))
    {
        for (const VertexBase& q : CreateNeighbours(p, radius))
        {
            AddLink(p, q);
        }
    }
}

void VisibilityGraphRc2::AddPiece(Takeable* pPiece, float radius)
{
    for (const VertexBase& p : PiecePoints(pPiece))
    {
        AddPoint(p);
    }
    CreateAddPiece(pPiece, radius);
}

// The radius is unused, because removing points needs no visibility test.
void VisibilityGraphRc2::RemovePiece(Takeable* pPiece, float)
{
    CubeMapRemove(pPiece);
    for (const VertexBase& p : PiecePoints(pPiece))
    {
        RemovePoint(p);
    }
}

void VisibilityGraphRc2::UpdatePieceTaken(Takeable* pPiece, float radius)
{
    // The reach is taken before the piece changes state, from the sphere where it still rests.
    BoundingSphere reach = Reach(pPiece);
    MovedPiece moved(this, pPiece);
    // The piece is marked taken before its markers go and links are judged, so the visibility
    // tests treat it as gone.
    pPiece->SetState(TAKEN);
    RemovePiece(pPiece, radius);
    // Adds the links that the crate's absence opens, then removes the links through the sphere
    // that no longer hold.
    UpdateAddLinksThroughSphere(reach, radius);
    UpdateRemoveLinksThroughSphere(reach, radius);
}

void VisibilityGraphRc2::UpdatePieceDropped(Takeable* pPiece, float radius)
{
    BoundingSphere reach = Reach(pPiece);
    MovedPiece moved(this, pPiece);
    // Into the grid before the links are judged: a link that the crate's
    // cells break (a walk it now blocks) goes too, not only one its walls
    // block.
    CubeMapAdd(pPiece);
    UpdateRemoveLinksThroughSphere(reach, radius);
    UpdateAddLinksThroughSphere(reach, radius);
    // The crate's own markers are counted in and linked last, after the links around it already
    // reflect its cells.
    AddPiece(pPiece, radius);
}

} // namespace Trevalder
