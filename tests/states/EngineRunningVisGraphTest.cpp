/*
 * Tests the static helpers of the running state's visibility graph: the single graph they share,
 * its updates when a piece is taken or dropped, box overlap and support queries, and resetting
 * takeable pieces. The fixture writes the yard scene files and adds a 1 × 1 × 3 pillar to the
 * scene. InLevelState is the smallest concrete subclass, and constructing one is what replaces the
 * shared graph. StateLog records every state a crate is given, so the order of the graph's state
 * changes can be checked.
 */
#include "states/EngineRunningVisGraph.h"

#include "ai/VisibilityGraphRc2.h"
#include "support/CrateYard.h"
#include "support/LeafFiles.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Trevalder;

namespace
{

class InLevelState : public EngineRunningVisGraph
{
public:
    // A no-op, so that a state can be constructed without a camera.
    void DoCameraWork() override {}
};

// A crate that keeps every state it is given.
class StateLog : public TakeableCrate
{
public:
    // Records the state and then forwards it, so the crate behaves exactly like a TakeableCrate.
    void SetState(State s) override
    {
        states.push_back(s);
        TakeableCrate::SetState(s);
    }
    std::vector<State> states;
};

class EngineRunningVisGraphTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WriteYardFiles(m_files);
        // A pillar 1 x 1 x 3 in the scene at (10, 0, 10).
        m_files.Write("pillar.leaf", LeafFile(8, "4", 2, BoxFaces(9.5f, 10.5f, 0, 3, 9.5f, 10.5f), false));
        m_files.Write("yard.comp", CompositeFile({{"ground.leaf", 0, 0, 0, 0}, {"pillar.leaf", 0, 0, 0, 0}}));
    }

    SceneFiles m_files;
};

} // namespace

TEST_F(EngineRunningVisGraphTest, EachInLevelStateMakesTheSharedLiveGraph)
{
    SharedPtr<VisibilityGraph> before = EngineRunningVisGraph::GetVisibilityGraph();
    ASSERT_TRUE(before); // the states of the program made one as they were built
    VisibilityGraph::SetMaxLinkLength(3);
    InLevelState state;
    SharedPtr<VisibilityGraph> graph = EngineRunningVisGraph::GetVisibilityGraph();
    EXPECT_TRUE(graph != before);
    EXPECT_TRUE(dynamic_cast<VisibilityGraphRc2*>(graph.GetPtr()));
    EXPECT_EQ(graph->GetNumNodes(), 0);
    // The expected squared distance is 1000 × 1000 regardless of the link length of 3 set above.
    EXPECT_FLOAT_EQ(VisibilityGraph::GetMaxSqDist(), 1000 * 1000);
}

TEST_F(EngineRunningVisGraphTest, ATakeIsSeenRestingThenLeftTakenAndADropLeftResting)
{
    CrateYard yard(1, "yard.comp");
    SharedPtr<StateLog> pCrate(new StateLog);
    pCrate->SetId(500);
    pCrate->SetSolid(SolidComponent::LoadSolid("box.comp"));
    yard.GetLevel()->AddGameObject(pCrate);
    EngineRunningVisGraph::RecalcVisGraph(yard.GetLevel());
    EXPECT_TRUE(EngineRunningVisGraph::GetVisibilityGraph()->IsNode(VertexBase(0, 3, 0)));

    pCrate->SetState(TAKEN);
    // The log is cleared after the test's own TAKEN, so only the states the graph update sets are
    // compared.
    pCrate->states.clear();
    EngineRunningVisGraph::RecalcVisGraphPieceTaken(pCrate.GetPtr());
    // Resting for the graph's update, which takes it (and briefly rests it
    // again to clear its cells), then taken.
    EXPECT_EQ(pCrate->states, (std::vector<State>{UNKNOWN, TAKEN, UNKNOWN, TAKEN, TAKEN}));
    EXPECT_FALSE(EngineRunningVisGraph::GetVisibilityGraph()->IsNode(VertexBase(0, 3, 0)));

    pCrate->states.clear();
    EngineRunningVisGraph::RecalcVisGraphPieceDropped(pCrate.GetPtr());
    // A drop sets only one state, resting, and the node above the crate returns.
    EXPECT_EQ(pCrate->states, (std::vector<State>{UNKNOWN}));
    EXPECT_TRUE(EngineRunningVisGraph::GetVisibilityGraph()->IsNode(VertexBase(0, 3, 0)));

    EngineRunningVisGraph::ClearVisGraph();
    EXPECT_EQ(EngineRunningVisGraph::GetVisibilityGraph()->GetNumNodes(), 0);
}

