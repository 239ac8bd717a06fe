/*
 * Defines the rival's strategies. Find and build chooses a move finder from the change in goal
 * height, asks it for a crate move on the live graph, and then hands the crate and its target pose
 * to the rival. Run to and stand still only set the rival's state. Priorities 0, 1 and -100 decide
 * which valid strategy the strategizer picks.
 */
#include "ai/Strategies.h"

#include "ai/Ai.h"
#include "ai/Finder.h"
#include "ai/NavigationHost.h"
#include "ai/VisibilityGraphWithObjects.h"
#include "foundation/StringUtils.h"
#include "game/TakeableCrate.h"
#include "scene/BoundingSphere.h"

namespace Trevalder
{

namespace
{

// The height of a goal's centre; 0 without a goal or a sphere.
float GoalHeight(const SharedPtr<GameObject>& pGoal)
{
    const BoundingSphere* pSphere = pGoal ? pGoal->GetBoundingSphere() : 0;
    return pSphere ? pSphere->GetCentre().y : 0.0f;
}

} // namespace

StrategyFindBuild::StrategyFindBuild(Strategizer* pStrategizer)
    : Strategy(pStrategizer), m_valid(true), m_pFinder(0)
{
    // This priority is below run to's 1, so find and build is chosen only while run to is invalid.
    m_priority = 0;
}

void StrategyFindBuild::SelectFinder()
{
    float previous = GoalHeight(m_pAi->GetPrevGoal());
    float current = GoalHeight(m_pAi->GetCurrentGoal());
    // The difference is passed through TruncateToInt. For example, a previous goal at 2.0 and a
    // current goal at 4.7 differ by 2.7.
    m_pFinder = m_pAi->GetFinder(TruncateToInt(current - previous));
}

void StrategyFindBuild::OnActivate()
{
    SelectFinder();
    Orientation target;
    TakeableCrate* pCrate = 0;
    // If the live graph is not a graph with objects, the cast gives null and the search fails
    // below.
    SharedPtr<VisibilityGraphWithObjects> pGraph =
        dynamic_cast<VisibilityGraphWithObjects*>(NavigationHost::GetLiveGraph().GetPtr());
    if (m_pFinder)
    {
        m_pFinder->SetAi(m_pAi);
    }
    // Because of the evaluation order, GetMove is never called without a finder and a graph.
    if (!m_pFinder || !pGraph || !m_pFinder->GetMove(&target, &pCrate, pGraph.GetPtr()))
    {
        m_valid = false;
        // The strategy is marked invalid before the rival is told of the failure, so a new choice
        // made during Failed skips it.
        m_pAi->Failed();
        return;
    }
    m_pAi->SetTarget(pCrate);
    target.y += 1.0f;
    m_pAi->SetPieceId(pCrate->GetId());
    m_pAi->SetPiecePos(target.GetVertex());
    m_pAi->SetPieceYRot(target.yRot);
    // The state passes through UNKNOWN first, so AI_JUMP_DOWN is entered afresh even if it was
    // already the current state.
    m_pAi->SetState(UNKNOWN);
    m_pAi->SetState(AI_JUMP_DOWN);
}

void StrategyFindBuild::RecalculatePath()
{
    RestartStep();
}

StrategyRunTo::StrategyRunTo(Strategizer* pStrategizer) : Strategy(pStrategizer), m_valid(true)
{
    // This is the highest priority here, so run to wins whenever it is valid.
    m_priority = 1;
}

void StrategyRunTo::OnActivate()
{
    m_pAi->SetState(AI_RUN_TO);
}

void StrategyRunTo::OnTaskFinished()
{
    m_pAi->CurrentGoalReached();
}

void StrategyRunTo::RecalculatePath()
{
    // Outside AI_RUN_TO the rival's state is left alone.
    if (m_pAi->GetState() == AI_RUN_TO)
    {
        m_pAi->SetState(UNKNOWN);
        m_pAi->SetState(AI_RUN_TO);
    }
}

StrategyNull::StrategyNull(Strategizer* pStrategizer) : Strategy(pStrategizer)
{
    // This priority is above the strategizer's starting bound of -1000, so stand still is picked
    // whenever nothing else is valid.
    m_priority = -100;
}

void StrategyNull::OnActivate()
{
    m_pAi->SetState(UNKNOWN);
}

void StrategyFindTest::RecalculatePath()
{
    // Asking this test strategy to search again ends it at once as a success.
    m_pAi->Succeeded();
}

} // namespace Trevalder
