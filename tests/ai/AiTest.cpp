#include "ai/Ai.h"

#include "ai/CooperationGroup.h"
#include "ai/Finder.h"
#include "ai/SingleNotifier.h"
#include "ai/Strategies.h"
#include "ai/Strategizer.h"
#include "scene/Earthquake.h"
#include "support/RecordingState.h"
#include "support/ReportCapture.h"
#include "support/RivalYard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class AiTest : public RivalYardTest
{
protected:
    // A room with a step 2 high (x -3 to 3, z -10 to -4), a goal above the
    // step at (0, 3, -7) and a rival on the floor at (0, 0, 8).
    void Start()
    {
        Clear();
        MakeRoom({{-3, 3, 2, -10, -4}});
        m_pGoal = AddGoal(0, 3, -7);
        m_pAi = AddAi(0, 0, 8, {m_pGoal});
    }

    // One frame of the rival's own update.
    void Frame(float dt = 0.04f)
    {
        StepFrame(dt);
        m_pAi->Update();
    }

    // The rival's record: the goal ids as given.
    std::vector<std::string> FailedGoals(const std::string& record, size_t lines)
    {
        Ai ai;
        return FailureReport([&] { return m_files.LoadRecord(record, [&](File* f) { return ai.LoadGoalList(f); }); },
                             lines);
    }

    std::vector<std::string> FailedPlanner(size_t lines)
    {
        Ai ai;
        return FailureReport([&] { return ai.LoadPlanner(); }, lines);
    }

    Target* m_pGoal = 0;
    Ai* m_pAi = 0;
};

TEST_F(AiTest, ItsRecordNeedsAGoalEachGoalAnObjectAndAFinder)
{
    Start();
    const std::string goal = std::to_string(m_pGoal->GetId());
    EXPECT_EQ(FailedGoals("", 1), std::vector<std::string>{"Expected number of goals."});
    EXPECT_EQ(FailedGoals("0\n", 2), (std::vector<std::string>{"record.txt, Line 2: ", "Expected number of goals."}));
    EXPECT_EQ(FailedGoals("2\n" + goal + "\n", 1), std::vector<std::string>{"Expected goal ID."});
    EXPECT_EQ(FailedGoals("2\n" + goal + "\n77\n", 2), (std::vector<std::string>{"record.txt, Line 4: ", "Bad goal ID."}));

    struct Case
    {
        std::string findbuild;
        std::vector<std::string> report;
    };
    const std::vector<Case> cases = {
        {"1\n", {"Unexpected end of file, wanted integer.", "findbuild.txt, Line 1: ", "Expected number of finders."}},
        {"1\n0\n", {"findbuild.txt, Line 2: ", "Expected number of finders."}},
        {"1\n1\n", {"Expected height for finder."}},
        {"1\n1\n0\n", {"Expected moves file name."}},
        {"1\n2\n" + FinderRecord(0, "moves.txt", "evals.txt", {CRATE}) + "2\nmoves.txt\nnone.txt\n",
         {"findbuild.txt, Line 10: ", "Couldn't open evaluators file."}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.findbuild);
        m_files.Write("findbuild.txt", c.findbuild);
        EXPECT_EQ(FailedPlanner(c.report.size()), c.report);
    }
    std::remove((m_files.Dir().Path() + "findbuild.txt").c_str());
    EXPECT_EQ(FailedPlanner(1), std::vector<std::string>{"Expected number of finders."});
}

// A height difference with no finder of its own takes the finder of the
// greatest; a finder of a height read twice replaces the first.
TEST_F(AiTest, EachHeightDifferenceHasAFinder)
{
    m_files.Write("findbuild.txt", "1\n4\n" + FinderRecord(0, "moves.txt", "evals.txt", {CRATE}) +
                                       FinderRecord(2, "moves.txt", "evals.txt", {CRATE}) +
                                       FinderRecord(4, "moves.txt", "evals.txt", {CRATE}) +
                                       FinderRecord(2, "moves.txt", "evals.txt", {RAMP}));
    Start();
    EXPECT_EQ(m_pAi->GetFinder(5)->GetHeight(), 4);
    EXPECT_EQ(m_pAi->GetFinder(1)->GetHeight(), 4);
    EXPECT_EQ(m_pAi->GetFinder(2)->GetHeight(), 2);
    EXPECT_EQ(m_pAi->GetFinder(2)->GetSeedTypes(), std::vector<std::string>{RAMP});
    EXPECT_EQ(m_pAi->GetFinder(0)->GetAi(), m_pAi);
}

