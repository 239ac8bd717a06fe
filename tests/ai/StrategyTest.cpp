/*
 * Tests the rival's strategizer and its strategies in a yard fixture. It checks the three
 * strategies and their priorities, and the switch from running to the goal, to finding and
 * building, to standing still as each step fails. It also checks how notifier drop and take
 * notices make strategies worth trying again, and when each strategy searches paths again
 * depending on the AI state. Finder choice by the goals' height difference is covered as well.
 * StrategyBuildTest adds StrategyBuild's loading and error reports, its choice of building and
 * origin, and its crate choice and failure handling. StatesDuring returns the state names a call
 * passed through.
 */
#include "ai/Strategizer.h"

#include "ai/Finder.h"
#include "ai/SingleNotifier.h"
#include "ai/Strategies.h"
#include "ai/StrategyBuild.h"
#include "support/ReportCapture.h"
#include "support/RivalYard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class StrategyTest : public RivalYardTest
{
protected:
    // A room with the goal's centre 3 up at the origin and a rival at
    // (10, 0, 10), its strategizer not yet asked.
    void Start()
    {
        Clear();
        MakeRoom();
        // AddAi creates the strategizer's three strategies at once; the first test reads them
        // before any choice is made.
        m_pAi = AddAi(10, 0, 10, {AddGoal(0, 3, 0)});
    }

    Strategy* Current() const { return m_pAi->GetStrategizer()->GetCurrent(); }

    // Gives false both for another type and for a null current strategy, since dynamic_cast of a
    // null pointer yields null.
    template <class T>
    bool CurrentIs() const
    {
        return dynamic_cast<T*>(Current()) != nullptr;
    }

    Ai* m_pAi = 0;
};

TEST_F(StrategyTest, RunsToTheGoalThenBuildsThenStandsStill)
{
    Start();
    const std::vector<SharedPtr<Strategy> >& strategies = m_pAi->GetStrategizer()->GetStrategies();
    ASSERT_EQ(strategies.size(), 3u);
    // Find-and-build at index 0 has 0, run-to at index 1 has 1, and the standing-still strategy at
    // index 2 has -100.
    EXPECT_EQ(strategies[0]->GetPriority(), 0);
    EXPECT_EQ(strategies[1]->GetPriority(), 1);
    EXPECT_EQ(strategies[2]->GetPriority(), -100);

    // The goal is 3 up: the finder for 2 up, which starts with ramps.
    TakeableCrate* pCrate = AddCrate(RAMP, 0, 0, 8);
    BuildGraph();
    // Run-to is chosen first, with priority 1, and passes through only the run-to state.
    EXPECT_EQ(StatesDuring([&] { m_pAi->ChooseStrategy(); }), std::vector<std::string>{"ai run to"});
    EXPECT_TRUE(CurrentIs<StrategyRunTo>());

    // The run failed: build.
    EXPECT_EQ(StatesDuring([&] { m_pAi->Failed(); }), (std::vector<std::string>{"unknown/initial", "ai jump down"}));
    // After run-to fails, find-and-build takes over and picks the ramp, the only crate in the
    // yard.
    EXPECT_TRUE(CurrentIs<StrategyFindBuild>());
    EXPECT_EQ(m_pAi->GetPieceId(), pCrate->GetId());

    // Nothing more to move (the crate was just chosen): stand still.
    EXPECT_EQ(StatesDuring([&] { m_pAi->Failed(); }), std::vector<std::string>{"unknown/initial"});
    // Both working strategies are now invalid, so only the priority -100 strategy remains.
    EXPECT_TRUE(CurrentIs<StrategyNull>());
    EXPECT_FALSE(strategies[0]->IsValid());
    EXPECT_FALSE(strategies[1]->IsValid());

    // Any crate moved anywhere, by anyone: every strategy is worth a try.
    Singleton<SingleNotifier>::Instance()->NotifyPieceDropped(pCrate, 0);
    // A drop notice with no actor makes both strategies valid again.
    EXPECT_TRUE(strategies[0]->IsValid());
    EXPECT_TRUE(strategies[1]->IsValid());
    // OnTaskFailed invalidates run-to once more. A taken notice with neither a piece nor an actor
    // still restores it.
    strategies[1]->OnTaskFailed();
    Singleton<SingleNotifier>::Instance()->NotifyPieceTaken(0, 0);
    EXPECT_TRUE(strategies[1]->IsValid());
}

