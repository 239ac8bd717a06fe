#include "ai/VisibilityGraph.h"

#include "foundation/Matrix.h"
#include "support/LeafFiles.h"
#include "support/ScriptedGraph.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Trevalder;

namespace
{

const VertexBase A(0, 1, 0), B(4, 1, 0), C(0, 1, 4), D(9, 1, 9);

} // namespace

TEST(VisibilityGraph, ALinkNeedsSightBothWaysThroughTheScene)
{
    // A one-sided wall across z = 0: from its face (+z) a line to the far
    // side hits it, from behind it does not.
    SceneFiles files;
    files.Write("wall.leaf", LeafFile(7, "4", 2, FacingSquare(-2, 2, 0, 3, 0), false));
    files.Write("room.comp", CompositeFile({{"wall.leaf", 0, 0, 0, 0},
                                            {"front.visb", 0, 1, 2, 0},
                                            {"behind.visb", 0, 1, -2, 0},
                                            {"aside.visb", 6, 1, 2, 0}}));
    SharedPtr<SolidComponent> room = LoadPreparedSolid("room.comp");
    ASSERT_TRUE(room);

    VisibilityGraph::SetMaxLinkLength(1000);
    SharedPtr<VisibilityGraph> graph(new VisibilityGraph);
    graph->SetScene(room);
    EXPECT_EQ(graph->GetNumNodes(), 3); // SetScene makes nodes, no links
    EXPECT_TRUE(graph->LookupNeighbours(VertexBase(0, 1, 2)).empty());

    const VertexBase front(0, 1, 2), behind(0, 1, -2), aside(6, 1, 2);
    EXPECT_FALSE(graph->PathExists(front, behind, 0.3f));
    EXPECT_TRUE(graph->PathExists(behind, front, 0.3f));
    graph->CreateGraph(0.3f);
    EXPECT_EQ(SortedLinks(*graph), (std::vector<VisibilityGraph::Link>{{behind, aside}, {front, aside}}));

    // A plain graph rebuilds from its nodes on a piece update, and those
    // are gone after the Clear.
    graph->UpdatePieceTaken(0, 0.3f);
    EXPECT_EQ(graph->GetNumNodes(), 0);
}

TEST(VisibilityGraph, LinksReachExactlyTheLongestLength)
{
    VisibilityGraph::SetMaxLinkLength(5);
    VisibilityGraph graph;
    graph.AddPoint(VertexBase(0, 0, 0));
    graph.AddPoint(VertexBase(3, 0, 4));
    graph.AddPoint(VertexBase(-5.0005f, 0, 0));
    graph.CreateGraph(0.5f);
    EXPECT_EQ(SortedLinks(graph), (std::vector<VisibilityGraph::Link>{{VertexBase(0, 0, 0), VertexBase(3, 0, 4)}}));
}

TEST(VisibilityGraph, LinksAreSymmetricWithoutDuplicates)
{
    VisibilityGraph graph;
    graph.AddLink(A, B);
    graph.AddLink(A, B);
    graph.AddLink(B, VertexBase(A.x + 0.00002f, A.y, A.z)); // the same link, tolerantly
    graph.AddLink(A, C);
    EXPECT_EQ(graph.GetNumNodes(), 3);
    EXPECT_EQ(graph.LookupNeighbours(A), (VisibilityGraph::PointList{B, C}));
    EXPECT_EQ(graph.LookupNeighbours(B), (VisibilityGraph::PointList{A}));

    // Removing a node removes it from every list; its index is reused.
    int indexOfA = graph.FindNodeIndex(A);
    graph.ClearVisPoint(A);
    EXPECT_FALSE(graph.IsNode(A));
    EXPECT_TRUE(graph.LookupNeighbours(B).empty());
    EXPECT_TRUE(graph.LookupNeighbours(C).empty());
    graph.AddPoint(D);
    EXPECT_EQ(graph.FindNodeIndex(D), indexOfA);
    EXPECT_EQ(graph.GetNodeByIndex(indexOfA)->first, D);
    EXPECT_EQ(graph.GetIndexCapacity(), 3);

    // The base keeps its links.
    graph.AddLink(B, C);
    graph.RemoveLink(B, C);
    EXPECT_EQ(graph.LookupNeighbours(B), (VisibilityGraph::PointList{C}));

    // A lookup of a point that is no node makes it one.
    EXPECT_TRUE(graph.LookupNeighbours(VertexBase(7, 7, 7)).empty());
    EXPECT_TRUE(graph.IsNode(VertexBase(7, 7, 7)));
    graph.Clear();
    EXPECT_EQ(graph.GetNumNodes(), 0);
    EXPECT_EQ(graph.GetIndexCapacity(), 0);
}

TEST(VisibilityGraph, NeighboursOfAPointComeInNodeOrderAndChangeNothing)
{
    ScriptedGraph graph;
    for (const VertexBase& p : {D, C, B, A})
    {
        graph.AddPoint(p);
    }
    const VertexBase p(2, 1, 2);
    graph.SeeBothWays(p, D);
    graph.SeeBothWays(p, A);
    graph.See(p, C); // one way only
    graph.SeeBothWays(p, VertexBase(2, 1, 2.00001f)); // p itself
    EXPECT_EQ(graph.CreateNeighbours(p, 0.5f), (VisibilityGraph::PointList{A, D}));
    EXPECT_FALSE(graph.IsNode(p));
    EXPECT_EQ(graph.GetNumNodes(), 4);
}

TEST(VisibilityGraph, LinksOrderByTheirFirstEndThenTheSecondTolerantly)
{
    typedef VisibilityGraph::Link Link;
    EXPECT_TRUE(Link(A, D) < Link(B, A));
    EXPECT_TRUE(Link(A, B) < Link(A, D));
    EXPECT_FALSE(Link(A, B) < Link(VertexBase(0.00001f, 1, 0), B));
    EXPECT_TRUE(Link(A, B) == Link(VertexBase(0.00001f, 1, 0), B));
    EXPECT_TRUE(Link(A, B) != Link(B, A));
}
