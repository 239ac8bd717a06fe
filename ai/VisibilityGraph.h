// The navigation graph of one room: marker points of the room's scene
// (VisibilityPoint nodes) become its nodes, and two nodes are linked when a
// walker of a given radius can go straight from each to the other.
//
// Points within 5e-05 per coordinate are one node.  Links are symmetric and
// a neighbour list holds no point twice; every neighbour is itself a node.
// Neighbour lists keep the order the links were made in; nodes are visited
// in the tolerant order of their points.  The radius is never stored: every
// operation that tests visibility is given it.
//
// Each node also carries a small index, stable while the node exists and
// reused after it goes, so that a path search can keep its per-node records
// in a plain array instead of a map keyed by point.
//
// This base knows only the scene; the variants that also know the room's
// crates override the piece updates and the visibility test.
//
// A room keeps its graphs as navigation graphs (world/NavigationGraph.h)
// and has them built by BuildRoomGraph, installed as its builder at
// start-up.
#ifndef TREVALDER_VISIBILITY_GRAPH_H
#define TREVALDER_VISIBILITY_GRAPH_H

#include "foundation/SharedPtr.h"
#include "foundation/VertexBase.h"
#include "scene/SolidComponent.h"
#include "world/NavigationGraph.h"

#include <map>
#include <vector>

namespace Trevalder
{

class Level;
class Takeable;

class VisibilityGraph : public NavigationGraph
{
public:
    typedef std::vector<VertexBase> PointList;

    // A link between two points, ordered and compared tolerantly: first
    // decides, then second.
    struct Link
    {
        Link() {}
        Link(const VertexBase& a, const VertexBase& b) : first(a), second(b) {}
        bool operator<(const Link& rhs) const;
        bool operator==(const Link& rhs) const { return first == rhs.first && second == rhs.second; }
        bool operator!=(const Link& rhs) const { return !(*this == rhs); }

        VertexBase first;
        VertexBase second;
    };

    // One node's links: the neighbour points in link order and, beside
    // them, the neighbours' node indices.
    struct NodeLinks
    {
        int index = -1;
        PointList points;
        std::vector<int> indices;
    };
    typedef std::map<VertexBase, NodeLinks> NodeMap;

    // A room's graph for walkers of the radius: a plain graph whose nodes
    // are the scene's visibility points (none without a scene), linked for
    // the radius.
    static SharedPtr<NavigationGraph> BuildRoomGraph(SharedPtr<SolidComponent> pScene, float radius);

    VisibilityGraph();
    ~VisibilityGraph() override;

    // Makes the point a node with no neighbours, unless it is one already.
    virtual void AddPoint(const VertexBase& point);
    // Links every node with each node mutually visible with it; existing
    // links stay.
    virtual void CreateGraph(float radius);
    // Clear, then CreateGraph: which leaves a graph whose nodes came from
    // SetScene empty.  The variants that know crates update locally.
    virtual void UpdatePieceTaken(Takeable* pPiece, float radius);
    virtual void UpdatePieceDropped(Takeable* pPiece, float radius);
    // Removes every node and link.
    virtual void Clear();
    // Removes the node and every link to it.
    virtual void ClearVisPoint(const VertexBase& point);
    // Whether a walker of the radius can go straight from a to b: no longer
    // than the longest link, and the scene (when there is one) does not
    // meet the segment swept with the radius.
    virtual bool PathExists(const VertexBase& a, const VertexBase& b, float radius) const;
    // Links a and b both ways, making either a node when it is not one.
    virtual void AddLink(const VertexBase& a, const VertexBase& b);
    // Nothing here; the live variant removes links.
    virtual void RemoveLink(const VertexBase& a, const VertexBase& b);

    // The longest link of every graph; until it is set only coincident
    // points can be linked.
    static void SetMaxLinkLength(float length) { s_maxSqDist = length * length; }
    static float GetMaxSqDist() { return s_maxSqDist; }

    // Keeps the scene and makes each of its visibility points a node
    // (through AddPoint).  Adds nodes; links none.
    void SetScene(SharedPtr<SolidComponent> pScene);
    SharedPtr<SolidComponent> GetScene() const { return m_pScene; }
    void SetLevel(Level* pLevel)
    {
        m_pLevel = pLevel;
        Changed();
    }
    Level* GetLevel() const { return m_pLevel; }

    bool IsNode(const VertexBase& point) const;
    int GetNumNodes() const { return static_cast<int>(m_nodes.size()); }
    // The node's neighbour points; a point that is not a node becomes one
    // with no neighbours.
    const PointList& LookupNeighbours(const VertexBase& point);
    // Every node other than p (tolerantly) that is mutually visible with p,
    // in node order.  p need not be a node; the graph is left as it is.
    PointList CreateNeighbours(const VertexBase& p, float radius) const;
    // The same nodes as CreateNeighbours, by their node indices.
    std::vector<int> CreateNeighbourIndices(const VertexBase& p, float radius) const;
    // The same, written over *pIndices, whose memory a caller may reuse.
    void CreateNeighbourIndices(const VertexBase& p, float radius, std::vector<int>* pIndices) const;
    const NodeMap& GetNodes() const { return m_nodes; }
    // Counts every change of the nodes, the links, the scene, the level and
    // (in the variants) the occupancy grid: a search that found no path
    // need not run again, with the same ends, until the count moves.
    int GetChangeCount() const { return m_changeCount; }

    // The node index of a point, or -1 when it is no node.
    int FindNodeIndex(const VertexBase& point) const;
    // One more than the largest node index in use: an array of that size
    // holds a record per node.
    int GetIndexCapacity() const { return static_cast<int>(m_byIndex.size()); }
    // The node of an index below the capacity, or null for a free index.
    const NodeMap::value_type* GetNodeByIndex(int index) const { return m_byIndex[index]; }

protected:
    // The point's node, made with no neighbours when it is none: no counts
    // or other bookkeeping of the variants.
    NodeMap::iterator MakeNode(const VertexBase& point);
    // Removes b from a's list (its first occurrence); the live variant's
    // RemoveLink does this both ways.
    static void RemoveNeighbour(NodeLinks* pLinks, int index);
    void Changed() { ++m_changeCount; }
    // The nodes in node order, as a plain array: walking it is much cheaper
    // than walking the map.  Remade on first use after a node came or went,
    // so a walk that may add or remove nodes must not hold it.
    const std::vector<const NodeMap::value_type*>& NodesInOrder() const;

    NodeMap m_nodes;
    SharedPtr<SolidComponent> m_pScene;
    Level* m_pLevel;

private:
    // Appends b to a's list unless it is there already.
    static void AppendNeighbour(NodeMap::value_type* pA, const NodeMap::value_type& b);

    std::vector<NodeMap::value_type*> m_byIndex;
    std::vector<int> m_freeIndices;
    mutable std::vector<const NodeMap::value_type*> m_inOrder;
    mutable bool m_inOrderStale;
    int m_changeCount;

    static float s_maxSqDist;
    // Registers the start of the class-wide values (foundation/ProcessState.h).
    static const bool s_startRegistered;
};

} // namespace Trevalder

#endif