TEST_F(EngineRunningVisGraphTest, BoxesMeetOnlyWhenTheyOverlap)
{
    CrateYard yard(1, "yard.comp");
    Level* pLevel = yard.GetLevel();
    TakeableCrate* pCrate = yard.AddCrate("box.comp", 0, 0, 0);
    TakeableCrate* pOther = yard.AddCrate("box.comp", 20, 0, 20);
    struct Case
    {
        const char* what;
        float x, y, z;
        bool intersects, supportedByCrate;
    };
    // The crates are 2 units on a side at the origin. Faces that only touch, at x = 2, do not
    // count as meeting, while an overlap of 0.0001 does. Standing at y = 2 counts as support even
    // half off at (1, 2, 1), but not at y = 4. The pillar spans 9.5 to 10.5 and 0 to 3, so a box
    // at (10, 2.5, 10) meets it.
    const Case cases[] = {
        {"face to face", 2, 0, 0, false, false},
        {"overlapping by 0.0001", 1.9999f, -0.0001f, 0.0001f, true, false},
        {"standing exactly on it", 0, 2, 0, false, true},
        {"on it, half off", 1, 2, 1, false, true},
        {"above its box of support", 0, 4, 0, false, false},
        {"into the scene's pillar", 10, 2.5f, 10, true, false},
    };
    for (const Case& c : cases)
    {
        pOther->SetOrientation(MakeOrientation(c.x, c.y, c.z, 0, 0, 0));
        EXPECT_EQ(EngineRunningVisGraph::PieceIntersects(pOther, pLevel), c.intersects) << c.what;
        EXPECT_EQ(EngineRunningVisGraph::PieceSupportsOthers(pCrate, pLevel), c.supportedByCrate) << c.what;
        EXPECT_EQ(EngineRunningVisGraph::PieceSupportsObject(pCrate, pLevel, pOther), c.supportedByCrate) << c.what;
    }
    EXPECT_TRUE(EngineRunningVisGraph::AllPieceCornersSupported(pCrate, pLevel));

    // Carried, a piece meets and supports nothing, nor is it supported.
    pOther->SetOrientation(MakeOrientation(0, 2, 0, 0, 0, 0));
    pOther->SetState(TAKEN);
    EXPECT_FALSE(EngineRunningVisGraph::PieceSupportsObject(pCrate, pLevel, pOther));
    EXPECT_FALSE(EngineRunningVisGraph::PieceSupportsOthers(pCrate, pLevel));
    EXPECT_FALSE(EngineRunningVisGraph::PieceIntersects(pOther, pLevel));
    EXPECT_FALSE(EngineRunningVisGraph::PieceSupportsOthers(pOther, pLevel));
    EXPECT_FALSE(EngineRunningVisGraph::PieceSupportsObject(pOther, pLevel, pCrate));
}

TEST_F(EngineRunningVisGraphTest, ResetTakeablesPutsBackTheCratesOfEveryLevelAndRoom)
{
    CrateYard yard(1, "yard.comp");
    CrateYard elsewhere(2, "yard.comp");
    TakeableCrate* pHere = yard.AddCrate("box.comp", 3, 0, 3);
    TakeableCrate* pThere = elsewhere.AddCrate("box.comp", -3, 0, -3);
    pHere->SetOrientation(MakeOrientation(7, 0, 7, 0, 90, 0));
    pThere->SetOrientation(MakeOrientation(-7, 2, -7, 0, 0, 0));
    // Crates in two yards are moved and rotated first. Both must return to their start
    // orientations, rotation included.
    EngineRunningVisGraph::ResetTakeables();
    EXPECT_TRUE(*pHere->GetOrientation() == MakeOrientation(3, 0, 3, 0, 0, 0));
    EXPECT_TRUE(*pThere->GetOrientation() == MakeOrientation(-3, 0, -3, 0, 0, 0));
}
