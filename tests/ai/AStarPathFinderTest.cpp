#include "ai/AStarPathFinder.h"

#include "support/ScriptedGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

using namespace Trevalder;

namespace
{

typedef std::vector<VertexBase> Path;

struct Search
{
    int result;
    Path path;
};

Search Find(SharedPtr<VisibilityGraph> graph, const VertexBase& start, const VertexBase& goal)
{
    SharedPtr<AStarPathFinder> finder(new AStarPathFinder(graph));
    Search search;
    search.result = finder->FindPath(start, goal);
    search.path.assign(finder->Begin(), finder->End());
    return search;
}

// Nodes added, then every node linked with each node it sees both ways.
SharedPtr<ScriptedGraph> Graph(const std::vector<VertexBase>& nodes,
                               const std::vector<std::pair<VertexBase, VertexBase> >& sight)
{
    SharedPtr<ScriptedGraph> graph(new ScriptedGraph);
    for (const VertexBase& p : nodes)
    {
        graph->AddPoint(p);
    }
    for (const std::pair<VertexBase, VertexBase>& s : sight)
    {
        graph->SeeBothWays(s.first, s.second);
    }
    graph->CreateGraph(0.5f);
    return graph;
}

const VertexBase S(0, 0, 0), G(20, 0, 0);

} // namespace

TEST(AStarPathFinder, SightOfTheGoalOrNearnessEndsTheSearchAtOnce)
{
    SharedPtr<ScriptedGraph> graph = Graph({}, {{S, G}});
    Search direct = Find(graph, S, G);
    EXPECT_EQ(direct.result, 0);
    EXPECT_EQ(direct.path, Path{G});

    // Exactly 1.0 away counts as there, without any sight.
    Search near = Find(graph, S, VertexBase(0, 1, 0));
    EXPECT_EQ(near.result, 0);
    EXPECT_EQ(near.path, Path{S});

    // An empty graph with the goal out of sight: nothing found, and the
    // finder lets go of its nodes at once.
    SharedPtr<AStarPathFinder> finder(new AStarPathFinder(graph));
    EXPECT_EQ(finder->FindPath(S, VertexBase(1.001f, 0, 0)), 1);
    EXPECT_TRUE(finder->Begin() == finder->End());
    EXPECT_EQ(finder->GetNodePool().Size(), 0);
}

TEST(AStarPathFinder, FindsTheCheapestWayThroughTheGraph)
{
    // Two ways from S: over A (short) and over B (long); C sees the goal.
    const VertexBase a(5, 0, 3), b(5, 0, -9), c(10, 0, 0);
    SharedPtr<ScriptedGraph> graph = Graph({a, b, c}, {{S, a}, {S, b}, {a, c}, {b, c}, {c, G}});
    Search search = Find(graph, S, G);
    EXPECT_EQ(search.result, 0);
    EXPECT_EQ(search.path, (Path{S, a, c, G}));

    // A node within 1.0 of the goal ends the search there.
    const VertexBase nearGoal(19.5f, 0, 0.5f);
    graph = Graph({a, c, nearGoal}, {{S, a}, {a, c}, {c, nearGoal}});
    search = Find(graph, S, G);
    EXPECT_EQ(search.result, 0);
    EXPECT_EQ(search.path, (Path{S, a, c, nearGoal}));

    // No node in sight of the start.
    graph = Graph({a, c}, {{a, c}, {c, G}});
    search = Find(graph, S, G);
    EXPECT_EQ(search.result, 1);
    EXPECT_TRUE(search.path.empty());
}

TEST(AStarPathFinder, OfTwoEqualWaysTheOneFoundLaterWins)
{
    // Mirror images: S sees a and b, both see c, c sees the goal.  b comes
    // first in node order, so it is queued first and, at equal f, popped
    // first; a reaches c later with the same f and becomes its parent.
    const VertexBase a(1, 0, 1), b(1, 0, -1), c(2, 0, 0);
    SharedPtr<ScriptedGraph> graph = Graph({a, b, c}, {{S, a}, {S, b}, {a, c}, {b, c}, {c, G}});
    Search search = Find(graph, S, G);
    EXPECT_EQ(search.result, 0);
    EXPECT_EQ(search.path, (Path{S, a, c, G}));
}

TEST(AStarPathFinder, StartAndGoalOnGraphNodesAreTheNodes)
{
    // Start and goal on nodes (within the tolerance): the search walks the
    // stored links, starting with the node's own list.
    const VertexBase a(5, 0, 0), b(10, 0, 0);
    SharedPtr<ScriptedGraph> graph = Graph({S, a, b, G}, {{S, a}, {a, b}, {b, G}});
    Search search = Find(graph, VertexBase(0.00002f, 0, 0), G);
    EXPECT_EQ(search.result, 0);
    EXPECT_EQ(search.path, (Path{S, a, b, G}));
}

