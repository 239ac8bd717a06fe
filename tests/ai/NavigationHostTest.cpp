#include "ai/NavigationHost.h"

#include "ai/Strategies.h"
#include "ai/Strategizer.h"
#include "ai/StrategyBuild.h"
#include "support/RivalYard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class NavigationHostTest : public RivalYardTest
{
protected:
    // A rival at (10, 0, 10) with its goal 3 up at the origin (so it builds
    // with ramps), a ramp to build with, and two crates, one on the other;
    // the live graph built over them.
    void SetUp() override
    {
        RivalYardTest::SetUp();
        MakeRoom();
        m_pAi = AddAi(10, 0, 10, {AddGoal(0, 3, 0)});
        m_pRamp = AddCrate(RAMP, 0, 0, 8);
        m_pUnder = AddCrate(CRATE, -10, 0, -10);
        m_pOnTop = AddCrate(CRATE, -10, 2, -10);
        BuildGraph();
    }

    void TearDown() override
    {
        // The in-level states' host again, as the program installs it.
        NavigationHost::Install({&EngineRunningVisGraph::GetVisibilityGraph, &EngineRunningVisGraph::PieceSupportsOthers});
        RivalYardTest::TearDown();
    }

    // The crate a building job would take next.
    TakeableCrate* NextCrateToBuildWith()
    {
        StrategyBuild build(m_pAi->GetStrategizer());
        build.SetAi(m_pAi);
        return build.FindPiece(CRATE);
    }

    // The rival's find-and-build step started: the states it went through.
    std::vector<std::string> FindAndBuild(StrategyFindBuild** ppStep)
    {
        *ppStep = dynamic_cast<StrategyFindBuild*>(m_pAi->GetStrategizer()->GetStrategies()[0].GetPtr());
        return StatesDuring([&] { (*ppStep)->OnActivate(); });
    }

    Level* GetLevel() { return m_pYard->GetLevel(); }

    Ai* m_pAi = 0;
    TakeableCrate* m_pRamp = 0;
    TakeableCrate* m_pUnder = 0;
    TakeableCrate* m_pOnTop = 0;
};

} // namespace

TEST_F(NavigationHostTest, TheRivalPlansOverTheInLevelStatesGraphAndAsksTheirCrateTest)
{
    SharedPtr<VisibilityGraph> live = NavigationHost::GetLiveGraph();
    ASSERT_TRUE(live);
    EXPECT_EQ(live, EngineRunningVisGraph::GetVisibilityGraph());
    EXPECT_EQ(live->GetLevel(), GetLevel());
    EXPECT_FLOAT_EQ(EngineRunningVisGraph::LINE_OF_SIGHT_RADIUS, NavigationHost::LINE_OF_SIGHT_RADIUS);
    EXPECT_FLOAT_EQ(NavigationHost::LINE_OF_SIGHT_RADIUS, 0.5f);

    EXPECT_TRUE(NavigationHost::PieceSupportsOthers(m_pUnder, GetLevel()));
    EXPECT_FALSE(NavigationHost::PieceSupportsOthers(m_pOnTop, GetLevel()));
    // The crate under the other is nearer, but something rests on it.
    EXPECT_EQ(NextCrateToBuildWith(), m_pOnTop);

    StrategyFindBuild* pStep = 0;
    EXPECT_EQ(FindAndBuild(&pStep), (std::vector<std::string>{"unknown/initial", "ai jump down"}));
    EXPECT_TRUE(pStep->IsValid());
    EXPECT_EQ(m_pAi->GetPieceId(), m_pRamp->GetId());
}

// As before any in-level state has made its graph: no live graph, so the
// rival cannot plan a move, and no crate rests on another.
TEST_F(NavigationHostTest, WithoutAHostThereIsNoLiveGraphAndNothingRestsOnACrate)
{
    const int pieceBefore = m_pAi->GetPieceId();
    NavigationHost::Install({0, 0});
    EXPECT_FALSE(NavigationHost::GetLiveGraph());
    EXPECT_FALSE(NavigationHost::PieceSupportsOthers(m_pUnder, GetLevel()));
    EXPECT_EQ(NextCrateToBuildWith(), m_pUnder);

    StrategyFindBuild* pStep = 0;
    FindAndBuild(&pStep);
    EXPECT_FALSE(pStep->IsValid());
    EXPECT_EQ(m_pAi->GetPieceId(), pieceBefore);

    // Each operation falls back on its own.
    NavigationHost::Install({&EngineRunningVisGraph::GetVisibilityGraph, 0});
    EXPECT_EQ(NavigationHost::GetLiveGraph(), EngineRunningVisGraph::GetVisibilityGraph());
    EXPECT_FALSE(NavigationHost::PieceSupportsOthers(m_pUnder, GetLevel()));
}
