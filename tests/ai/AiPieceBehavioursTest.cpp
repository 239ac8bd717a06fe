#include "ai/AiCollectBehaviour.h"
#include "ai/AiJumpDownBehaviour.h"
#include "ai/AiPlaceBehaviour.h"
#include "ai/AiRotateBehaviour.h"
#include "ai/AiRunToBehaviour.h"

#include "ai/Ai.h"
#include "ai/VisibilityGraphRc2.h"
#include "scene/BoundingSphere.h"
#include "states/EngineRunningVisGraph.h"
#include "support/CharacterWorld.h"
#include "support/CrateYard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// A crate that keeps every state it is given.
class StateLog : public TakeableCrate
{
public:
    void SetState(State s) override
    {
        states.push_back(s);
        TakeableCrate::SetState(s);
    }
    std::vector<State> states;
};

SharedPtr<GameObject> TargetAt(float x, float y, float z, float radius = 1.0f)
{
    SharedPtr<Target> pTarget(new Target);
    pTarget->SetSphere(BoundingSphere(VertexBase(x, y, z), radius));
    return SharedPtr<GameObject>(pTarget.GetPtr());
}

// Flat ground (the yard's crates are 2 x 2 x 2 with a marker 3 above their
// feet) and, in the scene, a block 4 x 1.5 x 4 round (-20, 0, 0) to stand
// on; the live graph built for it; a rival at the origin with the usual
// sphere, facing +z.
class AiPieceBehaviourTest : public CharacterWorldTest
{
protected:
    void SetUp() override
    {
        CharacterWorldTest::SetUp();
        WriteYardFiles(m_files);
        m_files.Write("block.leaf", LeafFile(8, "4", 2, BoxFaces(-22, -18, 0, 1.5f, -2, 2), false));
        m_files.Write("yard.comp", CompositeFile({{"ground.leaf", 0, 0, 0, 0}, {"block.leaf", 0, 0, 0, 0}}));
        m_pYard.reset(new CrateYard(1, "yard.comp"));
        m_pAi = new Ai;
        m_pAi->SetId(50);
        m_pAi->SetSphereParams(0.5f, 0, 0.6f, 0);
        m_pYard->GetLevel()->AddGameObject(m_pAi.GetPtr());
        Place(m_pAi.GetPtr(), 0, 0, 0);
        m_pAi->RefreshHeightServer();
    }
    void TearDown() override
    {
        VisibilityGraph::SetMaxLinkLength(EngineRunningVisGraph::MAX_LINK_LENGTH);
        m_pAi->SetBehaviour(0);
        m_pAi = SharedPtr<Ai>();
        m_pYard.reset();
    }

    // Builds the live graph for the yard as it stands; with short links
    // nothing lies further than 3 from where it can be reached.
    void BuildGraph(bool shortLinks = false)
    {
        EngineRunningVisGraph::RecalcVisGraph(m_pYard->GetLevel());
        if (shortLinks)
        {
            VisibilityGraph::SetMaxLinkLength(3);
        }
    }
    static SharedPtr<VisibilityGraph> Graph() { return EngineRunningVisGraph::GetVisibilityGraph(); }

    // Frames of the rival's own update until the condition holds (at most
    // the number given); whether it held.
    template <class Condition> bool RunUntil(Condition done, int most = 200)
    {
        for (int i = 0; i < most; ++i)
        {
            if (done())
            {
                return true;
            }
            StepFrame(0.04f);
            m_pAi->Update();
        }
        return done();
    }

    // The next frame brakes; the rival then comes to a stop.
    void ExpectBrakesToAStop()
    {
        StepFrame(0.04f);
        m_pAi->Update();
        EXPECT_EQ(AiBehaviourBase::BRAKE, m_pAi->GetForwardAccel());
        EXPECT_TRUE(RunUntil([&] { return m_pAi->GetForwardVel() == 0; }, 50));
    }

