#include "ai/Finder.h"

#include "ai/Evaluators.h"
#include "engine/ConfigHack.h"
#include "foundation/Angle.h"
#include "foundation/Geometry.h"
#include "support/BuiltData.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"
#include "support/RivalYard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

using namespace Trevalder;

namespace
{

class FinderTest : public RivalYardTest
{
protected:
    // A room with the goal's centre 3 up at the origin and a rival at
    // (10, 0, 10) whose finder for height 0 serves the search.
    void Start(const std::vector<Step>& steps = {}, float goalY = 3)
    {
        Clear();
        MakeRoom(steps);
        m_pAi = AddAi(10, 0, 10, {AddGoal(0, goalY, 0)});
        m_pFinder = m_pAi->GetFinder(0);
    }

    // A finder read from the record, its failure report's last lines.
    std::vector<std::string> FailedLoad(const std::string& record, size_t lines)
    {
        Finder finder;
        return FailureReport([&] { return m_files.LoadRecord(record, [&](File* f) { return finder.Load(f); }); },
                             lines);
    }

    static int Count(const Finder::MoveList& moves, TakeableCrate* pCrate)
    {
        return static_cast<int>(std::count_if(moves.begin(), moves.end(),
                                               [pCrate](const RankedMove& m) { return m.GetCrate() == pCrate; }));
    }