TEST_F(AiTest, ALevelHoldsMoreCratesTheHigherItIsBelowTheGoal)
{
    const std::vector<std::pair<float, int> > cases = {{0, 3}, {1, 3}, {2, 4}, {3.9f, 4}, {4, 5}, {-2, 2}};
    for (const std::pair<float, int>& c : cases)
    {
        EXPECT_EQ(Ai::GetIdealNumPiecesAtHeight(c.first), c.second) << c.first;
    }
}

TEST_F(AiTest, EveryStateChangeIsWrittenOut)
{
    Start();
    EXPECT_EQ(OutputOf([&] { m_pAi->SetState(AI_COLLECT); }), "Getting state change message: ai collect\n");
    EXPECT_EQ(OutputOf([&] { m_pAi->SetState(static_cast<State>(40)); }), "Getting state change message: 40\n");
    EXPECT_EQ(m_pAi->GetState(), 40);
    EXPECT_EQ(OutputOf([&] { m_pAi->SetState(static_cast<State>(-3)); }), "Getting state change message: -3\n");
    EXPECT_EQ(OutputOf([&] { m_pAi->Failed(); }).find("AI FAILED :-( Current State: -3\n"), 0u);
}

// Deciding chooses a strategy only while the rival stands (state 0), and
// is never kept as the state itself; otherwise it is only a state.
TEST_F(AiTest, DecidingChoosesAStrategyOnlyFromStanding)
{
    Start();
    m_pAi->SetState(UNKNOWN);
    EXPECT_EQ(StatesDuring([&] { m_pAi->SetState(DECIDE); }), (std::vector<std::string>{"decide", "ai run to"}));
    EXPECT_EQ(m_pAi->GetState(), AI_RUN_TO);

    // Running failed and there is no crate to build with: it stands on.
    m_pAi->GetStrategizer()->GetStrategies()[1]->OnTaskFailed();
    m_pAi->SetState(UNKNOWN);
    EXPECT_EQ(StatesDuring([&] { m_pAi->SetState(DECIDE); }), (std::vector<std::string>{"decide", "unknown/initial"}));
    EXPECT_EQ(m_pAi->GetState(), UNKNOWN);

    m_pAi->SetState(AI_COLLECT);
    m_pAi->RefreshStrategies();
    EXPECT_EQ(StatesDuring([&] { m_pAi->SetState(DECIDE); }), std::vector<std::string>{"decide"});
    EXPECT_EQ(m_pAi->GetState(), DECIDE);
}

// Each step's state runs its behaviour; a turn runs only after carrying
// (or dumping, which it records as a failed turn).
TEST_F(AiTest, EachStateRunsTheBehaviourOfItsStep)
{
    Start();
    m_pAi->SetPieceId(AddCrate(RAMP, 8, 0, 4)->GetId());
    struct Case
    {
        State before, state;
        const char* behaviour;
        State stored;
    };
    const Case cases[] = {
        {UNKNOWN, AI_TAKE, "place", AI_TAKE},           {UNKNOWN, AI_COLLECT, "collect", AI_COLLECT},
        {AI_TAKE, AI_ROTATE, "rotate", AI_ROTATE},      {AI_DUMP, AI_ROTATE, "rotate", AI_ROTATE_FAIL},
        {AI_COLLECT, AI_ROTATE, "collect", AI_ROTATE},  {UNKNOWN, AI_JUMP_DOWN, "jump", AI_JUMP_DOWN},
        {AI_COLLECT, UNKNOWN, "stop", UNKNOWN},         {UNKNOWN, AI_DUMP, "place", AI_DUMP},
        {UNKNOWN, AI_RUN_TO, "runto", AI_RUN_TO},       {AI_RUN_TO, TAKEN, "runto", TAKEN},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(StateStrings[c.before]) + " then " + StateStrings[c.state]);
        m_pAi->SetState(c.before);
        m_pAi->SetState(c.state);
        EXPECT_EQ(m_pAi->GetBehaviour(), m_pAi->GetNamedBehaviour(c.behaviour));
        EXPECT_EQ(m_pAi->GetState(), c.stored);
    }
    // The run goes to the goal; every other step works on the job's crate.
    EXPECT_EQ(m_pAi->GetNamedBehaviour("runto")->GetTarget().GetPtr(), m_pGoal);
    EXPECT_EQ(m_pAi->GetNamedBehaviour("collect")->GetTarget()->GetId(), m_pAi->GetPieceId());
}