TEST_F(StrategyTest, PathsAreSearchedAgainOnlyWhileAStepIsUnderWay)
{
    Start();
    Strategizer* pStrategizer = m_pAi->GetStrategizer();
    StrategyRunTo* pRunTo = dynamic_cast<StrategyRunTo*>(pStrategizer->GetStrategies()[1].GetPtr());
    StrategyFindBuild* pFindBuild = dynamic_cast<StrategyFindBuild*>(pStrategizer->GetStrategies()[0].GetPtr());
    ASSERT_TRUE(pRunTo && pFindBuild);

    // In AI_RUN_TO, run-to's search resets the state and enters run-to again.
    m_pAi->SetState(AI_RUN_TO);
    EXPECT_EQ(StatesDuring([&] { pRunTo->RecalculatePath(); }), (std::vector<std::string>{"unknown/initial", "ai run to"}));
    // In AI_COLLECT, run-to does nothing, but find-and-build searches, going through out of play
    // and back to collect.
    m_pAi->SetState(AI_COLLECT);
    EXPECT_TRUE(StatesDuring([&] { pRunTo->RecalculatePath(); }).empty());
    EXPECT_EQ(StatesDuring([&] { pFindBuild->RecalculatePath(); }), (std::vector<std::string>{"out of play", "ai collect"}));
    // Out of play, find-and-build leaves the state untouched.
    m_pAi->SetState(OUT_OF_PLAY);
    EXPECT_TRUE(StatesDuring([&] { pFindBuild->RecalculatePath(); }).empty());
    EXPECT_EQ(m_pAi->GetState(), OUT_OF_PLAY);
}

// The finder of the height difference between the goals, truncated: 4.9 up
// from the floor for the first goal, 4.9 up from the first for the second.
TEST_F(StrategyTest, FindAndBuildAsksTheFinderOfTheGoalsHeightDifference)
{
    // Four finders, for heights 0, 2, 4 and 6, each building with crates.
    m_files.Write("findbuild.txt", "1\n4\n" + FinderRecord(0, "moves.txt", "evals.txt", {CRATE}) +
                                       FinderRecord(2, "moves.txt", "evals.txt", {CRATE}) +
                                       FinderRecord(4, "moves.txt", "evals.txt", {CRATE}) +
                                       FinderRecord(6, "moves.txt", "evals.txt", {CRATE}));
    Clear();
    MakeRoom();
    m_pAi = AddAi(10, 0, 10, {AddGoal(0, 4.9f, 0), AddGoal(0, 9.8f, 0)});
    StrategyFindBuild* pFindBuild =
        dynamic_cast<StrategyFindBuild*>(m_pAi->GetStrategizer()->GetStrategies()[0].GetPtr());
    // First difference: 4.9 - 0 = 4.9, which truncates to 4, the finder for 4.
    pFindBuild->SelectFinder();
    EXPECT_EQ(pFindBuild->GetFinder(), m_pAi->GetFinder(4));
    EXPECT_EQ(pFindBuild->GetFinder()->GetHeight(), 4);
    // Once the first goal is reached, the difference is measured from it: 9.8 - 4.9 = 4.9, again
    // 4.
    m_pAi->CurrentGoalReached();
    pFindBuild->SelectFinder();
    EXPECT_EQ(pFindBuild->GetFinder()->GetHeight(), 4);
}

class StrategyBuildTest : public StrategyTest
{
protected:
    // Building files: "steps.bld" of two crates side by side, "single.bld"
    // of one ramp; a list naming both, the steps second.
    void WriteBuildings()
    {
        m_files.Write("single.bld", "1\n1\n" + std::string(RAMP) + "\n0\n0\n0\n0\n90\n0\n");
        // Each piece is a type name followed by six orientation numbers. The second crate of steps
        // sits 2 along x from the first.
        m_files.Write("steps.bld", "1\n2\ncrate.comp\n0\n0\n0\n0\n0\n0\ncrate.comp\n2\n0\n0\n0\n0\n0\n");
    }

