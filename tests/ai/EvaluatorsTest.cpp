/*
 * Tests the evaluators that score a rival's candidate moves. The fixture builds a room with a goal
 * and a rival. Score takes an evaluator from the factory by name, resets it with a finder set to
 * that rival, rebuilds the graph and reads the score written through a pointer. A table of cases
 * holds, for each evaluator, small scenes and the score each scene should give. Separate tests
 * check the ramp zones that EvaluatorBlockRamp derives from resting ramps. A last test checks that
 * EvaluatorPathToGoal leaves the crate's state and the graph's links as it found them.
 */
#include "ai/Evaluators.h"

#include "ai/Finder.h"
#include "ai/SingleEvaluatorFactory.h"
#include "support/ReportCapture.h"
#include "support/RivalYard.h"
#include "support/ScriptedGraph.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

using namespace Trevalder;

namespace
{

// The goal radius of the built-in configuration.
const float R = 64;

// Each case calls Start itself, so the crates an earlier case added are cleared before the next
// case builds its scene.
class EvaluatorsTest : public RivalYardTest
{
protected:
    // A room with a goal whose centre is 3 up at the origin and a rival
    // standing at (10, 0, 10).
    void Start()
    {
        Clear();
        MakeRoom();
        m_pGoal = AddGoal(0, 3, 0);
        m_pAi = AddAi(10, 0, 10, {m_pGoal});
    }

    // The crate's move to the place, turned about Y.
    static RankedMove MoveOf(TakeableCrate* pCrate, float x, float y, float z, float yRot = 0)
    {
        // The move's type comes from the crate, and only the yaw is set; pitch and roll stay 0.
        return RankedMove(Move(pCrate->GetType(), MakeOrientation(x, y, z, 0, yRot, 0)), pCrate);
    }

    // Crates resting at height y, each 2 apart along x from x0, all marked
    // placed by the rival.
    std::vector<TakeableCrate*> Placed(const std::string& type, int count, float y, float x0 = -20)
    {
        std::vector<TakeableCrate*> crates;
        for (int i = 0; i < count; ++i)
        {
            // The step along x is 4, so with x0 = -20 three crates sit at x -20, -16 and -12, all
            // at z -20.
            crates.push_back(AddCrate(type, x0 + 4 * i, y, -20));
        }
        // The crates are marked in vector order, and the in_use cases expect the back crate to
        // count as the one used last.
        MarkUsed(m_pAi, crates);
        return crates;
    }

    // The evaluator of the name, reset by a finder of the rival, scoring
    // the move over the running state's graph.
    float Score(const std::string& name, const RankedMove& move)
    {
        SharedPtr<Evaluator> pEvaluator = Singleton<SingleEvaluatorFactory>::Instance()->Create(name);
        EXPECT_TRUE(pEvaluator) << name;
        Finder finder;
        finder.SetAi(m_pAi);
        // The graph is rebuilt after the case has added its crates, so the evaluator sees them.
        BuildGraph();
        pEvaluator->Reset(&finder);
        // 99 is a sentinel, so a score the evaluator never wrote fails the comparison.
        float score = 99;
        // Score returns 0 on success and writes the score through the pointer.
        EXPECT_EQ(pEvaluator->Score(move, m_pAi, Graph(), &score), 0);
        return score;
    }

