#include "ai/VisibilityGraphRc2.h"

#include "support/CrateYard.h"
#include "support/LeafFiles.h"
#include "support/ScriptedGraph.h"
#include "states/EngineRunningVisGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

const float R = EngineRunningVisGraph::LINE_OF_SIGHT_RADIUS;

// Scene and crate files.  Markers one unit above the ground stand in the
// floor level; a marker a unit above a 2-high top stands on that top.
class VisibilityGraphRc2Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VisibilityGraph::SetMaxLinkLength(EngineRunningVisGraph::MAX_LINK_LENGTH);
        WriteYardFiles(m_files);
        // Raised ground: a plateau 1 high, whose cells are solid rather than
        // the floor's.
        m_files.Write("plateau.leaf", LeafFile(8, "4", 2, BoxFaces(-20, 20, 0, 1, -20, 20), false));
    }

    // The graph built afresh for the yard, as a new level's is.
    static SharedPtr<VisibilityGraphRc2> Fresh(CrateYard* pYard)
    {
        SharedPtr<VisibilityGraphRc2> graph(new VisibilityGraphRc2);
        graph->SetScene(pYard->GetScene());
        graph->SetLevel(pYard->GetLevel());
        graph->CreateGraph(R);
        return graph;
    }

    SceneFiles m_files;
};

// Takes the crate, puts it at the place and drops it, as carrying does.
void Carry(TakeableCrate* pCrate, const Orientation& to)
{
    EngineRunningVisGraph::RecalcVisGraphPieceTaken(pCrate);
    pCrate->SetOrientation(to);
    EngineRunningVisGraph::RecalcVisGraphPieceDropped(pCrate);
}

// The same nodes, with the same counts, and the same links.
void ExpectSameGraph(const VisibilityGraphRc2& kept, const VisibilityGraphRc2& fresh, const std::string& when)
{
    std::vector<VertexBase> keptNodes, freshNodes;
    for (const VisibilityGraph::NodeMap::value_type& node : kept.GetNodes())
    {
        keptNodes.push_back(node.first);
        EXPECT_EQ(kept.GetCount(node.first), fresh.GetCount(node.first)) << when << " at " << node.first;
    }
    for (const VisibilityGraph::NodeMap::value_type& node : fresh.GetNodes())
    {
        freshNodes.push_back(node.first);
    }
    EXPECT_EQ(keptNodes, freshNodes) << when;
    EXPECT_EQ(SortedLinks(kept), SortedLinks(fresh)) << when;
}

} // namespace

TEST_F(VisibilityGraphRc2Test, ACrateBetweenTwoMarkersBlocksThemUntilItIsTaken)
{
    m_files.Write("yard.comp", CompositeFile({{"ground.leaf", 0, 0, 0, 0}, {"p.visb", -4, 1, 0, 0}, {"q.visb", 4, 1, 0, 0}}));
    CrateYard yard(1, "yard.comp");
    TakeableCrate* pCrate = yard.AddCrate("box.comp", 0, 0, 0);
    EngineRunningVisGraph::RecalcVisGraph(yard.GetLevel());
    SharedPtr<VisibilityGraph> graph = EngineRunningVisGraph::GetVisibilityGraph();
    ASSERT_TRUE(dynamic_cast<VisibilityGraphRc2*>(graph.GetPtr()));
    const VertexBase p(-4, 1, 0), q(4, 1, 0), top(0, 3, 0);
    EXPECT_EQ(graph->GetNumNodes(), 3);
    EXPECT_FALSE(Linked(graph.GetPtr(), p, q));
    EXPECT_TRUE(graph->IsNode(top));
    EXPECT_FALSE(Linked(graph.GetPtr(), p, top)); // a full step up

    EngineRunningVisGraph::RecalcVisGraphPieceTaken(pCrate);
    EXPECT_EQ(pCrate->GetState(), TAKEN);
    EXPECT_TRUE(Linked(graph.GetPtr(), p, q));
    EXPECT_FALSE(graph->IsNode(top));

    EngineRunningVisGraph::RecalcVisGraphPieceDropped(pCrate);
    EXPECT_EQ(pCrate->GetState(), UNKNOWN);
    EXPECT_FALSE(Linked(graph.GetPtr(), p, q));
    EXPECT_TRUE(graph->IsNode(top));
}

