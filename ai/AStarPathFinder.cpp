#include "ai/AStarPathFinder.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Trevalder
{

float DistanceSquaredXYZ(const VertexBase& a, const VertexBase& b)
{
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

float DistanceSquaredXZ(const VertexBase& a, const VertexBase& b)
{
    float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

namespace
{

// Node memory: blocks that live to the end of the program, handed out from
// and returned to a free list.
struct NodeMemory
{
    std::vector<void*> free;
    std::vector<std::unique_ptr<char[]> > blocks;
};

NodeMemory& Memory()
{
    static NodeMemory s_memory;
    return s_memory;
}

} // namespace

// Out of line, so that no caller inlines it beside the free list's delete.
AStarPathFinder::Node::~Node()
{
}

void* AStarPathFinder::Node::operator new(std::size_t)
{
    NodeMemory& memory = Memory();
    if (memory.free.empty())
    {
        const int blockSize = 256;
        std::unique_ptr<char[]> block(new char[blockSize * sizeof(Node)]);
        for (int i = blockSize - 1; i >= 0; --i)
        {
            memory.free.push_back(block.get() + i * sizeof(Node));
        }
        memory.blocks.push_back(std::move(block));
    }
    void* p = memory.free.back();
    memory.free.pop_back();
    return p;
}

void AStarPathFinder::Node::operator delete(void* p)
{
    Memory().free.push_back(p);
}

SharedPtr<AStarPathFinder::Node> AStarPathFinder::NodePool::GetNode(const VertexBase& position)
{
    int index = m_pGraph->FindNodeIndex(position);
    if (index >= 0)
    {
        return GetNodeByIndex(index);
    }
    SharedPtr<Node>& node = m_offGraph[position];
    if (!node)
    {
        node = new Node;
        node->position = position;
        ++m_size;
    }
    return node;
}

SharedPtr<AStarPathFinder::Node> AStarPathFinder::NodePool::GetNodeByIndex(int index)
{
    if (m_byIndex.empty())
    {
        m_byIndex.resize(m_pGraph->GetIndexCapacity());
    }
    SharedPtr<Node>& node = m_byIndex[index];
    if (!node)
    {
        node = new Node;
        node->position = m_pGraph->GetNodeByIndex(index)->first;
        node->graphIndex = index;
        ++m_size;
    }
    return node;
}

void AStarPathFinder::NodePool::Clear()
{
    // Parents are shared pointers: a re-parenting can close a loop, which
    // would keep its nodes alive forever unless the links are cut first.
    for (SharedPtr<Node>& node : m_byIndex)
    {
        if (node)
        {
            node->parent = 0;
        }
    }
    for (std::map<VertexBase, SharedPtr<Node> >::value_type& entry : m_offGraph)
    {
        entry.second->parent = 0;
    }
    m_byIndex.clear();
    m_offGraph.clear();
    m_size = 0;
}

void AStarPathFinder::PriorityQueue::Push(const SharedPtr<Node>& node)
{
    m_heap.push_back(node.GetPtr());
    std::push_heap(m_heap.begin(), m_heap.end(), NodeOrder());
}

void AStarPathFinder::PriorityQueue::Pop()
{
    std::pop_heap(m_heap.begin(), m_heap.end(), NodeOrder());
    m_heap.pop_back();
}

void AStarPathFinder::PriorityQueue::Update(const SharedPtr<Node>&)
{
    std::make_heap(m_heap.begin(), m_heap.end(), NodeOrder());
}

bool AStarPathFinder::PriorityQueue::Contains(const VertexBase& position) const
{
    for (const Node* pNode : m_heap)
    {
        if (pNode->position == position)
        {
            return true;
        }
    }
    return false;
}

AStarPathFinder::AStarPathFinder(SharedPtr<VisibilityGraph> pGraph)
    : m_pGraph(pGraph), m_nodePool(pGraph.GetPtr()), m_lineOfSightWidth(0.5f)
{
}

AStarPathFinder::~AStarPathFinder()
{
}

float AStarPathFinder::PathCostEstimate(const VertexBase& a, const VertexBase& b)
{
    return std::sqrt(DistanceSquaredXYZ(a, b));
}

float AStarPathFinder::TraverseCost(const VertexBase& a, const VertexBase& b)
{
    return std::sqrt(DistanceSquaredXYZ(a, b));
}

bool AStarPathFinder::PathExists(const VertexBase& a, const VertexBase& b, float width)
{
    return m_pGraph->PathExists(a, b, width);
}

bool AStarPathFinder::ReachedGoal(const VertexBase& p, const VertexBase& goal)
{
    return DistanceSquaredXYZ(p, goal) <= 1.0f;
}

std::vector<SharedPtr<AStarPathFinder::Node> > AStarPathFinder::GetChildren(const SharedPtr<Node>& node)
{
    std::vector<SharedPtr<Node> > children;
    if (PathExists(node->position, m_goal, m_lineOfSightWidth))
    {
        children.push_back(m_nodePool.GetNode(m_goal));
        return children;
    }
    if (node->graphIndex >= 0)
    {
        const std::vector<int>& neighbours = m_pGraph->GetNodeByIndex(node->graphIndex)->second.indices;
        children.reserve(neighbours.size());
        for (int index : neighbours)
        {
            children.push_back(m_nodePool.GetNodeByIndex(index));
        }
        return children;
    }
    for (int index : m_pGraph->CreateNeighbourIndices(node->position, m_lineOfSightWidth))
    {
        children.push_back(m_nodePool.GetNodeByIndex(index));
    }
    return children;
}

void AStarPathFinder::CreatePath(const SharedPtr<Node>& node)
{
    int steps = m_nodePool.Size();
    for (Node* pNode = node.GetPtr(); pNode && steps > 0; pNode = pNode->parent.GetPtr(), --steps)
    {
        m_path.push_front(pNode->position);
    }
}

int AStarPathFinder::FindPath(const VertexBase& start, const VertexBase& goal)
{
    m_goal = goal;
    if (PathExists(start, goal, m_lineOfSightWidth))
    {
        m_path.push_back(goal);
        return 0;
    }
    PriorityQueue queue;
    SharedPtr<Node> first = m_nodePool.GetNode(start);
    first->g = 0;
    first->f = PathCostEstimate(start, goal);
    first->open = 1;
    first->closed = 0;
    queue.Push(first);
    while (!queue.IsEmpty())
    {
        SharedPtr<Node> current = queue.Top();
        queue.Pop();
        if (ReachedGoal(current->position, goal))
        {
            CreatePath(current);
            return 0;
        }
        std::vector<SharedPtr<Node> > children = GetChildren(current);
        for (const SharedPtr<Node>& child : children)
        {
            if (current->parent && child->position == current->parent->position)
            {
                continue;
            }
            float g = current->g + TraverseCost(current->position, child->position);
            float f = g + PathCostEstimate(child->position, goal);
            if ((child->open && f > child->f) || (child->closed && f > child->f))
            {
                continue;
            }
            child->parent = current;
            child->g = g;
            child->f = f;
            child->closed = 0;
            if (child->open)
            {
                queue.Update(child);
            }
            else
            {
                queue.Push(child);
                child->open = 1;
            }
        }
        current->closed = 1;
    }
    m_nodePool.Clear();
    return 1;
}

} // namespace Trevalder
