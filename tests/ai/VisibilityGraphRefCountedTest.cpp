#include "ai/VisibilityGraphRefCounted.h"

#include "ai/AStarPathFinder.h"
#include "ai/VisibilityGraphNull.h"
#include "states/EngineRunningVisGraph.h"
#include "support/CrateYard.h"
#include "support/LeafFiles.h"
#include "support/ScriptedGraph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

const float R = EngineRunningVisGraph::LINE_OF_SIGHT_RADIUS;

// A yard of flat ground with crates whose marker stands on the ground
// three units to the crate's +x ("beside.comp"), or on its top
// ("box.comp").
class VisibilityGraphRefCountedTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VisibilityGraph::SetMaxLinkLength(EngineRunningVisGraph::MAX_LINK_LENGTH);
        WriteYardFiles(m_files);
        m_files.Write("beside.comp", CompositeFile({{"box.leaf", 0, 0, 0, 0}, {"m.visb", 3, 1, 0, 0}}));
    }

    void WriteYard(const std::vector<VertexBase>& markers)
    {
        std::vector<TestChild> parts = {{"ground.leaf", 0, 0, 0, 0}};
        for (size_t i = 0; i < markers.size(); ++i)
        {
            parts.push_back({"s" + std::to_string(i) + ".visb", markers[i].x, markers[i].y, markers[i].z, 0});
        }
        m_files.Write("yard.comp", CompositeFile(parts));
    }

    static SharedPtr<VisibilityGraphRefCounted> Build(CrateYard* pYard)
    {
        SharedPtr<VisibilityGraphRefCounted> pGraph(new VisibilityGraphRefCounted);
        pGraph->SetScene(pYard->GetScene());
        pGraph->SetLevel(pYard->GetLevel());
        pGraph->CreateGraph(R);
        return pGraph;
    }

    SceneFiles m_files;
};

TEST_F(VisibilityGraphRefCountedTest, ALinkMadeFromBothEndsIsOneLinkCountedTwiceEachWay)
{
    VisibilityGraphRefCounted graph;
    const VertexBase a(0, 1, 0), b(5, 1, 0), c(0, 1, 5);
    graph.AddLink(a, b);
    EXPECT_EQ(graph.GetRefcount(a, b), 1);
    EXPECT_EQ(graph.GetRefcount(b, a), 1);
    graph.AddLink(b, a);
    EXPECT_EQ(graph.LookupNeighbours(a), VisibilityGraph::PointList({b}));
    EXPECT_EQ(graph.LookupNeighbours(b), VisibilityGraph::PointList({a}));
    EXPECT_EQ(graph.GetRefcount(a, b), 2);
    EXPECT_EQ(graph.GetRefcount(b, a), 2);
    graph.AddLink(a, c);

    graph.DecrementRemoveLink(a, b);
    EXPECT_TRUE(Linked(&graph, a, b));
    EXPECT_EQ(graph.GetRefcount(b, a), 1);
    graph.DecrementRemoveLink(b, a);
    EXPECT_FALSE(Linked(&graph, a, b));
    // An end left without links stops being a node; one with a link stays.
    EXPECT_FALSE(graph.IsNode(b));
    EXPECT_TRUE(Linked(&graph, a, c));
    EXPECT_EQ(graph.GetRefcount(a, b), 0);

    // Counts without an entry start from 0.
    EXPECT_EQ(graph.DecRefcount(c, b), -1);
    graph.IncRefcount(b, c);
    EXPECT_EQ(graph.GetRefcount(b, c), 1);
    graph.InitRefcount(b, c);
    EXPECT_EQ(graph.GetRefcount(b, c), 1);
}

// The scene's links are made from both ends (2 each way); a crate's link to
// a scene marker from its own end alone (1), so taking the crate ends it at
// the first lowering and leaves its counts at -1.
TEST_F(VisibilityGraphRefCountedTest, ACrateLinkRecordedOnceGoesAtTheFirstLowering)
{
    const VertexBase s(8, 1, 0), t(8, 1, 6), m(3, 1, 0);
    WriteYard({s, t});
    CrateYard yard(1, "yard.comp");
    TakeableCrate* pCrate = yard.AddCrate("beside.comp", 0, 0, 0);
    SharedPtr<VisibilityGraphRefCounted> pGraph = Build(&yard);
    EXPECT_EQ(pGraph->GetRefcount(s, t), 2);
    EXPECT_EQ(pGraph->GetRefcount(m, s), 1);
    EXPECT_EQ(pGraph->GetRefcount(s, m), 1);
    EXPECT_EQ(pGraph->GetPieceLinks(pCrate).size(), 2u); // to s and to t

    pGraph->RemovePiece(pCrate, R);
    EXPECT_FALSE(Linked(pGraph.GetPtr(), m, s));
    EXPECT_FALSE(pGraph->IsNode(m));
    EXPECT_EQ(pGraph->GetRefcount(m, s), -1);
    EXPECT_EQ(pGraph->GetRefcount(s, m), -1);
    EXPECT_TRUE(Linked(pGraph.GetPtr(), s, t));
    EXPECT_TRUE(pGraph->GetPieceLinks(pCrate).empty());
}