    template <class B> SharedPtr<B> Start(SharedPtr<GameObject> pTarget)
    {
        SharedPtr<B> pBehaviour(new B);
        pBehaviour->SetCharacter(m_pAi.GetPtr());
        pBehaviour->SetTarget(pTarget);
        m_pAi->SetBehaviour(pBehaviour.GetPtr());
        return pBehaviour;
    }

    std::unique_ptr<CrateYard> m_pYard;
    SharedPtr<Ai> m_pAi;
};

using AiCollectBehaviourTest = AiPieceBehaviourTest;
using AiJumpDownBehaviourTest = AiPieceBehaviourTest;
using AiRotateBehaviourTest = AiPieceBehaviourTest;
using AiPlaceBehaviourTest = AiPieceBehaviourTest;
using AiRunToBehaviourTest = AiPieceBehaviourTest;

} // namespace

// The crate's own volume would block the way to the point above it: the
// search runs with the crate out of play, and the crate is resting again
// right after.
TEST_F(AiCollectBehaviourTest, SearchesWithTheCrateOutOfTheWay)
{
    SharedPtr<StateLog> pCrate(new StateLog);
    pCrate->SetId(500);
    pCrate->SetSolid(SolidComponent::LoadSolid("box.comp"));
    pCrate->SetOrientation(MakeOrientation(5, 0, 0, 0, 0, 0));
    m_pYard->GetLevel()->AddGameObject(pCrate);
    BuildGraph();
    pCrate->states.clear();
    SharedPtr<AiCollectBehaviour> pCollect = Start<AiCollectBehaviour>(pCrate);
    m_pAi->Update();
    EXPECT_EQ(pCrate->states, (std::vector<State>{OUT_OF_PLAY, UNKNOWN}));
    EXPECT_FALSE(pCollect->IsActivating());
    // In sight: the path is the point above the crate alone.
    ASSERT_EQ(1u, pCollect->GetPath().size());
    EXPECT_EQ(VertexBase(5, 1, 0), pCollect->GetPath().front());
}

// No path: the rival heads straight for the crate and takes it when the two
// spheres touch; the take is announced, so the graph loses the crate.
TEST_F(AiCollectBehaviourTest, TakesAnUnreachableCrateOnContact)
{
    TakeableCrate* pCrate = m_pYard->AddCrate("box.comp", 0, 0, 8);
    BuildGraph(true);
    ASSERT_TRUE(Graph()->IsNode(VertexBase(0, 3, 8)));
    SharedPtr<AiCollectBehaviour> pCollect = Start<AiCollectBehaviour>(pCrate);
    ASSERT_TRUE(RunUntil([&] { return pCrate->GetState() == TAKEN; }));
    EXPECT_TRUE(pCollect->GetPath().empty());
    EXPECT_TRUE(m_pAi->IsCarryingPiece());
    EXPECT_TRUE(pCollect->IsDone());
    EXPECT_FALSE(Graph()->IsNode(VertexBase(0, 3, 8)));
    ExpectBrakesToAStop();
}

// A target that is no crate (a stupid, a point) is walked up to; nothing
// is taken and the rival stops there.
TEST_F(AiCollectBehaviourTest, WalksUpToWhatIsNoCrateAndStops)
{
    BuildGraph();
    SharedPtr<AiCollectBehaviour> pCollect = Start<AiCollectBehaviour>(TargetAt(0, 1, 6));
    ASSERT_TRUE(RunUntil([&] { return pCollect->IsDone(); }));
    EXPECT_FALSE(m_pAi->IsCarryingPiece());
    ExpectBrakesToAStop();
    EXPECT_GT(m_pAi->GetOrientation()->z, 4.5f);
    EXPECT_LT(m_pAi->GetOrientation()->z, 8.0f);
}

TEST_F(AiJumpDownBehaviourTest, AimsTwoBelowItsStartButNotBelowTheGround)
{
    const float cases[][2] = {{1.5f, 0}, {3.5f, 1.5f}};
    for (const auto& c : cases)
    {
        Place(m_pAi.GetPtr(), 0, c[0], 0);
        AiJumpDownBehaviour jump;
        jump.SetCharacter(m_pAi.GetPtr());
        jump.SetTarget(TargetAt(0, 1, 8));
        jump.OnActivated();
        EXPECT_EQ(c[1], jump.GetTargetHeight()) << "from " << c[0];
    }
}