// A table (2 high) runs from a marker at its far end to where two crates
// stand on either side of it.
TEST_F(VisibilityGraphRc2Test, SharedMarkersCountTheirOwnersAndTheScenesCountsOnce)
{
    m_files.Write("table.leaf", LeafFile(8, "4", 2, BoxFaces(-1, 1, 0, 2, -1, 7), false));
    // The crate's marker hangs two units beside it, over the table.
    m_files.Write("side.comp", CompositeFile({{"box.leaf", 0, 0, 0, 0}, {"m.visb", 2, 3, 0, 0}}));
    const VertexBase shared(0, 3, 0), far(0, 3, 6);
    for (bool sceneMarkerThere : {false, true})
    {
        std::vector<TestChild> parts = {{"ground.leaf", 0, 0, 0, 0}, {"table.leaf", 0, 0, 0, 0}, {"far.visb", 0, 3, 6, 0}};
        if (sceneMarkerThere)
        {
            parts.push_back({"on.visb", 0, 3, 0, 0});
        }
        m_files.Write("yard.comp", CompositeFile(parts));
        CrateYard yard(1, "yard.comp");
        TakeableCrate* pLeft = yard.AddCrate("side.comp", -2, 0, 0);
        TakeableCrate* pRight = yard.AddCrate("side.comp", 2, 0, 0, 180);
        EngineRunningVisGraph::RecalcVisGraph(yard.GetLevel());
        VisibilityGraphRc2* pGraph = dynamic_cast<VisibilityGraphRc2*>(EngineRunningVisGraph::GetVisibilityGraph().GetPtr());
        ASSERT_TRUE(pGraph);
        EXPECT_EQ(pGraph->GetCount(shared), sceneMarkerThere ? 3 : 2);
        EXPECT_EQ(pGraph->GetCount(far), 1);
        EXPECT_TRUE(Linked(pGraph, shared, far));

        EngineRunningVisGraph::RecalcVisGraphPieceTaken(pLeft);
        EXPECT_TRUE(Linked(pGraph, shared, far));
        EngineRunningVisGraph::RecalcVisGraphPieceTaken(pRight);
        EXPECT_EQ(pGraph->IsNode(shared), sceneMarkerThere);
        EXPECT_EQ(Linked(pGraph, shared, far), sceneMarkerThere);
        EXPECT_EQ(pGraph->LookupNeighbours(far).size(), sceneMarkerThere ? 1u : 0u);

        // A turn in place rebuilds from the scene: its markers stay.
        pRight->SetState(UNKNOWN);
        pGraph->UpdatePieceRotated(pRight, R);
        ExpectSameGraph(*pGraph, *Fresh(&yard), "after a rotation");
    }
}

