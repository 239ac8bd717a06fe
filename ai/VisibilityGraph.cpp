/*
 * Keeps the room's navigation nodes in a map ordered by tolerant point comparison. Each node holds
 * its neighbour points and, in a parallel list, their node indices. m_byIndex maps each index to
 * its map entry, and indices freed by removed nodes go to m_freeIndices for reuse. Every change of
 * nodes, links or context bumps the change count. Adding or removing a node also marks the cached
 * node-order array stale, so NodesInOrder rebuilds it on next use. The room builder BuildRoomGraph
 * is installed at start-up through a static initialiser.
 */
#include "ai/VisibilityGraph.h"

#include "foundation/ProcessState.h"
#include "scene/SolidComponent.h"
#include "world/NavigationGraphBuilder.h"

#include <algorithm>

namespace Trevalder
{

namespace
{

// Every room has the graphs of its scene built here.
void InstallRoomGraphBuilder()
{
    NavigationGraphBuilder::Install(&VisibilityGraph::BuildRoomGraph);
}
// Storing the result in a namespace-scope constant makes the installation run during static
// initialisation.
const bool s_roomGraphBuilderInstalled = ProcessState::RunAtStartUp(&InstallRoomGraphBuilder);

} // namespace

float VisibilityGraph::s_maxSqDist = 0;
const bool VisibilityGraph::s_startRegistered = RegisterEmptyStart(&s_maxSqDist);

// Only operator< of VertexBase is used, so two points equal within tolerance compare as equal.
// When the firsts are equal, the seconds decide.
bool VisibilityGraph::Link::operator<(const Link& rhs) const
{
    if (first < rhs.first)
    {
        return true;
    }
    if (rhs.first < first)
    {
        return false;
    }
    return second < rhs.second;
}

// Without a scene the graph has no nodes, so CreateGraph links nothing and the result is empty.
SharedPtr<NavigationGraph> VisibilityGraph::BuildRoomGraph(SharedPtr<SolidComponent> pScene, float radius)
{
    SharedPtr<VisibilityGraph> pGraph(new VisibilityGraph);
    if (pScene)
    {
        pGraph->SetScene(pScene);
    }
    pGraph->CreateGraph(radius);
    return pGraph;
}

VisibilityGraph::VisibilityGraph() : m_pLevel(0), m_inOrderStale(true), m_changeCount(0)
{
}

VisibilityGraph::~VisibilityGraph()
{
}

VisibilityGraph::NodeMap::iterator VisibilityGraph::MakeNode(const VertexBase& point)
{
    // lower_bound gives the first node not less than the point. If the point is not less than that
    // node either, they are tolerantly equal, and the existing node is returned.
    NodeMap::iterator it = m_nodes.lower_bound(point);
    if (it != m_nodes.end() && !(point < it->first))
    {
        return it;
    }
    it = m_nodes.insert(it, NodeMap::value_type(point, NodeLinks()));
    m_inOrderStale = true;
    Changed();
    int index;
    // Reuses the most recently freed index before growing. With indices 0 to 3 in use and node 1
    // removed, the next node gets 1 and the capacity stays 4.
    if (m_freeIndices.empty())
    {
        index = static_cast<int>(m_byIndex.size());
        m_byIndex.push_back(0);
    }
    else
    {
        index = m_freeIndices.back();
        m_freeIndices.pop_back();
    }
    it->second.index = index;
    // std::map entries keep their address while they exist, so this pointer stays valid until the
    // node is erased.
    m_byIndex[index] = &*it;
    return it;
}

void VisibilityGraph::AddPoint(const VertexBase& point)
{
    MakeNode(point);
}

void VisibilityGraph::CreateGraph(float radius)
{
    for (NodeMap::iterator it = m_nodes.begin(); it != m_nodes.end(); ++it)
    {
        // Every neighbour found is already a node, so AddLink inserts nothing and this iterator
        // stays valid. Each pair is met from both ends, but AppendNeighbour keeps a single link
        // each way.
        PointList neighbours = CreateNeighbours(it->first, radius);
        for (const VertexBase& q : neighbours)
        {
            AddLink(it->first, q);
        }
    }
}

void VisibilityGraph::UpdatePieceTaken(Takeable*, float radius)
{
    Clear();
    CreateGraph(radius);
}

void VisibilityGraph::UpdatePieceDropped(Takeable*, float radius)
{
    Clear();
    CreateGraph(radius);
}

void VisibilityGraph::Clear()
{
    // Clearing m_byIndex as well restarts node indices from 0.
    m_nodes.clear();
    m_byIndex.clear();
    m_freeIndices.clear();
    m_inOrderStale = true;
    Changed();
}

void VisibilityGraph::ClearVisPoint(const VertexBase& point)
{
    NodeMap::iterator it = m_nodes.find(point);
    if (it == m_nodes.end())
    {
        return;
    }
    // Links are kept symmetric, so only the node's own neighbours mention it.
    int index = it->second.index;
    for (int neighbour : it->second.indices)
    {
        // Skips a link from the node to itself, since that entry is erased along with the node.
        if (neighbour != index)
        {
            RemoveNeighbour(&m_byIndex[neighbour]->second, index);
        }
    }
    m_byIndex[index] = 0;
    // The slot is emptied before erasing, so GetNodeByIndex returns null for the freed index.
    m_freeIndices.push_back(index);
    m_nodes.erase(it);
    m_inOrderStale = true;
    Changed();
}

bool VisibilityGraph::PathExists(const VertexBase& a, const VertexBase& b, float radius) const
{
    // The cheap distance test runs before the scene's swept-line test. While s_maxSqDist is 0,
    // only coincident points pass.
    if (SquareDist(a, b) > s_maxSqDist)
    {
        return false;
    }
    return !(m_pScene && m_pScene->LineIntersects(a, b, radius));
}

void VisibilityGraph::AppendNeighbour(NodeMap::value_type* pA, const NodeMap::value_type& b)
{
    NodeLinks& links = pA->second;
    // Duplicates are judged by node index. Points and indices are appended together so the two
    // lists stay parallel.
    if (std::find(links.indices.begin(), links.indices.end(), b.second.index) == links.indices.end())
    {
        links.points.push_back(b.first);
        links.indices.push_back(b.second.index);
    }
}

void VisibilityGraph::AddLink(const VertexBase& a, const VertexBase& b)
{
    // Both nodes are made before the references are used. A std::map insert does not move existing
    // entries, so nodeA stays valid after nodeB is made.
    NodeMap::value_type& nodeA = *MakeNode(a);
    NodeMap::value_type& nodeB = *MakeNode(b);
    AppendNeighbour(&nodeA, nodeB);
    AppendNeighbour(&nodeB, nodeA);
    Changed();
}

void VisibilityGraph::RemoveLink(const VertexBase&, const VertexBase&)
{
}

void VisibilityGraph::RemoveNeighbour(NodeLinks* pLinks, int index)
{
    std::vector<int>::iterator it = std::find(pLinks->indices.begin(), pLinks->indices.end(), index);
    if (it != pLinks->indices.end())
    {
        // Erases the point at the same offset as the index, keeping the two lists parallel.
        pLinks->points.erase(pLinks->points.begin() + (it - pLinks->indices.begin()));
        pLinks->indices.erase(it);
    }
}

void VisibilityGraph::SetScene(SharedPtr<SolidComponent> pScene)
{
    m_pScene = pScene;
    // Counted even when the scene is null, since the visibility results change.
    Changed();
    if (m_pScene)
    {
        m_pScene->AddVisibilityPoint(this);
    }
}

bool VisibilityGraph::IsNode(const VertexBase& point) const
{
    return m_nodes.find(point) != m_nodes.end();
}

const VisibilityGraph::PointList& VisibilityGraph::LookupNeighbours(const VertexBase& point)
{
    // This may add a node, which marks the order array stale and counts a change.
    return MakeNode(point)->second.points;
}

VisibilityGraph::PointList VisibilityGraph::CreateNeighbours(const VertexBase& p, float radius) const
{
    PointList result;
    for (int index : CreateNeighbourIndices(p, radius))
    {
        result.push_back(m_byIndex[index]->first);
    }
    return result;
}

std::vector<int> VisibilityGraph::CreateNeighbourIndices(const VertexBase& p, float radius) const
{
    std::vector<int> result;
    CreateNeighbourIndices(p, radius, &result);
    return result;
}

void VisibilityGraph::CreateNeighbourIndices(const VertexBase& p, float radius, std::vector<int>* pIndices) const
{
    pIndices->clear();
    for (const NodeMap::value_type* pNode : NodesInOrder())
    {
        const VertexBase& q = pNode->first;
        // Both directions are tested because a variant's PathExists need not be symmetric.
        if (q != p && PathExists(p, q, radius) && PathExists(q, p, radius))
        {
            pIndices->push_back(pNode->second.index);
        }
    }
}

const std::vector<const VisibilityGraph::NodeMap::value_type*>& VisibilityGraph::NodesInOrder() const
{
    // The cache and its flag are mutable, so const callers can rebuild it.
    if (m_inOrderStale)
    {
        m_inOrder.clear();
        m_inOrder.reserve(m_nodes.size());
        for (const NodeMap::value_type& node : m_nodes)
        {
            m_inOrder.push_back(&node);
        }
        m_inOrderStale = false;
    }
    return m_inOrder;
}

int VisibilityGraph::FindNodeIndex(const VertexBase& point) const
{
    NodeMap::const_iterator it = m_nodes.find(point);
    return it == m_nodes.end() ? -1 : it->second.index;
}

} // namespace Trevalder
