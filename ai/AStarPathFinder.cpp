#include "ai/AStarPathFinder.h"

#include "foundation/ProcessState.h"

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

// Nodes to a block.
const int BLOCK_SIZE = 256;

// No blocks, as the program starts, once every node is back in the free
// list: the order in which freed nodes come back out then starts afresh.
// Blocks of nodes still held stay.
void ForgetFreeBlocks()
{
    NodeMemory& memory = Memory();
    if (memory.free.size() == memory.blocks.size() * BLOCK_SIZE)
    {
        memory.free.clear();
        memory.blocks.clear();
    }
}
const bool s_resetRegistered = ProcessState::Register(&ForgetFreeBlocks);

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
        std::unique_ptr<char[]> block(new char[BLOCK_SIZE * sizeof(Node)]);
        for (int i = BLOCK_SIZE - 1; i >= 0; --i)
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

AStarPathFinder::Node* AStarPathFinder::NodePool::NodeByIndex(int index)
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
    return node.GetPtr();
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
    MakeHeap(&m_heap, &m_settled);
}

namespace
{

// One step of std::make_heap, at one place: the hole goes down to a leaf
// by the lesser child (the later of two equal ones), then the place's node
// climbs back up past every strictly greater f.
void Sift(AStarPathFinder::Node** heap, std::ptrdiff_t top, std::ptrdiff_t length)
{
    AStarPathFinder::Node* pValue = heap[top];
    std::ptrdiff_t hole = top;
    std::ptrdiff_t child = top;
    while (child < (length - 1) / 2)
    {
        child = 2 * (child + 1);
        if (heap[child]->f > heap[child - 1]->f)
        {
            --child;
        }
        heap[hole] = heap[child];
        hole = child;
    }
    if ((length & 1) == 0 && child == (length - 2) / 2)
    {
        child = 2 * (child + 1);
        heap[hole] = heap[child - 1];
        hole = child - 1;
    }
    std::ptrdiff_t parent = (hole - 1) / 2;
    while (hole > top && heap[parent]->f > pValue->f)
    {
        heap[hole] = heap[parent];
        hole = parent;
        parent = (hole - 1) / 2;
    }
    heap[hole] = pValue;
}

} // namespace

void AStarPathFinder::PriorityQueue::MakeHeap(std::vector<Node*>* pHeap, std::vector<unsigned char>* pSettled)
{
    std::vector<Node*>& heap = *pHeap;
    const std::ptrdiff_t length = static_cast<std::ptrdiff_t>(heap.size());
    if (length < 2)
    {
        return;
    }
    // settled[i]: each node below i on the way the hole of a step at i
    // would take has an f strictly greater than i's (so none is NaN).  A
    // step at a place whose node is strictly less than the first node of
    // that way, which is settled, brings the node straight back: every
    // node on the way is greater still.  Such a step moves nothing and is
    // skipped; every other step is the standard one.  Leaves are settled.
    std::vector<unsigned char>& settled = *pSettled;
    settled.assign(static_cast<std::size_t>(length), 1);
    for (std::ptrdiff_t place = (length - 2) / 2;; --place)
    {
        std::ptrdiff_t child = 2 * place + 1;
        if (child + 1 < length && !(heap[child + 1]->f > heap[child]->f))
        {
            ++child;
        }
        if (!(settled[child] && heap[place]->f < heap[child]->f))
        {
            Sift(heap.data(), place, length);
            settled[place] = 0;
        }
        if (place == 0)
        {
            return;
        }
    }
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
    std::vector<Node*> children;
    GatherChildren(node.GetPtr(), &children);
    return std::vector<SharedPtr<Node> >(children.begin(), children.end());
}

void AStarPathFinder::GatherChildren(const Node* pNode, std::vector<Node*>* pChildren)
{
    pChildren->clear();
    if (PathExists(pNode->position, m_goal, m_lineOfSightWidth))
    {
        pChildren->push_back(m_nodePool.GetNode(m_goal).GetPtr());
        return;
    }
    if (pNode->graphIndex >= 0)
    {
        for (int index : m_pGraph->GetNodeByIndex(pNode->graphIndex)->second.indices)
        {
            pChildren->push_back(m_nodePool.NodeByIndex(index));
        }
        return;
    }
    m_pGraph->CreateNeighbourIndices(pNode->position, m_lineOfSightWidth, &m_neighbourIndices);
    for (int index : m_neighbourIndices)
    {
        pChildren->push_back(m_nodePool.NodeByIndex(index));
    }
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
    // Every node enters the queue at most once: room for all of them, and
    // for as many children, spares the search from growing its arrays.
    const std::size_t most = static_cast<std::size_t>(m_pGraph->GetIndexCapacity()) + 2;
    PriorityQueue queue;
    queue.Reserve(most);
    m_children.reserve(most);
    m_neighbourIndices.reserve(most);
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
        GatherChildren(current.GetPtr(), &m_children);
        for (Node* child : m_children)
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