// Walking into the step's face, the rival is blocked every frame: a step
// of collecting, carrying or dumping fails on the eleventh frame, any other
// goes on.
TEST_F(AiTest, ABlockedRivalFailsItsStepOnlyWhileHandlingACrate)
{
    for (State state : {AI_COLLECT, AI_TAKE, AI_DUMP, AI_RUN_TO})
    {
        SCOPED_TRACE(StateStrings[state]);
        Start();
        m_pAi->SetOrientation(MakeOrientation(0, 0, -3.4f, 0, 180, 0));
        m_pAi->SetState(state);
        m_pAi->SetBehaviour(0);
        std::string before;
        for (int i = 0; i < 30 && m_pAi->GetBlocked() < 10; ++i)
        {
            m_pAi->SetForwardVel(5);
            before += OutputOf([&] { Frame(); });
        }
        ASSERT_EQ(m_pAi->GetBlocked(), 10);
        EXPECT_EQ(before, "");
        m_pAi->SetForwardVel(5);
        const std::string out = OutputOf([&] { Frame(); });
        const bool handling = state != AI_RUN_TO;
        EXPECT_EQ(out.find("AI FAILED :-( Current State: ") == 0, handling) << out;
        EXPECT_EQ(m_pAi->GetBlocked(), handling ? 0 : 11);
    }
}

// The end of a dump is a failure: with no crate carried the strategizer
// hears of it (the run failed, so the rival builds).
TEST_F(AiTest, SucceedingAtTheEndOfADumpIsFailing)
{
    Start();
    TakeableCrate* pRamp = AddCrate(RAMP, 8, 0, 4);
    BuildGraph();
    m_pAi->ChooseStrategy();
    m_pAi->SetState(AI_DUMP);
    m_pAi->SetState(AI_ROTATE);
    EXPECT_EQ(m_pAi->GetState(), AI_ROTATE_FAIL);
    const std::string out = OutputOf([&] { m_pAi->Succeeded(); });
    EXPECT_EQ(out.find("AI FAILED :-( Current State: ai rotate fail\n"), 0u) << out;
    EXPECT_FALSE(m_pAi->GetStrategizer()->GetStrategies()[1]->IsValid()) << "the run failed";
    EXPECT_EQ(m_pAi->GetPieceId(), pRamp->GetId()) << "building with the ramp";
    EXPECT_EQ(m_pAi->GetState(), AI_JUMP_DOWN);
}

// A run that gets to the goal is the run's success, reported once: with
// one goal the rival is home (another rival still on its way keeps the game
// going).
TEST_F(AiTest, ARunThatGetsThereSucceedsOnce)
{
    Clear();
    MakeRoom();
    m_pGoal = AddGoal(0, 1, -7);
    m_pAi = AddAi(0, 0, 8, {m_pGoal});
    AddAi(10, 0, 8, {m_pGoal});
    BuildGraph();
    const std::vector<std::string> states = StatesDuring([&] {
        m_pAi->ChooseStrategy();
        for (int i = 0; i < 200 && m_pAi->GetState() != OUT_OF_PLAY; ++i)
        {
            Frame();
        }
    });
    EXPECT_EQ(states, (std::vector<std::string>{"ai run to", "out of play"}));
    EXPECT_LT(std::hypot(m_pAi->GetPosition().x, m_pAi->GetPosition().z + 7), 1.0f);
}