// Two crates whose markers see each other: the first crate makes the link
// (1), the second raises it (2), each records it; taking either ends it.
TEST_F(VisibilityGraphRefCountedTest, ALinkBetweenTwoCratesIsRecordedUnderBoth)
{
    WriteYard({});
    const VertexBase m1(3, 1, 0), m2(3, 1, 8);
    for (int taken : {0, 1})
    {
        CrateYard yard(1, "yard.comp");
        TakeableCrate* pCrates[] = {yard.AddCrate("beside.comp", 0, 0, 0), yard.AddCrate("beside.comp", 0, 0, 8)};
        SharedPtr<VisibilityGraphRefCounted> pGraph = Build(&yard);
        EXPECT_EQ(pGraph->GetRefcount(m1, m2), 2);
        EXPECT_EQ(pGraph->GetPieceLinks(pCrates[0]), VisibilityGraphRefCounted::LinkList({{m1, m2}}));
        EXPECT_EQ(pGraph->GetPieceLinks(pCrates[1]), VisibilityGraphRefCounted::LinkList({{m2, m1}}));
        pGraph->RemovePiece(pCrates[taken], R);
        EXPECT_FALSE(Linked(pGraph.GetPtr(), m1, m2)) << taken;
        EXPECT_EQ(pGraph->GetRefcount(m1, m2), 0) << taken;
        EXPECT_EQ(pGraph->GetNumNodes(), 0) << taken;
    }
}

// A rebuild forgets what the crates recorded before.  Otherwise a crate
// would keep the links of where it stood, and taking it would cut the link
// of the crate that stands there now.
TEST_F(VisibilityGraphRefCountedTest, ARebuildForgetsEveryCratesOldLinks)
{
    const VertexBase s(8, 1, 0), here(3, 1, 0);
    WriteYard({s});
    CrateYard yard(1, "yard.comp");
    TakeableCrate* pMover = yard.AddCrate("beside.comp", 0, 0, 0);
    TakeableCrate* pOther = yard.AddCrate("beside.comp", 0, 0, -12);
    SharedPtr<VisibilityGraphRefCounted> pGraph = Build(&yard);
    size_t recorded = pGraph->GetPieceLinks(pMover).size();
    pGraph->CreateGraph(R);
    EXPECT_EQ(pGraph->GetPieceLinks(pMover).size(), recorded);

    // The two crates change places; the rebuild of a turn follows.
    pMover->SetOrientation(MakeOrientation(0, 0, -12, 0, 0, 0));
    pOther->SetOrientation(MakeOrientation(0, 0, 0, 0, 0, 0));
    pGraph->UpdatePieceRotated(pMover, R);
    EXPECT_TRUE(Linked(pGraph.GetPtr(), here, s));
    EXPECT_TRUE(pGraph->IsNode(s)); // the scene's markers survive the Clear
    pGraph->RemovePiece(pMover, R);
    EXPECT_TRUE(Linked(pGraph.GetPtr(), here, s));
    EXPECT_EQ(pGraph->GetRefcount(here, s), 1);

    pGraph->Clear();
    EXPECT_TRUE(pGraph->GetPieceLinks(pOther).empty());
    EXPECT_EQ(pGraph->GetRefcount(s, here), 0);
    EXPECT_EQ(pGraph->GetNumNodes(), 0);
}

// The live use: the crate between two markers blocks their link; taken, it
// lets it through; dropped back, it blocks it again and its marker returns.
TEST_F(VisibilityGraphRefCountedTest, TakesAndDropsFollowTheCrate)
{
    const VertexBase p(-4, 1, 0), q(4, 1, 0), top(0, 3, 0);
    WriteYard({p, q});
    CrateYard yard(1, "yard.comp");
    TakeableCrate* pCrate = yard.AddCrate("box.comp", 0, 0, 0);
    SharedPtr<VisibilityGraphRefCounted> pGraph = Build(&yard);
    EXPECT_FALSE(Linked(pGraph.GetPtr(), p, q));
    EXPECT_TRUE(pGraph->IsNode(top));

    pCrate->SetState(TAKEN); // the caller's part
    pGraph->UpdatePieceTaken(pCrate, R);
    EXPECT_TRUE(Linked(pGraph.GetPtr(), p, q));

    pCrate->SetState(UNKNOWN);
    pGraph->UpdatePieceDropped(pCrate, R);
    EXPECT_FALSE(Linked(pGraph.GetPtr(), p, q));
    EXPECT_TRUE(pGraph->IsNode(top));
}

class VisibilityGraphNullTest : public VisibilityGraphRefCountedTest
{
};

// The null graph holds nothing and sees nothing: a search on it reaches
// only a goal within 1.0 of its start.
TEST_F(VisibilityGraphNullTest, ItLetsNothingThrough)
{
    WriteYard({VertexBase(-4, 1, 0), VertexBase(4, 1, 0)});
    CrateYard yard(1, "yard.comp");
    TakeableCrate* pCrate = yard.AddCrate("box.comp", 0, 0, 0);
    SharedPtr<VisibilityGraphNull> pGraph(new VisibilityGraphNull);
    pGraph->SetScene(yard.GetScene());
    pGraph->SetLevel(yard.GetLevel());
    pGraph->CreateGraph(R);
    pGraph->AddPoint(VertexBase(1, 1, 1));
    pGraph->AddLink(VertexBase(1, 1, 1), VertexBase(2, 1, 2));
    pGraph->UpdatePieceTaken(pCrate, R);
    pGraph->UpdatePieceDropped(pCrate, R);
    pGraph->UpdatePieceRotated(pCrate, R);
    EXPECT_EQ(pGraph->GetNumNodes(), 0);
    EXPECT_FALSE(pGraph->PathExists(VertexBase(0, 1, 0), VertexBase(0, 1, 0), R));

    struct Case
    {
        VertexBase goal;
        int result;
    } cases[] = {{VertexBase(0.5f, 1, 0.5f), 0}, {VertexBase(3, 1, 0), 1}};
    for (const Case& c : cases)
    {
        SharedPtr<AStarPathFinder> pFinder(new AStarPathFinder(pGraph));
        EXPECT_EQ(pFinder->FindPath(VertexBase(0, 1, 0), c.goal), c.result) << c.goal.x;
    }
}

} // namespace