TEST(AStarPathFinder, HeapPopsTheLaterOfEqualChildrenAndUpdateReorders)
{
    SharedPtr<ScriptedGraph> graph(new ScriptedGraph);
    AStarPathFinder::NodePool pool(graph.GetPtr());
    std::vector<SharedPtr<AStarPathFinder::Node> > n;
    const float f[] = {1, 2, 2, 3};
    for (int i = 0; i < 4; ++i)
    {
        n.push_back(pool.GetNode(VertexBase(static_cast<float>(i), 0, 0)));
        n.back()->f = f[i];
    }
    AStarPathFinder::PriorityQueue queue;
    for (const SharedPtr<AStarPathFinder::Node>& node : n)
    {
        queue.Push(node);
    }
    EXPECT_TRUE(queue.Top() == n[0]);
    queue.Pop();
    EXPECT_TRUE(queue.Top() == n[2]); // not the earlier n[1]
    EXPECT_TRUE(queue.Contains(VertexBase(3.00001f, 0, 0)));
    EXPECT_FALSE(queue.Contains(VertexBase(0, 0, 0)));

    n[3]->f = 0.5f;
    queue.Update(n[3]);
    EXPECT_TRUE(queue.Top() == n[3]);
    queue.Pop();
    queue.Pop();
    queue.Pop();
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(AStarPathFinder, HeapRebuildLeavesTheStandardRebuildsOrder)
{
    // The rebuild skips places where the standard one moves nothing; the
    // arrays must come out the same, equal f (whose order picks between
    // equal paths), infinities and NaN included.  Arrays are either random
    // or a heap with one f lowered, as a search leaves them.
    std::mt19937 random(19);
    const float values[] = {0, 1, 1.5f, 2, 3, 3, 4, std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    std::vector<AStarPathFinder::Node> nodes(64);
    std::vector<unsigned char> settled;
    for (int round = 0; round < 20000; ++round)
    {
        const int size = static_cast<int>(random() % 64);
        const int kinds = round % 3 == 0 ? 9 : (round % 3 == 1 ? 7 : 5);
        std::vector<AStarPathFinder::Node*> heap;
        for (int i = 0; i < size; ++i)
        {
            nodes[i].f = (round % 4 == 3) ? static_cast<float>(random() % 1000) : values[random() % kinds];
            heap.push_back(&nodes[i]);
        }
        const bool oneLowered = round % 2 == 1 && size > 0;
        if (oneLowered)
        {
            std::make_heap(heap.begin(), heap.end(), AStarPathFinder::NodeOrder());
            heap[random() % size]->f -= static_cast<float>(random() % 3);
        }
        std::vector<AStarPathFinder::Node*> expected = heap;
        std::make_heap(expected.begin(), expected.end(), AStarPathFinder::NodeOrder());
        AStarPathFinder::PriorityQueue::MakeHeap(&heap, &settled);
        ASSERT_EQ(heap, expected) << "round " << round << ", size " << size;
    }
}

TEST(AStarPathFinder, PoolFreesNodesWhoseParentsFormALoop)
{
    SharedPtr<ScriptedGraph> graph = Graph({VertexBase(1, 0, 0)}, {});
    SharedPtr<AStarPathFinder> finder(new AStarPathFinder(graph));
    AStarPathFinder::NodePool& pool = finder->GetNodePool();
    SharedPtr<AStarPathFinder::Node> onGraph = pool.GetNode(VertexBase(1, 0, 0));
    SharedPtr<AStarPathFinder::Node> offGraph = pool.GetNode(VertexBase(2, 0, 0));
    EXPECT_EQ(onGraph->graphIndex, 0);
    EXPECT_EQ(offGraph->graphIndex, -1);
    EXPECT_TRUE(pool.GetNode(VertexBase(2.00001f, 0, 0)) == offGraph);
    onGraph->parent = offGraph;
    offGraph->parent = onGraph;

    // A path along the loop stops after as many steps as the pool has nodes.
    finder->CreatePath(onGraph);
    EXPECT_EQ(Path(finder->Begin(), finder->End()), (Path{VertexBase(2, 0, 0), VertexBase(1, 0, 0)}));

    pool.Clear();
    EXPECT_EQ(pool.Size(), 0);
    EXPECT_EQ(onGraph->GetRefCount(), 1); // only this test's handle is left
    EXPECT_EQ(offGraph->GetRefCount(), 1);
}

TEST(AStarPathFinder, DistancesWithAndWithoutHeight)
{
    EXPECT_FLOAT_EQ(DistanceSquaredXYZ(VertexBase(1, 2, 3), VertexBase(2, 4, 6)), 14);
    EXPECT_FLOAT_EQ(DistanceSquaredXZ(VertexBase(1, 2, 3), VertexBase(2, 4, 6)), 10);
}