    Ai* m_pAi = 0;
    Finder* m_pFinder = 0;
};

TEST_F(FinderTest, ReadsItsRecordWithItsMovesEvaluatorsAndSeeds)
{
    m_files.Write("moves.txt", "1\n2\n" + PatternRecord(CRATE, CRATE, 2, 0, 0, 0) +
                                   "2\ncrate.comp\n0\n0\n0\n0\n0\n0\n" + RAMP + "\n0\n0\n3\n0\n0\n0\n" + RAMP +
                                   "\n0\n0\n5\n0\n0\n0\n");
    m_files.Write("evals.txt", "1\n2\nsupport\n3\nramp_facing\n0.5\n");
    Finder finder;
    ASSERT_TRUE(m_files.LoadRecord("moves.txt\nevals.txt\n2\ncrate.comp\nramp2_2_4.comp\n",
                                   [&](File* f) { return finder.Load(f); }));
    ASSERT_EQ(finder.GetPossibleMoves().size(), 2u);
    const Finder::PossibleMove& second = finder.GetPossibleMoves()[1];
    ASSERT_EQ(second.items.size(), 2u);
    EXPECT_EQ(second.items[1].type, RAMP);
    EXPECT_EQ(second.items[1].orientation.z, 3);
    EXPECT_EQ(second.move.GetType(), RAMP);
    EXPECT_EQ(second.move.GetOrientation().z, 5);
    ASSERT_EQ(finder.GetEvaluators().size(), 2u);
    EXPECT_NE(dynamic_cast<EvaluatorPieceSupport*>(finder.GetEvaluators()[0].GetPtr()), nullptr);
    EXPECT_EQ(finder.GetEvaluators()[0]->GetWeight(), 3);
    EXPECT_EQ(finder.GetEvaluators()[1]->GetWeight(), 0.5f);
    EXPECT_EQ(finder.GetSeedTypes(), (std::vector<std::string>{CRATE, RAMP}));
}

TEST_F(FinderTest, EachBrokenRecordOrFileReportsItsMessage)
{
    struct Case
    {
        std::string record, moves, evaluators;
        std::vector<std::string> report;
    };
    const std::string pattern = PatternRecord(CRATE, CRATE, 2, 0, 0, 0);
    const std::string goodMoves = "1\n1\n" + pattern, goodEvaluators = "1\n1\nsupport\n1\n";
    const std::string record = "moves.txt\nevals.txt\n1\ncrate.comp\n";
    const std::vector<Case> cases = {
        {"", goodMoves, goodEvaluators, {"Expected moves file name."}},
        {"none.txt\n", goodMoves, goodEvaluators, {"record.txt, Line 2: ", "Couldn't open moves file."}},
        {"moves.txt\n", goodMoves, goodEvaluators, {"Expected evaluators file name."}},
        {"moves.txt\nnone.txt\n", goodMoves, goodEvaluators, {"record.txt, Line 3: ", "Couldn't open evaluators file."}},
        {"moves.txt\nevals.txt\n", goodMoves, goodEvaluators, {"Exoected number of seed types."}},
        {"moves.txt\nevals.txt\n2\ncrate.comp\n", goodMoves, goodEvaluators, {"Expected seed type."}},
        {record, "1\n", goodEvaluators, {"Expected number of possible moves."}},
        {record, "1\n1\n", goodEvaluators, {"Expected number of piece types."}},
        {record, "1\n1\n0\n" + pattern.substr(2), goodEvaluators, {"moves.txt, Line 3: ", "Expected number of piece types."}},
        {record, "1\n1\n1\n", goodEvaluators, {"Expected piece type."}},
        {record, "1\n1\n1\ncrate.comp\n0\n0\n", goodEvaluators, {"Expected orientation Z.", "moves.txt, Line 6: ", "Expected piece type orientation."}},
        {record, "1\n1\n1\ncrate.comp\n0\n0\n0\n0\n0\n0\n", goodEvaluators, {"Expected piece type."}},
        {record, "1\n1\n1\ncrate.comp\n0\n0\n0\n0\n0\n0\ncrate.comp\n2\n", goodEvaluators,
         {"Expected orientation Y.", "moves.txt, Line 12: ", "Failed to load piece orientation for move."}},
        {record, goodMoves, "1\n", {"Expected number of evaluators."}},
        {record, goodMoves, "1\n1\n", {"Expected evaluator name."}},
        {record, goodMoves, "1\n1\nsuport\n1\n", {"evals.txt, Line 3: ", "Failed to create evaluator suport"}},
        {record, goodMoves, "1\n1\nsupport\n", {"Expected evaluator weighting."}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record + " | " + c.moves + " | " + c.evaluators);
        m_files.Write("moves.txt", c.moves);
        m_files.Write("evals.txt", c.evaluators);
        EXPECT_EQ(FailedLoad(c.record, c.report.size()), c.report);
    }
}

TEST_F(FinderTest, AConcernListedTwiceCountsTwice)
{
    Start();
    TakeableCrate* pRamp = AddCrate(RAMP, 10, 0, 0);
    Finder finder;
    finder.SetAi(m_pAi);
    m_files.Write("evals.txt", "1\n2\nramp_facing\n1\nramp_facing\n1\n");
    File file;
    ASSERT_TRUE(file.OpenRead("evals.txt"));
    ASSERT_TRUE(finder.LoadEvaluators(&file));
    BuildGraph();
    // Beyond +z of the goal, turned to face away from it.
    EXPECT_FLOAT_EQ(finder.Evaluate(RankedMove(Move(RAMP, MakeOrientation(0, 0, 10, 0, 0, 0)), pRamp), Graph()), 2);
}

// Patterns match their anchor's type only; the anchor and crates with
// something on them are never moved; a target takes the anchor's place but
// the catalogue's heading; one candidate is left per target and type.
TEST_F(FinderTest, PatternCandidatesComeFromMatchingAnchorsAndFreeCrates)
{
    m_files.Write("moves.txt", "1\n2\n" + PatternRecord(CRATE, CRATE, 2, 0, 0, 90) + PatternRecord(RAMP, CRATE, 0, 0, 5, 0));
    Start();
    TakeableCrate* pAnchor = AddCrate(CRATE, 0, 0, 0, 180);
    TakeableCrate* pFree = AddCrate(CRATE, 10, 0, -10, 180);
    TakeableCrate* pUnder = AddCrate(CRATE, -10, 0, -10);
    TakeableCrate* pOnTop = AddCrate(CRATE, -10, 2, -10);
    BuildGraph();
    Finder::MoveList moves = m_pFinder->GetPossibleNeighboursForPiece(pAnchor, Graph());
    EXPECT_EQ(Count(moves, pAnchor), 0) << "the anchor stays";
    EXPECT_EQ(Count(moves, pUnder), 0) << "a crate with one on top stays";
    EXPECT_EQ(Count(moves, pOnTop), 1);
    EXPECT_EQ(Count(moves, pFree), 1) << "the ramp's pattern does not match a crate";
    for (const RankedMove& move : moves)
    {
        EXPECT_EQ(move.GetOrientation(), MakeOrientation(2, 0, 0, 0, 90, 0));
        EXPECT_EQ(move.GetType(), CRATE);
    }

    // Both anchors offer (2, 0, 3), each with the other and the third crate.
    m_files.Write("moves.txt", "1\n2\n" + PatternRecord(CRATE, CRATE, 2, 0, 3, 0) + PatternRecord(CRATE, CRATE, 2, 0, -3, 0));
    Start();
    AddCrate(CRATE, 0, 0, 0);
    AddCrate(CRATE, 0, 0, 6);
    AddCrate(CRATE, 10, 0, 15);
    BuildGraph();
    int atShared = 0;
    for (const RankedMove& move : m_pFinder->GetAllPossibleMoves(Graph()))
    {
        atShared += move.GetOrientation() == MakeOrientation(2, 0, 3, 0, 0, 0);
    }
    EXPECT_EQ(atShared, 1);
}

// With nothing left to offer, a search changes nothing.
TEST_F(FinderTest, AChosenCrateIsNeverOfferedAgain)
{
    Start();
    TakeableCrate* pFirst = AddCrate(CRATE, 0, 0, 8);
    TakeableCrate* pSecond = AddCrate(CRATE, 0, 0, -8);
    BuildGraph();
    Orientation target;
    TakeableCrate* pChosen = 0;
    ASSERT_TRUE(m_pFinder->GetMove(&target, &pChosen, Graph()));
    ASSERT_TRUE(pChosen == pFirst || pChosen == pSecond);
    EXPECT_EQ(m_pFinder->GetLastChosenCrate(), pChosen);
    TakeableCrate* pOther = pChosen == pFirst ? pSecond : pFirst;
    EXPECT_EQ(Count(m_pFinder->GetAllPossibleMoves(Graph()), pChosen), 0);
    EXPECT_EQ(Count(m_pFinder->GetAllPossibleSeedMoves(Graph()), pChosen), 0);
    EXPECT_GT(Count(m_pFinder->GetAllPossibleSeedMoves(Graph()), pOther), 0);

    pOther->SetState(TAKEN);
    Orientation untouched = MakeOrientation(1, 2, 3, 4, 5, 6);
    TakeableCrate* pKept = pOther;
    EXPECT_FALSE(m_pFinder->GetMove(&untouched, &pKept, Graph()));
    EXPECT_EQ(untouched, MakeOrientation(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(pKept, pOther);
    EXPECT_EQ(m_pFinder->GetLastChosenCrate(), pChosen);
}

// A ray that starts inside a step runs out to the first free spots past
// it; one that starts in the open lowers each spot onto the floor.  Each
// spot comes in four headings where it is free.
TEST_F(FinderTest, SeedSpotsAreTheFirstFreeSpotsOnTheGround)
{
    Start({{-3, 3, 2, -3, 3}});
    TakeableCrate* pCrate = AddCrate(CRATE, 15, 0, 15);
    BuildGraph();
    Finder::MoveList spots;
    Orientation plusX;
    plusX.x = 1;
    ASSERT_TRUE(m_pFinder->GetSeedPosOneDirection(pCrate, plusX, &spots, VertexBase(0, 3, 0), Graph()));
    ASSERT_EQ(spots.size(), 4u);
    for (int j = 0; j < 4; ++j)
    {
        EXPECT_EQ(spots[j].GetOrientation(), MakeOrientation(4, 0, 0, 0, 90.0f * j, 0)) << j;
        EXPECT_EQ(spots[j].GetCrate(), pCrate);
        EXPECT_EQ(spots[j].GetType(), CRATE);
    }

    spots.clear();
    ASSERT_TRUE(m_pFinder->GetSeedPosOneDirection(pCrate, plusX, &spots, VertexBase(10, 8, 0), Graph()));
    ASSERT_EQ(spots.size(), 4u);
    EXPECT_EQ(spots[0].GetOrientation().GetVertex(), VertexBase(10, 0, 0));
}

// A goal a unit above the floor starts its rays in the floor, where no spot
// is free: they start at the floor instead.  A crate that reaches below
// its origin is never free on the floor: its rays end at the grid's edge.
TEST_F(FinderTest, SeedRaysEndForAGoalNearTheFloorAndACrateThatNeverFits)
{
    Start({{-3, 3, 2, -3, 3}}, 1);
    TakeableCrate* pCrate = AddCrate(CRATE, 15, 0, 15);
    BuildGraph();
    Finder::MoveList spots = m_pFinder->GetPossibleSeedPositions(pCrate, Graph());
    EXPECT_GE(spots.size(), 48u);
    EXPECT_LE(spots.size(), 84u);
    for (const RankedMove& spot : spots)
    {
        EXPECT_EQ(spot.GetOrientation().y, 0);
    }

    m_files.Write("deep.comp", CompositeFile({{"crate.leaf", 0, -1, 0, 0}}));
    TakeableCrate* pDeep = AddCrate("deep.comp", 20, 1, 20);
    BuildGraph();
    EXPECT_TRUE(m_pFinder->GetPossibleSeedPositions(pDeep, Graph()).empty());
}

// The look-ahead tries each move's place for its crate and searches a path
// from (0, 1, 0) to the goal; the crate goes back where it was.
TEST_F(FinderTest, LookAheadWritesWhatItFinds)
{
    Start({{-6, 6, 2, -6, 6}});
    TakeableCrate* pCrate = AddCrate(CRATE, 15, 0, 15);
    BuildGraph();
    Finder::MoveList moves = {RankedMove(Move(CRATE, MakeOrientation(10, 0, 10, 0, 0, 0)), pCrate),
                              RankedMove(Move(CRATE, MakeOrientation(-10, 0, 10, 0, 0, 0)), pCrate)};
    bool found = true;
    EXPECT_EQ(OutputOf([&] { found = m_pFinder->LookAhead(&moves, Graph()); }),
              "STARTING LOOK AHEAD (2 moves)\n..LOOK AHEAD FINISHED\n");
    EXPECT_FALSE(found) << "the goal stands on the step";
    EXPECT_EQ(pCrate->GetOrientation()->GetVertex(), VertexBase(15, 0, 15));

    Start({}, 1);
    pCrate = AddCrate(CRATE, 15, 0, 15);
    BuildGraph();
    moves = {RankedMove(Move(CRATE, MakeOrientation(10, 0, 10, 0, 0, 0)), pCrate)};
    EXPECT_EQ(OutputOf([&] { found = m_pFinder->LookAhead(&moves, Graph()); }),
              "STARTING LOOK AHEAD (1 moves)\n.GOOD LORD! LOOK AHEAD FOUND A WINNING MOVE!!!\n");
    EXPECT_TRUE(found);
    EXPECT_EQ(pCrate->GetOrientation()->GetVertex(), VertexBase(15, 0, 15));
}

TEST_F(FinderTest, ReachabilityKeepsTheCratesState)
{
    Start({{-6, 6, 2, -6, 6}});
    TakeableCrate* pCrate = AddCrate(CRATE, 15, 0, 15);
    BuildGraph();
    for (State state : {UNKNOWN, TAKEN})
    {
        pCrate->SetState(state);
        EXPECT_TRUE(m_pFinder->IsReachable(RankedMove(Move(CRATE, MakeOrientation(15, 0, -15, 0, 0, 0)), pCrate)));
        EXPECT_EQ(pCrate->GetState(), state);
        // Onto the step: no way up.
        EXPECT_FALSE(m_pFinder->IsReachable(RankedMove(Move(CRATE, MakeOrientation(0, 2, 0, 0, 0, 0)), pCrate)));
        EXPECT_EQ(pCrate->GetState(), state);
    }
    // The rival shut in: not even the crate is reached.
    Start({{5, 6, 2, 5, 15}, {14, 15, 2, 5, 15}, {5, 15, 2, 5, 6}, {5, 15, 2, 14, 15}});
    pCrate = AddCrate(CRATE, 20, 0, 20);
    BuildGraph();
    EXPECT_FALSE(m_pFinder->IsReachable(RankedMove(Move(CRATE, MakeOrientation(20, 0, 25, 0, 0, 0)), pCrate)));
    EXPECT_EQ(pCrate->GetState(), UNKNOWN);
}

} // namespace

namespace
{

// The finders the game ships, read from the archive as every rival reads
// them.
class FinderDataTest : public BuiltDataTest
{
protected:
    void SetUp() override
    {
        BuiltDataTest::SetUp();
        ConfigHack();
    }
};

TEST_F(FinderDataTest, ShippedFindersBuildStepsOnTheLevelAndRampsUpToAStep)
{
    REQUIRE_GL(); // the rival's bursts bind their picture
    Ai ai;
    ReportCapture reports;
    ASSERT_TRUE(ai.LoadPlanner()) << ::testing::PrintToString(reports.Lines());
    EXPECT_TRUE(reports.Lines().empty());
    Finder* pLevel = ai.GetFinder(0);
    Finder* pUp = ai.GetFinder(2);
    ASSERT_TRUE(pLevel && pUp);
    EXPECT_EQ(pLevel->GetHeight(), 0);
    EXPECT_EQ(pUp->GetHeight(), 2);
    EXPECT_EQ(pLevel->GetSeedTypes(), std::vector<std::string>{"crate.comp"});
    EXPECT_EQ(pUp->GetSeedTypes(), std::vector<std::string>{"ramp2_2_4.comp"});

    // Every concern, each once.
    std::set<std::string> concerns;
    for (const SharedPtr<Evaluator>& pEvaluator : pLevel->GetEvaluators())
    {
        concerns.insert(typeid(*pEvaluator).name());
        EXPECT_GT(pEvaluator->GetWeight(), 0);
    }
    EXPECT_EQ(concerns.size(), 10u);
    EXPECT_EQ(pLevel->GetEvaluators().size(), 10u);

    // A crate beside a crate, and a ramp against each side of a crate with
    // its high end (its -z end, facing heading yRot + 180) to the crate.
    bool besides = false;
    std::set<float> rampHeadings;
    for (const Finder::PossibleMove& possible : pLevel->GetPossibleMoves())
    {
        ASSERT_EQ(possible.items.front().type, "crate.comp");
        const Orientation& t = possible.move.GetOrientation();
        if (possible.move.GetType() == "crate.comp")
        {
            besides = besides || (t.y == 0 && std::fabs(t.x) + std::fabs(t.z) == 2);
            continue;
        }
        ASSERT_EQ(possible.move.GetType(), "ramp2_2_4.comp");
        EXPECT_EQ(std::fabs(t.x) + std::fabs(t.z), 3) << "the ramp's top edge against the crate's side";
        float towardsAnchor = Geometry::GetXZAngle(VertexBase(0, 0, 0), t.GetVertex());
        EXPECT_NEAR(std::fabs(AngleCompare::DegDiff(t.yRot + 180, towardsAnchor)), 0, 1e-4);
        rampHeadings.insert(t.yRot);
    }
    EXPECT_TRUE(besides);
    EXPECT_EQ(rampHeadings, (std::set<float>{0, 90, 180, 270}));
}

} // namespace