    SharedPtr<StrategyBuild> Loaded(const std::string& list)
    {
        SharedPtr<StrategyBuild> pBuild(new StrategyBuild(m_pAi->GetStrategizer()));
        pBuild->SetAi(m_pAi);
        // LoadRecord gives Load the list as a file. A failed load fails the calling test.
        EXPECT_TRUE(m_files.LoadRecord(list, [&](File* f) { return pBuild->Load(f); }));
        return pBuild;
    }
};

TEST_F(StrategyBuildTest, BuildingFilesReportEachError)
{
    struct Case
    {
        std::string list, building;
        std::vector<std::string> report;
    };
    const std::vector<Case> cases = {
        {"", "", {"Expected number of buildings."}},
        {"1\n", "", {"Expected building name.", "record.txt, Line 2: ", "Failed to load building."}},
        {"1\nnone.bld\n", "", {"Failed to open building file.", "record.txt, Line 3: ", "Failed to load building."}},
        {"1\nb.bld\n", "1\n", {"Expected number of pieces in building.", "record.txt, Line 3: ", "Failed to load Building.", "record.txt, Line 3: ", "Failed to load building."}},
        {"1\nb.bld\n", "1\n1\n", {"Expected piece type.", "record.txt, Line 3: ", "Failed to load Building.", "record.txt, Line 3: ", "Failed to load building."}},
        {"1\nb.bld\n", "1\n1\ncrate.comp\n0\n0\n0\n0\n0\n",
         {"Expected orientation Z rotation.", "b.bld, Line 8: ", "Failed to load piece orientation.", "record.txt, Line 3: ", "Failed to load Building.", "record.txt, Line 3: ", "Failed to load building."}},
    };
    Start();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.list + " | " + c.building);
        m_files.Write("b.bld", c.building);
        StrategyBuild build(m_pAi->GetStrategizer());
        // FailureReport runs the load and returns that many report lines.
        EXPECT_EQ(FailureReport([&] { return m_files.LoadRecord(c.list, [&](File* f) { return build.Load(f); }); },
                                c.report.size()),
                  c.report);
    }
}

TEST_F(StrategyBuildTest, ANewBuildingStandsOnTheTenGridAndIsAlwaysTheSecond)
{
    Start();
    WriteBuildings();
    SharedPtr<StrategyBuild> pBuild = Loaded("2\nsingle.bld\nsteps.bld\n");
    ASSERT_EQ(pBuild->GetBuildings().size(), 2u);
    Building::Piece piece;
    // Index 1 is steps: a piece lies at x 2 with no rotation, but none there with a 90 rotation.
    EXPECT_TRUE(pBuild->GetBuildings()[1]->GetPiece(MakeOrientation(2, 0, 0, 0, 0, 0), &piece));
    EXPECT_FALSE(pBuild->GetBuildings()[1]->GetPiece(MakeOrientation(2, 0, 0, 0, 90, 0), &piece));
    // The fixed seed makes the 500 choices repeatable. Origins take x and z from 0 to 40 in steps
    // of 10, with y always 0.
    std::srand(7);
    std::set<float> xs, zs;
    for (int i = 0; i < 500; ++i)
    {
        // The choice is always steps, starting at piece 0; only the origin varies.
        pBuild->DecideNewBuilding();
        EXPECT_EQ(pBuild->GetBuildingIndex(), 1);
        EXPECT_EQ(pBuild->GetPieceIndex(), 0);
        xs.insert(pBuild->GetOrigin().x);
        zs.insert(pBuild->GetOrigin().z);
        EXPECT_EQ(pBuild->GetOrigin().y, 0);
    }
    EXPECT_EQ(xs, (std::set<float>{0, 10, 20, 30, 40}));
    EXPECT_EQ(zs, (std::set<float>{0, 10, 20, 30, 40}));
}

