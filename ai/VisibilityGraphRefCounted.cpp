/*
 * Counts each direction of a link on top of the object-aware graph, so that a link brought in by
 * several crates stays until the last of them is taken. AddLink either makes a link with counts of
 * 1 or raises both counts, and LinkPiece records each link it makes under its crate. RemovePiece
 * walks that record and lowers counts through DecrementRemoveLink, which drops the link at zero.
 * Clear and CreateGraph forget every count and record.
 */
#include "ai/VisibilityGraphRefCounted.h"

#include "scene/BoundingSphere.h"

#include <algorithm>

namespace Trevalder
{

VisibilityGraphRefCounted::VisibilityGraphRefCounted()
{
}

VisibilityGraphRefCounted::~VisibilityGraphRefCounted()
{
}

void VisibilityGraphRefCounted::InitRefcount(const VertexBase& a, const VertexBase& b)
{
    // Assignment overwrites any zeroed entry left by RemoveLink, so a link made anew always starts
    // at 1.
    m_counts[Link(a, b)] = 1;
}

void VisibilityGraphRefCounted::IncRefcount(const VertexBase& a, const VertexBase& b)
{
    ++m_counts[Link(a, b)];
}

int VisibilityGraphRefCounted::DecRefcount(const VertexBase& a, const VertexBase& b)
{
    return --m_counts[Link(a, b)];
}

int VisibilityGraphRefCounted::GetRefcount(const VertexBase& a, const VertexBase& b) const
{
    // find rather than operator[] keeps the method const and inserts no entry for an unknown pair.
    std::map<Link, int>::const_iterator it = m_counts.find(Link(a, b));
    return it == m_counts.end() ? 0 : it->second;
}

void VisibilityGraphRefCounted::AddLink(const VertexBase& a, const VertexBase& b)
{
    // a becomes a node if it was not one. b's index is negative when b is no node, and that counts
    // as not yet linked.
    NodeMap::iterator nodeA = MakeNode(a);
    int indexB = FindNodeIndex(b);
    const std::vector<int>& linked = nodeA->second.indices;
    // For example, with a's indices {3, 7} and b at index 7, the link is known and only the counts
    // rise.
    bool known = indexB >= 0 && std::find(linked.begin(), linked.end(), indexB) != linked.end();
    if (known)
    {
        IncRefcount(a, b);
        IncRefcount(b, a);
        return;
    }
    // Only a new link reaches the base graph; both directions then start at 1.
    VisibilityGraph::AddLink(a, b);
    InitRefcount(a, b);
    InitRefcount(b, a);
}

void VisibilityGraphRefCounted::RemoveLink(const VertexBase& a, const VertexBase& b)
{
    NodeMap::iterator nodeA = m_nodes.find(a);
    NodeMap::iterator nodeB = m_nodes.find(b);
    if (nodeA != m_nodes.end() && nodeB != m_nodes.end())
    {
        // Each end is dropped from the other's list by index, and only when both are nodes.
        RemoveNeighbour(&nodeA->second, nodeB->second.index);
        RemoveNeighbour(&nodeB->second, nodeA->second.index);
    }
    // Both lists are settled before either node goes.
    for (const VertexBase* pEnd : {&a, &b})
    {
        NodeMap::iterator node = m_nodes.find(*pEnd);
        if (node != m_nodes.end() && node->second.points.empty())
        {
            ClearVisPoint(*pEnd);
        }
    }
    // Counts are zeroed rather than erased; GetRefcount reads 0 in both cases.
    m_counts[Link(a, b)] = 0;
    m_counts[Link(b, a)] = 0;
}

void VisibilityGraphRefCounted::DecrementRemoveLink(const VertexBase& a, const VertexBase& b)
{
    // Only the first direction's new count decides. For example, a count of 2 falls to 1 and the
    // link stays, while 1 falls to 0 and RemoveLink runs.
    int count = DecRefcount(a, b);
    DecRefcount(b, a);
    if (count == 0)
    {
        RemoveLink(a, b);
    }
}

void VisibilityGraphRefCounted::AddPieceLink(Takeable* pPiece, const Link& link)
{
    m_pieceLinks[pPiece].push_back(link);
}

void VisibilityGraphRefCounted::ResetPieceLinks(Takeable* pPiece)
{
    m_pieceLinks.erase(pPiece);
}

VisibilityGraphRefCounted::LinkList VisibilityGraphRefCounted::GetPieceLinks(Takeable* pPiece) const
{
    std::map<Takeable*, LinkList>::const_iterator it = m_pieceLinks.find(pPiece);
    return it == m_pieceLinks.end() ? LinkList() : it->second;
}

std::vector<VertexBase> VisibilityGraphRefCounted::PiecePoints(Takeable* pPiece)
{
    std::vector<VertexBase> points;
    FindVisibilityPoints(pPiece->GetSolid().GetPtr(), &points);
    return points;
}

void VisibilityGraphRefCounted::LinkPiece(Takeable* pPiece, float radius)
{
    for (const VertexBase& p : PiecePoints(pPiece))
    {
        for (const VertexBase& q : CreateNeighbours(p, radius))
        {
            AddLink(p, q);
            // A pair is recorded each time it is linked here, so RemovePiece lowers it that many
            // times.
            AddPieceLink(pPiece, Link(p, q));
        }
    }
}

void VisibilityGraphRefCounted::CreateAddPiece(Takeable* pPiece, float radius)
{
    // No AddPoint here: CreateGraph has already made every crate's markers nodes.
    CubeMapAdd(pPiece);
    LinkPiece(pPiece, radius);
}

void VisibilityGraphRefCounted::AddPiece(Takeable* pPiece, float radius)
{
    CubeMapAdd(pPiece);
    for (const VertexBase& p : PiecePoints(pPiece))
    {
        AddPoint(p);
    }
    LinkPiece(pPiece, radius);
}

void VisibilityGraphRefCounted::RemovePiece(Takeable* pPiece, float)
{
    // The grid drops the piece's cells before any link is lowered.
    CubeMapRemove(pPiece);
    // GetPieceLinks returns a copy, so the loop reads the record unchanged until ResetPieceLinks
    // erases it.
    for (const Link& link : GetPieceLinks(pPiece))
    {
        // Each recorded link is lowered from both ends, so each direction falls by two per record.
        DecrementRemoveLink(link.first, link.second);
        DecrementRemoveLink(link.second, link.first);
    }
    ResetPieceLinks(pPiece);
}

void VisibilityGraphRefCounted::Clear()
{
    m_counts.clear();
    m_pieceLinks.clear();
    VisibilityGraphWithObjects::Clear();
}

void VisibilityGraphRefCounted::CreateGraph(float radius)
{
    BuildCubeMap();
    m_counts.clear();
    m_pieceLinks.clear();
    // The scene's markers again: a rebuild after Clear (a rotation's) still
    // has its nodes; markers already there stay as they are.
    if (m_pScene)
    {
        m_pScene->AddVisibilityPoint(this);
    }
    // The plain graph's build, not the object-aware one, so crates are handled below with
    // counting.
    VisibilityGraph::CreateGraph(radius);
    std::vector<Takeable*> crates = RestingCrates();
    // Every crate's markers become nodes before the first crate is linked.
    for (Takeable* pCrate : crates)
    {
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

void VisibilityGraphRefCounted::UpdatePieceTaken(Takeable* pPiece, float radius)
{
    // Links leave first, then pairs the piece blocked are relinked; without a sphere only the
    // removal happens.
    RemovePiece(pPiece, radius);
    if (const BoundingSphere* pSphere = pPiece->GetBoundingSphere())
    {
        UpdateAddLinksThroughSphere(*pSphere, radius);
    }
}

void VisibilityGraphRefCounted::UpdatePieceDropped(Takeable* pPiece, float radius)
{
    // Links the dropped piece now blocks go before its own markers are linked.
    if (const BoundingSphere* pSphere = pPiece->GetBoundingSphere())
    {
        UpdateRemoveLinksThroughSphere(*pSphere, radius);
    }
    AddPiece(pPiece, radius);
}

} // namespace Trevalder