// At the closed end of a corridor 1 wide leading away from the crate (which
// lies along +z), only the heading straight back is free; closing the
// corridor too leaves the rival stuck where it faces.
TEST_F(AiJumpDownBehaviourTest, TurnsToTheFirstFreeHeadingOrSaysItIsStuck)
{
    HeightServer corridor;
    AddWall(&corridor, -0.5f, -9, -0.5f, 1, 0, 3);
    AddWall(&corridor, 0.5f, 1, 0.5f, -9, 0, 3);
    AddWall(&corridor, -0.5f, 1, 0.5f, 1, 0, 3);
    SharedPtr<Ai> pAi(new Ai);
    pAi->SetSphereParams(0.5f, 0, 0.6f, 0);
    Place(pAi.GetPtr(), 0, 0, 0, 30);
    GiveGeometry(pAi.GetPtr(), corridor);
    AiJumpDownBehaviour jump;
    jump.SetCharacter(pAi.GetPtr());
    jump.SetTarget(TargetAt(0, 1, 10));
    testing::internal::CaptureStdout();
    jump.SetDirection();
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    EXPECT_NEAR(180, pAi->GetOrientation()->yRot, 1e-3);
    EXPECT_TRUE(jump.IsDirectionChosen());

    AddWall(&corridor, 0.5f, -4, -0.5f, -4, 0, 3);
    GiveGeometry(pAi.GetPtr(), corridor);
    Place(pAi.GetPtr(), 0, 0, 0, 30);
    testing::internal::CaptureStdout();
    jump.SetDirection();
    EXPECT_EQ("AI is stuck!\n", testing::internal::GetCapturedStdout());
    EXPECT_EQ(30, pAi->GetOrientation()->yRot);
}

// With no path to the crate the rival walks off the block towards it and,
// once down, asks to collect; with a path it asks at once.
TEST_F(AiJumpDownBehaviourTest, GetsDownTowardsTheCrateUnlessItCanWalkThere)
{
    TakeableCrate* pCrate = m_pYard->AddCrate("box.comp", -20, 0, 12);
    BuildGraph(true);
    Place(m_pAi.GetPtr(), -20, 1.5f, 0, 270);
    m_pAi->RefreshHeightServer();
    Start<AiJumpDownBehaviour>(pCrate);
    m_pAi->Update();
    EXPECT_EQ(UNKNOWN, m_pAi->GetState());
    m_pAi->Update();
    EXPECT_NEAR(0, m_pAi->GetOrientation()->yRot, 1e-3);
    ASSERT_TRUE(RunUntil([&] { return m_pAi->GetState() == AI_COLLECT; }));
    EXPECT_NEAR(0, m_pAi->GetPosition().y, 1e-3);
    EXPECT_GT(m_pAi->GetPosition().z, 2);

    VisibilityGraph::SetMaxLinkLength(EngineRunningVisGraph::MAX_LINK_LENGTH);
    m_pAi->SetState(UNKNOWN);
    Start<AiJumpDownBehaviour>(pCrate);
    m_pAi->Update();
    EXPECT_EQ(AI_COLLECT, m_pAi->GetState());
}