// Each job takes the nearest free crate to the piece's place; the last
// piece finishes the building, and the next job starts a new one.
TEST_F(StrategyBuildTest, BuildsEachPieceWithTheNearestFreeCrate)
{
    Start();
    WriteBuildings();
    // The rival stands at (10, 0, 10): the crate under another is nearest,
    // then this one, then the one on top.
    TakeableCrate* pUnder = AddCrate(CRATE, 10, 0, 13);
    TakeableCrate* pOnTop = AddCrate(CRATE, 10, 2, 13);
    TakeableCrate* pNear = AddCrate(CRATE, 10, 0, 6);
    TakeableCrate* pFar = AddCrate(CRATE, -20, 0, -20);
    SharedPtr<StrategyBuild> pBuild = Loaded("2\nsingle.bld\nsteps.bld\n");
    // No ramp stands in the yard, so none is found.
    EXPECT_EQ(pBuild->FindPiece(RAMP), nullptr);
    std::srand(3);
    EXPECT_EQ(StatesDuring([&] { pBuild->OnActivate(); }), (std::vector<std::string>{"unknown/initial", "ai jump down"}));
    // pUnder is passed over because pOnTop rests on it.
    EXPECT_EQ(m_pAi->GetPieceId(), pNear->GetId());
    const Orientation origin = pBuild->GetOrigin();
    // The first piece's place is the origin itself, at height 1.
    EXPECT_EQ(m_pAi->GetPiecePos(), VertexBase(origin.x, 1, origin.z));
    // Steps has a second piece, so finishing keeps the building in progress and marks the crate
    // used.
    pBuild->OnTaskFinished();
    EXPECT_TRUE(pBuild->IsInProgress());
    EXPECT_TRUE(pBuild->IsPieceUsed(pNear->GetId()));

    pBuild->OnActivate();
    EXPECT_EQ(pBuild->GetOrigin(), origin) << "the building goes on";
    EXPECT_EQ(m_pAi->GetPieceId(), pOnTop->GetId()) << "not the used one, nor the one under another";
    EXPECT_NE(m_pAi->GetPieceId(), pUnder->GetId());
    // The second piece goes 2 along x, as steps.bld places it.
    EXPECT_EQ(m_pAi->GetPiecePos(), VertexBase(origin.x + 2, 1, origin.z));
    pBuild->OnTaskFinished();
    // Finishing the last piece records the building's index and the crates it used, and the piece
    // index moves past the end, to 2.
    ASSERT_EQ(pBuild->GetFinishedBuildings().size(), 1u);
    EXPECT_EQ(pBuild->GetFinishedBuildings()[0].buildingIndex, 1);
    EXPECT_EQ(pBuild->GetFinishedBuildings()[0].usedPieces, (std::set<int>{pNear->GetId(), pOnTop->GetId()}));
    EXPECT_FALSE(pBuild->IsInProgress());
    EXPECT_EQ(pBuild->GetPieceIndex(), 2);

    // The last free crate carried off: a new building has no crate, the
    // step fails and the strategy waits for a crate to move.
    pFar->SetState(TAKEN);
    // The strategy is still valid before trying. The failed activation still chooses a new
    // building at piece 0, prints the failure and stays invalid until Reset, which also clears the
    // finished buildings.
    EXPECT_TRUE(pBuild->IsValid());
    EXPECT_NE(OutputOf([&] { pBuild->OnActivate(); }).find("AI FAILED :-("), std::string::npos);
    EXPECT_EQ(pBuild->GetBuildingIndex(), 1);
    EXPECT_EQ(pBuild->GetPieceIndex(), 0);
    EXPECT_FALSE(pBuild->IsValid());
    pBuild->Reset();
    EXPECT_TRUE(pBuild->IsValid());
    EXPECT_TRUE(pBuild->GetFinishedBuildings().empty());
}

TEST_F(StrategyBuildTest, WithFewerThanTwoBuildingsItIsNeverValid)
{
    Start();
    WriteBuildings();
    AddCrate(CRATE, 10, 0, 5);
    // With only one building loaded the strategy is never valid: activation fails without taking a
    // piece, even after Reset.
    SharedPtr<StrategyBuild> pBuild = Loaded("1\nsteps.bld\n");
    EXPECT_FALSE(pBuild->IsValid());
    EXPECT_NE(OutputOf([&] { pBuild->OnActivate(); }).find("AI FAILED :-("), std::string::npos);
    EXPECT_EQ(m_pAi->GetPieceId(), Ai::INITIAL_PIECE_ID);
    pBuild->Reset();
    EXPECT_FALSE(pBuild->IsValid());
}

} // namespace