    Target* m_pGoal = 0;
    Ai* m_pAi = 0;
};

TEST_F(EvaluatorsTest, FactoryMakesEachEvaluatorByItsName)
{
    struct Case
    {
        const char* name;
        const std::type_info& type;
    };
    // One entry for each name the factory knows here, and each evaluator is expected to start at
    // weight 1.
    const Case cases[] = {{"height", typeid(EvaluatorHeight)},
                          {"goal_distance", typeid(EvaluatorDistanceFromGoal)},
                          {"ai_distance", typeid(EvaluatorDistanceFromAi)},
                          {"number", typeid(EvaluatorNumberAtHeight)},
                          {"in_use", typeid(EvaluatorPieceInUse)},
                          {"support", typeid(EvaluatorPieceSupport)},
                          {"add_ramp", typeid(EvaluatorAddRamp)},
                          {"ramp_facing", typeid(EvaluatorRampFacing)},
                          {"near_prev", typeid(EvaluatorNearPrevious)},
                          {"block_ramp", typeid(EvaluatorBlockRamp)}};
    for (const Case& c : cases)
    {
        SharedPtr<Evaluator> pEvaluator = Singleton<SingleEvaluatorFactory>::Instance()->Create(c.name);
        ASSERT_TRUE(pEvaluator) << c.name;
        EXPECT_EQ(typeid(*pEvaluator), c.type) << c.name;
        EXPECT_EQ(pEvaluator->GetWeight(), 1.0f) << c.name;
    }
    // The factory does not make path_to_goal; EvaluatorPathToGoal is built directly in the last
    // test.
    EXPECT_FALSE(Singleton<SingleEvaluatorFactory>::Instance()->Create("path_to_goal"));
}

TEST_F(EvaluatorsTest, EachEvaluatorScoresItsConcern)
{
    struct Case
    {
        std::string what;
        const char* evaluator;
        std::function<RankedMove()> move;
        float expected;
    };
    // The goal_distance numbers fit minus the square of distance over R: a crate 32 from the goal
    // gives -(32/64)² = -0.25, and one 64 away gives -1. The ai_distance numbers fit 1 - (walk² +
    // carry²)/R²: 32² + 32² = 2048 gives 1 - 2048/4096 = 0.5, and a carry of 64 gives 0.
    const std::vector<Case> cases = {
        {"a target half a unit above the goal's centre", "height",
         [&] { return MoveOf(AddCrate(CRATE, 10, 0, 0), 5, 3.5f, 5); }, -1},
        {"the level below holding 2 of its 4 crates", "height",
         [&] {
             // Two crates on the level below out of its 4 make a crate at height 2 score -1. All
             // 4, in the next case, score 0.
             Placed(CRATE, 2, 0);
             return MoveOf(AddCrate(CRATE, 10, 0, 0), 5, 2, 5);
         },
         -1},
        {"the level below holding all 4", "height",
         [&] {
             Placed(CRATE, 4, 0);
             return MoveOf(AddCrate(CRATE, 10, 0, 0), 5, 2, 5);
         },
         0},
        {"nothing yet on the level below", "height", [&] { return MoveOf(AddCrate(CRATE, 10, 0, 0), 5, 2, 5); }, 0},

        {"a ramp far from the goal", "goal_distance", [&] { return MoveOf(AddCrate(RAMP, 10, 0, 0), 100, 3, 0); }, 0},
        {"a crate exactly at the goal radius", "goal_distance",
         [&] { return MoveOf(AddCrate(CRATE, 10, 0, 0), R, 3, 0); }, -1},
        {"a crate halfway to the goal radius", "goal_distance",
         [&] { return MoveOf(AddCrate(CRATE, 10, 0, 0), R / 2, 3, 0); }, -0.25f},

        // The crate's sphere is centred a unit up; the rival stands at (10, 0, 10).
        {"a walk and a carry of half the goal radius squared", "ai_distance",
         [&] { return MoveOf(AddCrate(CRATE, 10, -1, 10 - 32), 10 + 32, 0, 10 - 32); }, 0.5f},
        {"a carry of the whole goal radius", "ai_distance",
         [&] { return MoveOf(AddCrate(CRATE, 10, -1, 10), 10, 0, 10 + R); }, 0},

        {"a level holding exactly its ideal number", "number",
         [&] {
             // Four crates at height 0 is that level's ideal count here and scores 0. Five, in the
             // next case, score -1.
             Placed(CRATE, 4, 0);
             return MoveOf(AddCrate(CRATE, 10, 0, 0), 5, 0, 5);
         },
         0},
        {"a level holding one more than its ideal number", "number",
         [&] {
             Placed(CRATE, 5, 0);
             return MoveOf(AddCrate(CRATE, 10, 0, 0), 5, 0, 5);
         },
         -1},

        {"a crate never used", "in_use", [&] { return MoveOf(AddCrate(CRATE, 10, 0, 0), 5, 0, 5); }, 0},
        {"the crate used last", "in_use",
         [&] {
             // Of three placed crates, the back one counts as used last and scores -1. The front
             // one of eleven, used 10 crates earlier, scores -0.5.
             std::vector<TakeableCrate*> crates = Placed(CRATE, 3, 0);
             return MoveOf(crates.back(), 5, 0, 5);
         },
         -1},
        {"the crate used 10 crates ago", "in_use",
         [&] {
             std::vector<TakeableCrate*> crates = Placed(CRATE, 11, 0);
             return MoveOf(crates.front(), 5, 0, 5);
         },
         -0.5f},

        {"a crate onto the floor", "support", [&] { return MoveOf(AddCrate(CRATE, 10, 0, 0), 5, 0, 5); }, 0},
        {"a crate onto another", "support",
         [&] {
             // The crate at (5, 0, 5) lies fully under the target (5, 2, 5). In the case below,
             // moving the target to x 6 leaves it half over and scores -1, as a gap does.
             AddCrate(CRATE, 5, 0, 5);
             return MoveOf(AddCrate(CRATE, 10, 0, 0), 5, 2, 5);
         },
         0},
        {"a crate over a gap", "support", [&] { return MoveOf(AddCrate(CRATE, 10, 0, 0), 5, 2, 5); }, -1},
        {"a crate half over another", "support",
         [&] {
             AddCrate(CRATE, 5, 0, 5);
             return MoveOf(AddCrate(CRATE, 10, 0, 0), 6, 2, 5);
         },
         -1},

        {"a crate", "add_ramp", [&] { return MoveOf(AddCrate(CRATE, 10, 0, 0), 5, 0, 5); }, 0},
        {"a ramp beside one ramp", "add_ramp",
         [&] {
             // One ramp already placed scores 0, two score -0.5 and three score -1. A first ramp
             // scores -1 on an empty level, 0 once three crates are placed, and 0 at height 4,
             // above the goal.
             Placed(RAMP, 1, 0);
             return MoveOf(AddCrate(RAMP, 10, 0, 0), 5, 0, 5);
         },
         0},
        {"a ramp beside two", "add_ramp",
         [&] {
             Placed(RAMP, 2, 0);
             return MoveOf(AddCrate(RAMP, 10, 0, 0), 5, 0, 5);
         },
         -0.5f},
        {"a ramp beside three", "add_ramp",
         [&] {
             Placed(RAMP, 3, 0);
             return MoveOf(AddCrate(RAMP, 10, 0, 0), 5, 0, 5);
         },
         -1},
        {"the first ramp of an empty level", "add_ramp",
         [&] { return MoveOf(AddCrate(RAMP, 10, 0, 0), 5, 0, 5); }, -1},
        {"the first ramp of a level one crate short", "add_ramp",
         [&] {
             Placed(CRATE, 3, 0);
             return MoveOf(AddCrate(RAMP, 10, 0, 0), 5, 0, 5);
         },
         0},
        {"the first ramp above the goal", "add_ramp", [&] { return MoveOf(AddCrate(RAMP, 10, 0, 0), 5, 4, 5); }, 0},

        // Beyond +z of the goal, the way to the goal is heading 180.
        {"a ramp turned 180 degrees from the way to the goal", "ramp_facing",
         [&] { return MoveOf(AddCrate(RAMP, 10, 0, 0), 0, 0, 10, 0); }, 1},
        {"a ramp turned 90 degrees from it", "ramp_facing",
         [&] { return MoveOf(AddCrate(RAMP, 10, 0, 0), 0, 0, 10, 90); }, 0.3f},
        {"a ramp turned -90 degrees from it", "ramp_facing",
         [&] { return MoveOf(AddCrate(RAMP, 10, 0, 0), 0, 0, 10, 270); }, 0.3f},
        {"a ramp along the way to the goal", "ramp_facing",
         [&] { return MoveOf(AddCrate(RAMP, 10, 0, 0), 0, 0, 10, 180); }, -1},
        {"a ramp turned 45 degrees from it", "ramp_facing",
         [&] { return MoveOf(AddCrate(RAMP, 10, 0, 0), 0, 0, 10, 225); }, -1},
        {"a crate", "ramp_facing", [&] { return MoveOf(AddCrate(CRATE, 10, 0, 0), 0, 0, 10, 0); }, 0},

        {"nothing placed yet", "near_prev", [&] { return MoveOf(AddCrate(CRATE, 10, 0, 0), 5, 0, 5); }, 0},
        {"after a ramp, anywhere", "near_prev",
         [&] {
             // ActionTakePiece makes this ramp the rival's last piece. After a ramp, the next move
             // scores 1 wherever it goes.
             EXPECT_TRUE(m_pAi->ActionTakePiece(AddCrate(RAMP, -20, 0, -20)));
             return MoveOf(AddCrate(CRATE, 10, 0, 0), 25, 0, 25);
         },
         1},
        {"half the goal radius from the last crate", "near_prev",
         [&] {
             // The last crate is at (-20, 0, -20). A target 32 away fits 1 - 32/64 = 0.5, and one
             // 65 away, in the next case, scores 0.
             EXPECT_TRUE(m_pAi->ActionTakePiece(AddCrate(CRATE, -20, 0, -20)));
             return MoveOf(AddCrate(CRATE, 10, 0, 0), -20 + R / 2, 0, -20);
         },
         0.5f},
        {"beyond the goal radius from the last crate", "near_prev",
         [&] {
             EXPECT_TRUE(m_pAi->ActionTakePiece(AddCrate(CRATE, -20, 0, -20)));
             return MoveOf(AddCrate(CRATE, 10, 0, 0), -20 + R + 1, 0, -20);
         },
         0},

        // A ramp at (0, 0, -10) turned 90: its foot faces +x, its top -x.
        {"a crate out of the space at a ramp's foot", "block_ramp",
         [&] {
             // Taking the crate at (3, 0, -10) out of the space at the ramp's foot scores 1.
             // Putting a crate there, in the next case, scores -1.
             AddCrate(RAMP, 0, 0, -10, 90);
             return MoveOf(AddCrate(CRATE, 3, 0, -10), 10, 0, 0);
         },
         1},
        {"a crate into the space at a ramp's foot", "block_ramp",
         [&] {
             AddCrate(RAMP, 0, 0, -10, 90);
             return MoveOf(AddCrate(CRATE, 10, 0, 0), 3, 0, -10);
         },
         -1},
        {"a crate into the space above a ramp's top", "block_ramp",
         [&] {
             // The top's zone starts at height 2, so the target (-3, 2, -10) lies in it.
             AddCrate(RAMP, 0, 0, -10, 90);
             return MoveOf(AddCrate(CRATE, 10, 0, 0), -3, 2, -10);
         },
         -1},
        {"a crate from one ramp's foot to another's", "block_ramp",
         [&] {
             // The crate leaves the first ramp's foot for (0, 0, 13), which the case expects to be
             // in the second ramp's foot zone, so it still scores -1.
             AddCrate(RAMP, 0, 0, -10, 90);
             AddCrate(RAMP, 0, 0, 10, 0);
             return MoveOf(AddCrate(CRATE, 3, 0, -10), 0, 0, 13);
         },
         -1},
        {"a crate beside a ramp's side", "block_ramp",
         [&] {
             // (0, 0, -13) lies off the ramp's side, in neither zone, so it scores 0.
             AddCrate(RAMP, 0, 0, -10, 90);
             return MoveOf(AddCrate(CRATE, 10, 0, 0), 0, 0, -13);
         },
         0},
    };
    for (const Case& c : cases)
    {
        // SCOPED_TRACE labels any failure with the evaluator and the case.
        SCOPED_TRACE(std::string(c.evaluator) + ": " + c.what);
        Start();
        RankedMove move = c.move();
        // The tolerance allows for float rounding in values such as 0.3 and -0.25.
        EXPECT_NEAR(Score(c.evaluator, move), c.expected, 1e-5);
    }
}

// The zones lie beyond the ramp's ends wherever it is turned, and only
// resting ramps have them.
TEST_F(EvaluatorsTest, RampZonesFollowTheRampsHeadingAndRestingRampsOnly)
{
    Start();
    // This ramp at x 10, turned 90, has its foot's zone at x 12 to 14 and its top's zone at x 6 to
    // 8, from height 2. Both zones run 2 to 4 from its centre along its heading.
    TakeableCrate* pTurned = AddCrate(RAMP, 10, 0, 0, 90);
    // Only resting ramps give zones, so this TAKEN ramp is skipped and the two zones both come
    // from the turned ramp.
    AddCrate(RAMP, -10, 0, 0, 0)->SetState(TAKEN);
    EvaluatorBlockRamp evaluator;
    Finder finder;
    finder.SetAi(m_pAi);
    evaluator.Reset(&finder);
    ASSERT_EQ(evaluator.GetRampZones().size(), 2u);
    // The zones come foot first, then top.
    const BoundingBox& foot = evaluator.GetRampZones()[0];
    const BoundingBox& top = evaluator.GetRampZones()[1];
    EXPECT_NEAR(foot.xmin, 12, 1e-4);
    EXPECT_NEAR(foot.xmax, 14, 1e-4);
    EXPECT_NEAR(foot.ymin, 0, 1e-4);
    EXPECT_NEAR(top.xmin, 6, 1e-4);
    EXPECT_NEAR(top.xmax, 8, 1e-4);
    EXPECT_NEAR(top.ymin, 2, 1e-4);
    EXPECT_NEAR(top.zmin, -1, 1e-4);
    EXPECT_NEAR(top.zmax, 1, 1e-4);
    // The ramp's own box only touches its zones; its slope falls towards
    // the foot's zone.
    EXPECT_FALSE(evaluator.BlocksRamp(Finder::GetCrateBox(pTurned)));
    float nearFoot = 0, nearTop = 0;
    // The heights 0.25 at x 11.5 and 1.75 at x 8.5 give a slope of 0.5 per unit, falling towards
    // +x, the foot's side.
    ASSERT_TRUE(pTurned->GetCollisionVol()->GetHeight(11.5f, 0, &nearFoot));
    ASSERT_TRUE(pTurned->GetCollisionVol()->GetHeight(8.5f, 0, &nearTop));
    EXPECT_NEAR(nearFoot, 0.25f, 1e-4);
    EXPECT_NEAR(nearTop, 1.75f, 1e-4);
}

// The path test takes the crate out of the graph and puts it back, each
// time resting as the running state has it, and leaves both as they were.
TEST_F(EvaluatorsTest, PathToGoalLeavesTheCrateAndTheGraphAsTheyWere)
{
    Clear();
    // The step spans x -3 to 3 and z -10 to -4, 2 high, and the goal stands on it at (0, 3, -7).
    MakeRoom({{-3, 3, 2, -10, -4}});
    m_pGoal = AddGoal(0, 3, -7);
    m_pAi = AddAi(0, 0, 8, {m_pGoal});
    TakeableCrate* pRamp = AddCrate(RAMP, 6, 0, 4);
    BuildGraph();
    // The links are sorted, so the comparison does not depend on the order the graph keeps them
    // in.
    const std::vector<VisibilityGraph::Link> before = SortedLinks(*Graph());
    EvaluatorPathToGoal evaluator;
    float score = 99;
    // The move's target is a default Orientation in both rooms. What differs is where the ramp
    // starts: (6, 0, 4) here and (0, 0, -2) against the step below.
    EXPECT_EQ(evaluator.Score(RankedMove(Move(RAMP, Orientation()), pRamp), m_pAi, Graph(), &score), 0);
    EXPECT_EQ(score, 0) << "the step cannot be climbed";
    // AddCrate leaves crates UNKNOWN, and the crate is back in that state after scoring.
    EXPECT_EQ(pRamp->GetState(), UNKNOWN);
    EXPECT_EQ(SortedLinks(*Graph()), before);
    // A crate in another state is back in it afterwards.
    pRamp->SetState(TAKEN);
    // The return value is not checked here; only the crate's state and the graph are.
    evaluator.Score(RankedMove(Move(RAMP, Orientation()), pRamp), m_pAi, Graph(), &score);
    EXPECT_EQ(pRamp->GetState(), TAKEN);
    EXPECT_EQ(SortedLinks(*Graph()), before);

    // Against the step, the ramp leads up to the goal.
    Clear();
    MakeRoom({{-3, 3, 2, -10, -4}});
    m_pGoal = AddGoal(0, 3, -7);
    m_pAi = AddAi(0, 0, 8, {m_pGoal});
    pRamp = AddCrate(RAMP, 0, 0, -2);
    BuildGraph();
    EXPECT_EQ(evaluator.Score(RankedMove(Move(RAMP, Orientation()), pRamp), m_pAi, Graph(), &score), 0);
    // A score of 1 means the ramp gives a way up to the goal, against 0 when the step cannot be
    // climbed.
    EXPECT_EQ(score, 1);
    EXPECT_EQ(pRamp->GetState(), UNKNOWN);
}

} // namespace