// On a plateau (ground at 1) a step 2 high stands beyond a marker; a crate
// whose slope rises half a unit per unit makes the climb a walk.
TEST_F(VisibilityGraphRc2Test, ADroppedHalfStepRampLinksTheClimbItMakesWalkable)
{
    m_files.Write("step.leaf", LeafFile(8, "4", 2, BoxFaces(3, 6, 1, 2, -2, 3), false));
    m_files.Write("yard.comp", CompositeFile({{"plateau.leaf", 0, 0, 0, 0}, {"step.leaf", 0, 0, 0, 0},
                                              {"a.visb", -3.5f, 2, 0.5f, 0}, {"b.visb", 4.5f, 3.5f, 0.5f, 0}}));
    std::vector<TestFace> slope = {TestFace{{-1, 0, -1, 0, 0}, {-1, 0, 1, 0, 1}, {1, 1, 1, 1, 1}},
                                   TestFace{{-1, 0, -1, 0, 0}, {1, 1, 1, 1, 1}, {1, 1, -1, 1, 0}}};
    m_files.Write("slope.leaf", LeafFile(8, "4", 2, slope, false));
    m_files.Write("slope.comp", CompositeFile({{"slope.leaf", 0, 0, 0, 0}}));
    const VertexBase a(-3.5f, 2, 0.5f), b(4.5f, 3.5f, 0.5f);

    CrateYard yard(1, "yard.comp");
    TakeableCrate* pRamp = yard.AddCrate("slope.comp", 12, 1, 12);
    EngineRunningVisGraph::RecalcVisGraph(yard.GetLevel());
    SharedPtr<VisibilityGraph> graph = EngineRunningVisGraph::GetVisibilityGraph();
    EXPECT_FALSE(graph->PathExists(a, b, R)); // in sight, but a full step up
    EXPECT_FALSE(Linked(graph.GetPtr(), a, b));

    Carry(pRamp, MakeOrientation(2, 1, 0, 0, 0, 0));
    EXPECT_TRUE(Linked(graph.GetPtr(), a, b));
    ExpectSameGraph(*dynamic_cast<VisibilityGraphRc2*>(graph.GetPtr()), *Fresh(&yard), "after the ramp");
}

// A plate (a top at 1 and a bottom facing down, no sides) dropped on a
// plateau across a link: nothing of it meets the link's sweep, but its cells
// are a full step up for the walk.
TEST_F(VisibilityGraphRc2Test, ADropRemovesTheLinksItsCellsBreak)
{
    m_files.Write("yard.comp", CompositeFile({{"plateau.leaf", 0, 0, 0, 0}, {"p.visb", -4.5f, 2, 0.5f, 0},
                                              {"q.visb", 4.5f, 2, 0.5f, 0}}));
    std::vector<TestFace> plate = UpFacingSquare(-1, 1, 1, -1, 1);
    for (TestFace face : UpFacingSquare(-1, 1, 0, -1, 1))
    {
        plate.push_back(TestFace{face[0], face[2], face[1]});
    }
    m_files.Write("plate.leaf", LeafFile(8, "4", 2, plate, false));
    m_files.Write("plate.comp", CompositeFile({{"plate.leaf", 0, 0, 0, 0}}));
    const VertexBase p(-4.5f, 2, 0.5f), q(4.5f, 2, 0.5f);

    CrateYard yard(1, "yard.comp");
    TakeableCrate* pPlate = yard.AddCrate("plate.comp", 12, 1, 12);
    EngineRunningVisGraph::RecalcVisGraph(yard.GetLevel());
    SharedPtr<VisibilityGraph> graph = EngineRunningVisGraph::GetVisibilityGraph();
    ASSERT_TRUE(Linked(graph.GetPtr(), p, q));

    Carry(pPlate, MakeOrientation(0, 1, 0, 0, 0, 0));
    VisibilityGraphWithObjects* pGraph = dynamic_cast<VisibilityGraphWithObjects*>(graph.GetPtr());
    EXPECT_FALSE(pGraph->ObstructionExists(p, q, R));
    EXPECT_FALSE(Linked(graph.GetPtr(), p, q));
    ExpectSameGraph(*dynamic_cast<VisibilityGraphRc2*>(graph.GetPtr()), *Fresh(&yard), "after the plate");
}