// After its last goal the rival is home: the view shakes, it is out of
// play, and once every rival of the room is home the game is over.
TEST_F(AiTest, TheGameIsOverOnceEveryRivalIsHome)
{
    // Outlives the test: the state stays registered, and current.
    std::vector<std::string>& log = RecordingState::FreshLog();
    RecordingState::Register("test_rivals", &log);
    Engine::Instance()->ChangeState("test_rivals", Engine::IMMEDIATE);
    Start();
    Target* pSecond = AddGoal(10, 1, 0);
    Ai* pOther = AddAi(5, 0, 8, {m_pGoal});
    m_files.LoadRecord("2\n" + std::to_string(m_pGoal->GetId()) + "\n" + std::to_string(pSecond->GetId()) + "\n",
                       [&](File* f) { return m_pAi->LoadGoalList(f); });
    m_pAi->OnRoomEntry();
    pOther->OnRoomEntry();
    log.clear();

    m_pAi->CurrentGoalReached();
    EXPECT_EQ(m_pAi->GetCurrentGoalIndex(), 1);
    for (const char* name : {"collect", "place", "jump", "stop", "runto"})
    {
        EXPECT_EQ(m_pAi->GetNamedBehaviour(name)->GetTarget().GetPtr(), pSecond) << name;
    }
    EXPECT_EQ(m_pAi->GetCurrentGoal().GetPtr(), pSecond);
    EXPECT_EQ(m_pAi->GetPrevGoal().GetPtr(), m_pGoal);
    EXPECT_NE(m_pAi->GetState(), OUT_OF_PLAY);

    EXPECT_FALSE(Engine::Instance()->GetEarthquake()->IsActive());
    EXPECT_EQ(StatesDuring([&] { m_pAi->CurrentGoalReached(); }), std::vector<std::string>{"out of play"});
    EXPECT_EQ(m_pAi->GetState(), OUT_OF_PLAY);
    EXPECT_EQ(m_pAi->GetCurrentGoalIndex(), 0);
    EXPECT_TRUE(Engine::Instance()->GetEarthquake()->IsActive());
    EXPECT_TRUE(log.empty()) << "the other rival is still on its way";

    pOther->CurrentGoalReached();
    EXPECT_EQ(log, std::vector<std::string>{"test_rivals.GameOver"});
    EXPECT_EQ(m_pAi->GetState(), UNKNOWN) << "every object back to its first state";
}

class AiCrateTest : public AiTest
{
protected:
    // The rival's run failed, and it builds with the ramp lying at (8, 0, 4):
    // it is about to collect it.
    void StartJob()
    {
        Start();
        m_pRamp = AddCrate(RAMP, 8, 0, 4);
        m_pOther = AddCrate(CRATE, -10, 0, 10);
        BuildGraph();
        m_pAi->OnRoomEntry();
        m_pAi->Failed();
        ASSERT_EQ(m_pAi->GetPieceId(), m_pRamp->GetId());
        m_pAi->SetState(AI_COLLECT);
    }

    SingleNotifier* Notifier() { return Singleton<SingleNotifier>::Instance(); }

    TakeableCrate* m_pRamp = 0;
    TakeableCrate* m_pOther = 0;
};

