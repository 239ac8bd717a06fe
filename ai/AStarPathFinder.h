// The path search over a room's navigation graph: A* with straight-line
// costs from a start point to a goal point, neither of which need be a node.
// A point from which the goal can be seen leads straight to it, and the
// search ends at the first node taken from the queue within distance 1.0 of
// the goal.
//
// One finder serves one search: build it on the graph, call FindPath once,
// read the path through Begin/End, drop it.  Always hold it through a
// SharedPtr.  The search only reads the graph.
//
// Search nodes are kept per graph node in an array indexed by the graph's
// node indices; points off the graph (start, goal) are kept in a map keyed
// by the tolerant point order.  Nodes reuse the memory of earlier searches'
// nodes, so a search allocates almost nothing.
#ifndef TREVALDER_A_STAR_PATH_FINDER_H
#define TREVALDER_A_STAR_PATH_FINDER_H

#include "ai/VisibilityGraph.h"
#include "foundation/SharedPtr.h"
#include "foundation/VertexBase.h"

#include <cstddef>
#include <list>
#include <map>
#include <vector>

namespace Trevalder
{

float DistanceSquaredXYZ(const VertexBase& a, const VertexBase& b);
// The distance over the ground, height ignored.
float DistanceSquaredXZ(const VertexBase& a, const VertexBase& b);

class AStarPathFinder : public Shareable
{
public:
    class Node : public Shareable
    {
    public:
        Node() : g(0), f(0), open(0), closed(0), graphIndex(-1) {}
        ~Node() override;

        // A search makes and frees many nodes: their memory is kept on a
        // free list for the next one (main thread only, as searches are).
        static void* operator new(std::size_t size);
        static void operator delete(void* p);

        VertexBase position;
        float g;
        float f;
        SharedPtr<Node> parent;
        int open;
        int closed;
        // The graph node this stands for, or -1 for a point off the graph.
        int graphIndex;
    };

    // Every search node made so far, one per place.
    class NodePool
    {
    public:
        explicit NodePool(const VisibilityGraph* pGraph) : m_pGraph(pGraph), m_size(0) {}
        ~NodePool() { Clear(); }

        // The node for the place, made with g 0, no parent and both marks
        // clear when there is none yet.
        SharedPtr<Node> GetNode(const VertexBase& position);
        // The node for a graph node, by its index.
        SharedPtr<Node> GetNodeByIndex(int index) { return NodeByIndex(index); }
        // The same node as a plain pointer, valid while the pool keeps it.
        Node* NodeByIndex(int index);
        int Size() const { return m_size; }
        // Frees every node, even where parent links form a cycle.
        void Clear();

    private:
        NodePool(const NodePool&);
        NodePool& operator=(const NodePool&);

        const VisibilityGraph* m_pGraph;
        std::vector<SharedPtr<Node> > m_byIndex;
        std::map<VertexBase, SharedPtr<Node> > m_offGraph;
        int m_size;
    };

    // True when a's f is greater than b's: the heap's top has the least f.
    struct NodeOrder
    {
        bool operator()(const Node* a, const Node* b) const { return a->f > b->f; }
    };

    // A binary heap by NodeOrder under the standard heap operations: a push
    // moves up only past a strictly greater f; a pop takes the later child
    // of two with equal f.  It holds plain pointers: the pool keeps every
    // node alive for the whole search.
    class PriorityQueue
    {
    public:
        // Room for that many nodes without growing.
        void Reserve(std::size_t count) { m_heap.reserve(count); }
        void Push(const SharedPtr<Node>& node);
        SharedPtr<Node> Top() const { return m_heap.front(); }
        void Pop();
        // Rebuilds the heap order over all nodes after a node's f changed.
        void Update(const SharedPtr<Node>& node);
        bool IsEmpty() const { return m_heap.empty(); }
        bool Contains(const VertexBase& position) const;

        // Leaves *pHeap exactly as std::make_heap with NodeOrder would, for
        // any contents, equal and unordered f included (the order of equal
        // nodes decides between equally good paths).  It skips the places
        // where the standard rebuild provably moves nothing, which after a
        // single change is nearly all of them.  *pSettled is working memory.
        static void MakeHeap(std::vector<Node*>* pHeap, std::vector<unsigned char>* pSettled);

    private:
        std::vector<Node*> m_heap;
        std::vector<unsigned char> m_settled;
    };

    typedef std::list<VertexBase>::const_iterator PathIterator;

    explicit AStarPathFinder(SharedPtr<VisibilityGraph> pGraph);
    ~AStarPathFinder() override;

    virtual float PathCostEstimate(const VertexBase& a, const VertexBase& b);
    // Whether a walker of the width can go straight from a to b: the
    // graph's answer.
    virtual bool PathExists(const VertexBase& a, const VertexBase& b, float width);

    void SetLineOfSightWidth(float width) { m_lineOfSightWidth = width; }
    // 0 with the path filled when the goal was reached, 1 when the queue
    // ran empty (the pool is then freed at once).
    int FindPath(const VertexBase& start, const VertexBase& goal);
    PathIterator Begin() const { return m_path.begin(); }
    PathIterator End() const { return m_path.end(); }

    float TraverseCost(const VertexBase& a, const VertexBase& b);
    bool ReachedGoal(const VertexBase& p, const VertexBase& goal);
    std::vector<SharedPtr<Node> > GetChildren(const SharedPtr<Node>& node);
    // Puts the positions from the start to the node at the front of the
    // path, walking at most as many parents as the pool holds.
    void CreatePath(const SharedPtr<Node>& node);
    NodePool& GetNodePool() { return m_nodePool; }

private:
    AStarPathFinder(const AStarPathFinder&);
    AStarPathFinder& operator=(const AStarPathFinder&);

    // GetChildren's nodes, written over *pChildren so that the search
    // reuses one array; the pool keeps them alive.
    void GatherChildren(const Node* pNode, std::vector<Node*>* pChildren);

    std::list<VertexBase> m_path;
    SharedPtr<VisibilityGraph> m_pGraph;
    NodePool m_nodePool;
    VertexBase m_goal;
    float m_lineOfSightWidth;
    std::vector<Node*> m_children;
    std::vector<int> m_neighbourIndices;
};

} // namespace Trevalder

#endif