// The rival carries a crate and faces 0; the chosen rotation decides.
TEST_F(AiRotateBehaviourTest, TurnsWhileTenDegreesOrMoreAwayThenDrops)
{
    struct Case
    {
        float chosen;
        float turnRate;
        bool dropped;
    } cases[] = {{10.0f, 90, false}, {-10.0f, -90, false}, {9.9f, 0, true}};
    for (const Case& c : cases)
    {
        TakeableCrate* pCrate = m_pYard->AddCrate("box.comp", 6, 0, 6);
        BuildGraph();
        Place(m_pAi.GetPtr(), 0, 0, 0);
        m_pAi->RefreshHeightServer();
        ASSERT_TRUE(m_pAi->ActionTakePiece(pCrate));
        m_pAi->UpdatePieceFootprint();
        m_pAi->SetPieceYRot(c.chosen);
        SharedPtr<AiRotateBehaviour> pRotate = Start<AiRotateBehaviour>(pCrate);
        pRotate->Update();
        EXPECT_EQ(c.turnRate, m_pAi->GetYRotateVel()) << c.chosen;
        EXPECT_EQ(c.dropped, pRotate->IsDone()) << c.chosen;
        EXPECT_EQ(c.dropped ? UNKNOWN : TAKEN, pCrate->GetState()) << c.chosen;
        // The drop is announced: the graph has the crate's marker again.
        EXPECT_EQ(c.dropped, Graph()->IsNode(VertexBase(0, 3, 0))) << c.chosen;
        m_pAi->ResetPieceMover();
        m_pAi->SetBehaviour(0);
        Engine::Instance()->ClearGameObjects();
        m_pYard->GetLevel()->AddGameObject(m_pAi.GetPtr());
    }
}

// The rival's centre, 1.0 above its feet, must come within 0.2 of the
// chosen place.
TEST_F(AiPlaceBehaviourTest, ArrivesWithinPointTwoOfTheChosenPlace)
{
    BuildGraph();
    const float cases[][2] = {{0.15f, 1}, {0.25f, 0}};
    for (const auto& c : cases)
    {
        m_pAi->SetState(UNKNOWN);
        Place(m_pAi.GetPtr(), 6 + c[0], 0, 0);
        m_pAi->SetPiecePos(VertexBase(6, 1, 0));
        SharedPtr<AiPlaceBehaviour> pPlace = Start<AiPlaceBehaviour>(SharedPtr<GameObject>());
        pPlace->Update();
        pPlace->Update();
        EXPECT_EQ(c[1] != 0 ? AI_ROTATE : UNKNOWN, m_pAi->GetState()) << c[0];
    }
}

TEST_F(AiRunToBehaviourTest, BrakesAtOnceWithoutATarget)
{
    BuildGraph();
    m_pAi->SetForwardVel(5);
    SharedPtr<AiRunToBehaviour> pRun = Start<AiRunToBehaviour>(SharedPtr<GameObject>());
    EXPECT_TRUE(pRun->IsDone());
    m_pAi->Update();
    EXPECT_EQ(AiBehaviourBase::BRAKE, m_pAi->GetForwardAccel());
}

// Until a path appears the rival is given no command and the behaviour
// keeps trying; once the graph changes it runs there at 5.0 and stops.
TEST_F(AiRunToBehaviourTest, TriesAgainUntilAPathAppearsThenRunsThereAndStops)
{
    TakeableCrate* pCrate = m_pYard->AddCrate("box.comp", 20, 0, 20);
    BuildGraph(true);
    SharedPtr<AiRunToBehaviour> pRun = Start<AiRunToBehaviour>(TargetAt(0, 1, 8));
    for (int i = 0; i < 10; ++i)
    {
        StepFrame(0.04f);
        m_pAi->Update();
    }
    EXPECT_TRUE(pRun->IsActivating());
    EXPECT_EQ(0, m_pAi->GetForwardVel());
    EXPECT_EQ(VertexBase(0, 0, 0), m_pAi->GetPosition());

    VisibilityGraph::SetMaxLinkLength(EngineRunningVisGraph::MAX_LINK_LENGTH);
    EngineRunningVisGraph::RecalcVisGraphPieceTaken(pCrate);
    StepFrame(0.04f);
    m_pAi->Update();
    EXPECT_FALSE(pRun->IsActivating());
    StepFrame(0.04f);
    m_pAi->Update();
    EXPECT_EQ(AiRunToBehaviour::SPEED, m_pAi->GetForwardVel());
    ASSERT_TRUE(RunUntil([&] { return pRun->IsDone(); }));
    EXPECT_NEAR(8, m_pAi->GetPosition().z, 1.0f);
    EXPECT_EQ(AiBehaviourBase::BRAKE, m_pAi->GetForwardAccel());
}