// Another mover taking the crate the rival walks to fails the step; taking
// or dropping any other crate has the step search its path anew.  The
// rival's own take of its crate is the end of collecting.
TEST_F(AiCrateTest, CrateMovesFailTheStepRestartItOrMoveItOn)
{
    PieceMover other;
    StartJob();
    std::string out = OutputOf([&] { Notifier()->NotifyPieceTaken(m_pOther, &other); });
    EXPECT_EQ(out.find("AI FAILED"), std::string::npos);
    EXPECT_NE(out.find("out of play\nGetting state change message: ai collect\n"), std::string::npos) << out;
    out = OutputOf([&] { Notifier()->NotifyPieceDropped(m_pOther, &other); });
    EXPECT_NE(out.find("out of play\nGetting state change message: ai collect\n"), std::string::npos) << out;

    m_pRamp->SetState(TAKEN);
    out = OutputOf([&] { Notifier()->NotifyPieceTaken(m_pRamp, &other); });
    EXPECT_EQ(out.find("AI FAILED :-( Current State: ai collect\n"), 0u) << out;
    EXPECT_NE(m_pAi->GetState(), AI_COLLECT);

    StartJob();
    ASSERT_TRUE(m_pAi->ActionTakePiece(m_pRamp));
    EXPECT_EQ(StatesDuring([&] { Notifier()->NotifyPieceTaken(m_pRamp, m_pAi); }), std::vector<std::string>{"ai take"});
    EXPECT_EQ(m_pAi->GetState(), AI_TAKE);
    // Its own drop only makes every strategy worth a try again.
    m_pAi->GetStrategizer()->GetStrategies()[1]->OnTaskFailed();
    EXPECT_TRUE(StatesDuring([&] { Notifier()->NotifyPieceDropped(m_pOther, m_pAi); }).empty());
    EXPECT_TRUE(m_pAi->GetStrategizer()->GetStrategies()[1]->IsValid());
}

// A failed step with a crate in hand carries it to a free spot around the
// goal that the rival can reach, or, when there is none, puts it down where
// the rival stands; the crate counts as used.
TEST_F(AiCrateTest, ACrateOfAFailedStepIsDumped)
{
    StartJob();
    ASSERT_TRUE(m_pAi->ActionTakePiece(m_pRamp));
    m_pAi->SetState(AI_TAKE);
    std::srand(11);
    EXPECT_EQ(StatesDuring([&] { m_pAi->Failed(); }), std::vector<std::string>{"ai dump"});
    EXPECT_EQ(m_pAi->GetState(), AI_DUMP);
    EXPECT_TRUE(CooperationGroup::Of(m_pAi)->IsPieceUsed(m_pRamp->GetId()));
    const VertexBase dump = m_pAi->GetPiecePos();
    bool isSpot = false;
    for (const RankedMove& spot : m_pAi->GetFinder(0)->GetPossibleSeedPositions(m_pRamp, Graph()))
    {
        VertexBase raised = spot.GetOrientation().GetVertex();
        raised.y += 1;
        isSpot = isSpot || raised == dump;
    }
    EXPECT_TRUE(isSpot) << dump.x << ", " << dump.y << ", " << dump.z;

    // Shut in by walls: no spot is reachable.
    Clear();
    MakeRoom({{-3, 3, 2, -10, -4}, {-2, -1, 2, 5, 11}, {1, 2, 2, 5, 11}, {-2, 2, 2, 5, 6}, {-2, 2, 2, 10, 11}});
    m_pGoal = AddGoal(0, 3, -7);
    m_pAi = AddAi(0, 0, 8, {m_pGoal});
    m_pRamp = AddCrate(RAMP, 0, 0, 8);
    BuildGraph();
    m_pAi->OnRoomEntry();
    m_pAi->SetPieceId(m_pRamp->GetId());
    ASSERT_TRUE(m_pAi->ActionTakePiece(m_pRamp));
    EXPECT_EQ(m_pAi->GetDumpLocation(), VertexBase(0, 1, 8));
}

TEST_F(AiTest, ARivalGoneHearsOfNoMoreCrateMoves)
{
    const std::vector<PieceMover*>& movers = Singleton<SingleNotifier>::Instance()->GetAllPms();
    {
        Ai ai;
        EXPECT_NE(std::find(movers.begin(), movers.end(), &ai), movers.end());
        EXPECT_EQ(ai.GetPieceId(), Ai::INITIAL_PIECE_ID);
        EXPECT_EQ(ai.GetPiecePos(), Ai::INITIAL_PIECE_POS);
        EXPECT_EQ(ai.GetTypeName(), std::string("ai"));
        EXPECT_EQ(ai.GetPMCharacter(), &ai);
    }
    EXPECT_TRUE(movers.empty());
}

} // namespace