TEST_F(VisibilityGraphRc2Test, PointsWithoutACellAreNeverLinked)
{
    m_files.Write("yard.comp", CompositeFile({{"ground.leaf", 0, 0, 0, 0}}));
    CrateYard yard(1, "yard.comp");
    SharedPtr<VisibilityGraphRc2> graph = Fresh(&yard);
    EXPECT_TRUE(graph->PathExists(VertexBase(0, 1, 0), VertexBase(3, 1, 4), R));
    VisibilityGraph::SetMaxLinkLength(1e10f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(graph->PathExists(VertexBase(nan, 1, 0), VertexBase(0, 1, 0), R));
    EXPECT_FALSE(graph->PathExists(VertexBase(0, 1, 0), VertexBase(0, nan, 0), R));
    EXPECT_FALSE(graph->PathExists(VertexBase(3e9f, 1, 0), VertexBase(3e9f, 1, 4), R));
    EXPECT_FALSE(graph->PathExists(VertexBase(0, 1, -3e9f), VertexBase(0, 1, -3e9f + 512), R));
    VisibilityGraph::SetMaxLinkLength(4);
    EXPECT_FALSE(graph->PathExists(VertexBase(0, 1, 0), VertexBase(3, 1, 4), R)); // 5 long
}

typedef VisibilityGraphRc2Test VisibilityGraphWithObjectsTest;

TEST_F(VisibilityGraphWithObjectsTest, EveryMoveRebuildsFromTheSceneAndTheRestingCrates)
{
    m_files.Write("yard.comp", CompositeFile({{"ground.leaf", 0, 0, 0, 0}, {"p.visb", -4, 1, 0, 0}, {"q.visb", 4, 1, 0, 0}}));
    CrateYard yard(1, "yard.comp");
    TakeableCrate* pCrate = yard.AddCrate("box.comp", 0.5f, 0, 0.5f);
    SharedPtr<VisibilityGraphWithObjects> graph(new VisibilityGraphWithObjects);
    graph->SetScene(yard.GetScene());
    graph->SetLevel(yard.GetLevel());
    graph->CreateGraph(R);
    const VertexBase p(-4, 1, 0), q(4, 1, 0), top(0.5f, 3, 0.5f);
    EXPECT_EQ(graph->GetNumNodes(), 3);
    EXPECT_FALSE(Linked(graph.GetPtr(), p, q));
    EXPECT_TRUE(graph->ObstructionExists(p, q, R));
    EXPECT_EQ(graph->GetVisiblityPoints(pCrate->GetSolid()), (std::vector<VertexBase>{top}));
    EXPECT_TRUE(graph->GetVisiblityPoints(yard.GetScene()).empty());

    // Out of the grid and back, its state kept.
    const CubeMap::Coord under(0, 1, 0);
    EXPECT_EQ(graph->GetCubeMap().Get(under), CubeMap::OCCUPIED);
    pCrate->SetState(OUT_OF_PLAY);
    graph->CubeMapRemove(pCrate);
    EXPECT_EQ(pCrate->GetState(), OUT_OF_PLAY);
    EXPECT_EQ(graph->GetCubeMap().Get(under), CubeMap::EMPTY);
    pCrate->SetState(UNKNOWN);
    graph->CubeMapAdd(pCrate);
    EXPECT_EQ(graph->GetCubeMap().Get(under), CubeMap::OCCUPIED);

    pCrate->SetState(TAKEN);
    graph->UpdatePieceTaken(pCrate, R);
    EXPECT_EQ(graph->GetNumNodes(), 2);
    EXPECT_TRUE(Linked(graph.GetPtr(), p, q));
    EXPECT_EQ(graph->GetCubeMap().Get(under), CubeMap::EMPTY);
    pCrate->SetState(UNKNOWN);
    graph->UpdatePieceDropped(pCrate, R);
    EXPECT_EQ(graph->GetNumNodes(), 3);
    EXPECT_FALSE(Linked(graph.GetPtr(), p, q));
}

// Random takes, drops and turns in place of box crates on flat ground,
// between markers on the ground, at crate height, between the two and on
// stacks: after every step the upkept graph is the one a rebuild makes.
TEST_F(VisibilityGraphRc2Test, UpkeepMatchesARebuildAfterAnyTakesAndDrops)
{
    std::vector<TestChild> parts = {{"ground.leaf", 0, 0, 0, 0}};
    int marker = 0;
    auto addMarker = [&](float x, float y, float z) {
        parts.push_back({"m" + std::to_string(marker++) + ".visb", x, y, z, 0});
    };
    for (float x : {-6.5f, -0.5f, 5.5f})
    {
        for (float z : {-6.5f, -0.5f, 5.5f})
        {
            addMarker(x, 1, z); // in the gaps between crate spots
        }
    }
    addMarker(-9.5f, 1, 2.5f); // beyond the spots, where crates come between
    addMarker(9.5f, 1, -3.5f);
    addMarker(2.5f, 1, 9.5f);
    addMarker(-5, 3, -5); // where crates' markers come and go
    addMarker(1, 3, 1);
    addMarker(4, 3, -2);
    addMarker(-2, 2.5f, 4);
    addMarker(7, 2.5f, 1);
    addMarker(1, 5, 4); // on a stack of two
    addMarker(-2, 5, -2);
    m_files.Write("yard.comp", CompositeFile(parts));

    const float spots[] = {-8, -5, -2, 1, 4, 7};
    std::mt19937 random(19);
    auto spot = [&]() { return spots[random() % 6]; };
    CrateYard yard(1, "yard.comp");
    Level* pLevel = yard.GetLevel();
    std::vector<TakeableCrate*> crates;
    while (crates.size() < 8)
    {
        TakeableCrate* pCrate = yard.AddCrate("box.comp", spot(), 0, spot());
        if (EngineRunningVisGraph::PieceIntersects(pCrate, pLevel))
        {
            pCrate->SetState(OUT_OF_PLAY); // a spot taken already: left out
            continue;
        }
        crates.push_back(pCrate);
    }
    EngineRunningVisGraph::RecalcVisGraph(pLevel);
    VisibilityGraphRc2* pKept = dynamic_cast<VisibilityGraphRc2*>(EngineRunningVisGraph::GetVisibilityGraph().GetPtr());
    ASSERT_TRUE(pKept);
    ExpectSameGraph(*pKept, *Fresh(&yard), "at the start");
    int links = 0;

    for (int step = 0; step < 60 && !HasFailure(); ++step)
    {
        TakeableCrate* pCrate = crates[random() % crates.size()];
        if (EngineRunningVisGraph::PieceSupportsOthers(pCrate, pLevel))
        {
            continue;
        }
        Orientation from = *pCrate->GetOrientation();
        EngineRunningVisGraph::RecalcVisGraphPieceTaken(pCrate);
        ExpectSameGraph(*pKept, *Fresh(&yard), "after take " + std::to_string(step));

        Orientation to = from;
        if (random() % 3 == 0)
        {
            to.yRot = from.yRot + 90; // a turn where it stands
        }
        else
        {
            // Somewhere free, on the ground or on another crate.
            for (int attempt = 0; attempt < 20; ++attempt)
            {
                to = MakeOrientation(spot(), 0, spot(), 0, 0, 0);
                pCrate->SetOrientation(to);
                pCrate->SetState(UNKNOWN);
                bool blocked = EngineRunningVisGraph::PieceIntersects(pCrate, pLevel);
                if (blocked)
                {
                    to.y = 2;
                    pCrate->SetOrientation(to);
                    blocked = EngineRunningVisGraph::PieceIntersects(pCrate, pLevel);
                }
                pCrate->SetState(TAKEN);
                if (!blocked)
                {
                    break;
                }
                to = from;
            }
        }
        pCrate->SetOrientation(to);
        EngineRunningVisGraph::RecalcVisGraphPieceDropped(pCrate);
        ExpectSameGraph(*pKept, *Fresh(&yard), "after drop " + std::to_string(step));
        links += static_cast<int>(SortedLinks(*pKept).size());
    }
    EXPECT_GT(links, 0);
}
