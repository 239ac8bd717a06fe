/*
 * Scores candidate crate moves, one concern per evaluator. Most read the target orientation, the
 * rival's goal centre and the cooperation group's record of placed crates, and write a score in
 * about -1..1. Every one returns 0. EvaluatorBlockRamp alone keeps state: Reset rebuilds its list
 * of zones around resting ramps, and Score tests boxes against it. EvaluatorPathToGoal updates the
 * graph for a take and a drop of the crate before searching for a path.
 */
#include "ai/Evaluators.h"

#include "ai/AStarPathFinder.h"
#include "ai/Ai.h"
#include "ai/CooperationGroup.h"
#include "ai/Finder.h"
#include "ai/Move.h"
#include "ai/NavigationHost.h"
#include "ai/VisibilityGraphWithObjects.h"
#include "foundation/Angle.h"
#include "foundation/Geometry.h"
#include "game/TakeableCrate.h"
#include "scene/BoundingSphere.h"
#include "world/CubeMap.h"

#include <algorithm>
#include <cmath>

namespace Trevalder
{

namespace
{

// Ramp facings are compared to 90 and 180 degrees within this many degrees.
const float ANGLE_TOLERANCE = 0.00005f;

float SquareDistance(const VertexBase& a, const VertexBase& b)
{
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

VertexBase TargetPosition(const RankedMove& move)
{
    return move.GetOrientation().GetVertex();
}

bool IsRamp(const std::string& type)
{
    return type == CooperationGroup::RAMP_TYPE;
}

// The squared goal radius (read once in a run, by the finder).
float GoalRadiusSquared()
{
    const float radius = Finder::GetGoalRadius();
    return radius * radius;
}

// The rival's group's count of crates placed at the height; 0 without one.
int PlacedAt(Ai* pAi, float height)
{
    CooperationGroup* pGroup = CooperationGroup::Of(pAi);
    return pGroup ? pGroup->GetNumPiecesPlacedAtHeight(height) : 0;
}

int RampsAt(Ai* pAi, float height)
{
    CooperationGroup* pGroup = CooperationGroup::Of(pAi);
    return pGroup ? pGroup->GetNumRampsPlacedAtHeight(height) : 0;
}

// The crate's box moved to the move's target.
BoundingBox BoxAtTarget(const RankedMove& move)
{
    TakeableCrate* pCrate = move.GetCrate();
    BoundingBox box = Finder::GetCrateBox(pCrate);
    const Orientation& from = *pCrate->GetOrientation();
    const Orientation& to = move.GetOrientation();
    // The box is moved by the change of position and turned by the change of Y rotation from the
    // crate's orientation to the target.
    Finder::BoundingBoxTransform(&box, from.GetVertex(), to.GetVertex(), from.yRot, to.yRot);
    return box;
}

} // namespace

VertexBase Evaluator::GetGoalPos(Ai* pAi)
{
    return pAi->GetGoalCentre();
}

int EvaluatorHeight::Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects*, float* pScore)
{
    float y = move.GetOrientation().y;
    float d = GetGoalPos(pAi).y - y;
    // A target above the goal scores -1.
    if (d < 0)
    {
        *pScore = -1;
        return 0;
    }
    int placedBelow = PlacedAt(pAi, y - 2.0f);
    int ideal = Ai::GetIdealNumPiecesAtHeight(d + 2.0f);
    *pScore = placedBelow > 0 && placedBelow < ideal ? -1.0f : 0.0f;
    return 0;
}

int EvaluatorDistanceFromGoal::Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects*, float* pScore)
{
    if (IsRamp(move.GetCrate()->GetType()))
    {
        *pScore = 0;
        return 0;
    }
    float q = SquareDistance(TargetPosition(move), GetGoalPos(pAi));
    float r2 = GoalRadiusSquared();
    *pScore = q < r2 ? -q / r2 : -1.0f;
    return 0;
}

int EvaluatorDistanceFromAi::Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects*, float* pScore)
{
    TakeableCrate* pCrate = move.GetCrate();
    VertexBase crate = pCrate->GetBoundingSphere() ? pCrate->GetBoundingSphere()->GetCentre() : pCrate->GetPosition();
    // Squared walk to the crate plus the squared carry; example r2 100 and q 25+16 = 41 gives
    // 0.59, while 100 or more gives 0.
    float q = SquareDistance(pAi->GetPosition(), crate) + SquareDistance(crate, TargetPosition(move));
    float r2 = GoalRadiusSquared();
    *pScore = q < r2 ? (r2 - q) / r2 : 0.0f;
    return 0;
}

int EvaluatorNumberAtHeight::Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects*, float* pScore)
{
    float y = move.GetOrientation().y;
    float d = GetGoalPos(pAi).y - y;
    *pScore = d >= 0 && PlacedAt(pAi, y) > Ai::GetIdealNumPiecesAtHeight(d) ? -1.0f : 0.0f;
    return 0;
}

int EvaluatorPieceInUse::Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects*, float* pScore)
{
    CooperationGroup* pGroup = CooperationGroup::Of(pAi);
    int id = move.GetCrate()->GetId();
    if (!pGroup || !pGroup->IsPieceUsed(id))
    {
        *pScore = 0;
        return 0;
    }
    *pScore = std::min(static_cast<float>(pGroup->GetPieceOrder(id)) / 20.0f, 1.0f) - 1.0f;
    return 0;
}

int EvaluatorPieceSupport::Score(const RankedMove& move, Ai*, VisibilityGraphWithObjects* pGraph, float* pScore)
{
    BoundingBox layer = BoxAtTarget(move);
    layer.ymax -= 2.0f;
    // The layer is the slab 2 to 3 below the moved box's top. Example: top at 4 gives a layer from
    // 1 to 2, which must be fully occupied for a score of 0.
    layer.ymin = layer.ymax - 1.0f;
    *pScore = pGraph->GetCubeMap().IsBoxFullyOccupied(layer) ? 0.0f : -1.0f;
    return 0;
}

int EvaluatorAddRamp::Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects*, float* pScore)
{
    *pScore = 0;
    if (!IsRamp(move.GetType()))
    {
        return 0;
    }
    float y = move.GetOrientation().y;
    int ramps = RampsAt(pAi, y);
    // One ramp already at this level scores 0, two score -0.5, more score -1.
    if (ramps == 1)
    {
        *pScore = 0;
    }
    else if (ramps == 2)
    {
        *pScore = -0.5f;
    }
    else if (ramps > 2)
    {
        *pScore = -1.0f;
    }
    else
    {
        // The first ramp of a level only once the level is nearly full.
        float d = GetGoalPos(pAi).y - y;
        *pScore = d < 0 || PlacedAt(pAi, y) + 2 > Ai::GetIdealNumPiecesAtHeight(d) ? 0.0f : -1.0f;
    }
    return 0;
}

int EvaluatorRampFacing::Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects*, float* pScore)
{
    *pScore = 0;
    if (!IsRamp(move.GetType()))
    {
        return 0;
    }
    float towardsGoal = Geometry::GetXZAngle(GetGoalPos(pAi), TargetPosition(move));
    float delta = std::fabs(AngleCompare::DegDiff(move.GetOrientation().yRot, towardsGoal));
    // A yaw 180 from the XZ angle between goal and target scores 1, 90 either way scores 0.3, and
    // anything else -1.
    if (std::fabs(delta - 180.0f) < ANGLE_TOLERANCE)
    {
        *pScore = 1.0f;
    }
    else if (std::fabs(delta - 90.0f) < ANGLE_TOLERANCE)
    {
        *pScore = 0.3f;
    }
    else
    {
        *pScore = -1.0f;
    }
    return 0;
}

int EvaluatorNearPrevious::Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects*, float* pScore)
{
    *pScore = 0;
    Takeable* pPrevious = pAi->GetLastPiecePlaced();
    if (!pPrevious)
    {
        return 0;
    }
    TakeableCrate* pCrate = dynamic_cast<TakeableCrate*>(pPrevious);
    // A ramp placed last makes every move score 1.
    if (pCrate && IsRamp(pCrate->GetType()))
    {
        *pScore = 1.0f;
        return 0;
    }
    float radius = Finder::GetGoalRadius();
    float d = std::sqrt(SquareDistance(pPrevious->GetOrientation()->GetVertex(), TargetPosition(move)));
    *pScore = d > radius ? 0.0f : 1.0f - d / radius;
    return 0;
}

void EvaluatorBlockRamp::Reset(Finder* pFinder)
{
    m_rampZones.clear();
    Ai* pAi = pFinder->GetAi();
    if (!pAi)
    {
        return;
    }
    for (TakeableCrate* pCrate : pAi->GetRoomCrates())
    {
        // Only resting ramps (state UNKNOWN) get zones.
        if (pCrate->GetState() != UNKNOWN || !IsRamp(pCrate->GetType()))
        {
            continue;
        }
        const Orientation& o = *pCrate->GetOrientation();
        // On the ground beyond the low end, and a level up beyond the high end.
        const BoundingBox zones[] = {BoundingBox(-1, 1, 0, 2, 2, 4), BoundingBox(-1, 1, 2, 4, -4, -2)};
        for (BoundingBox zone : zones)
        {
            // Zones are written in the ramp's own frame, then rotated by its yaw and moved to its
            // position.
            zone.RotateY(o.yRot);
            zone.Translate(o.x, o.y, o.z);
            m_rampZones.push_back(zone);
        }
    }
}

bool EvaluatorBlockRamp::BlocksRamp(const BoundingBox& box) const
{
    for (const BoundingBox& zone : m_rampZones)
    {
        if (zone.Intersects(box))
        {
            return true;
        }
    }
    return false;
}

int EvaluatorBlockRamp::Score(const RankedMove& move, Ai*, VisibilityGraphWithObjects*, float* pScore)
{
    bool blocksWhereItIs = BlocksRamp(Finder::GetCrateBox(move.GetCrate()));
    bool blocksAtTarget = BlocksRamp(BoxAtTarget(move));
    *pScore = blocksAtTarget ? -1.0f : (blocksWhereItIs ? 1.0f : 0.0f);
    return 0;
}

int EvaluatorPathToGoal::Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects* pGraph, float* pScore)
{
    // The graph's updates are made as the running state makes them, with
    // the crate resting; the crate keeps its state.
    TakeableCrate* pCrate = move.GetCrate();
    State kept = pCrate->GetState();
    pCrate->SetState(UNKNOWN);
    pGraph->UpdatePieceTaken(pCrate, NavigationHost::LINE_OF_SIGHT_RADIUS);
    pCrate->SetState(UNKNOWN);
    pGraph->UpdatePieceDropped(pCrate, NavigationHost::LINE_OF_SIGHT_RADIUS);
    pCrate->SetState(kept);
    VertexBase start = pAi->GetPosition();
    // The search starts 1.0 above the rival's feet; a found path to the goal centre scores 1, and
    // no path scores 0.
    start.y += 1.0f;
    SharedPtr<AStarPathFinder> pFinder(new AStarPathFinder(pGraph));
    *pScore = pFinder->FindPath(start, GetGoalPos(pAi)) == 0 ? 1.0f : 0.0f;
    return 0;
}

} // namespace Trevalder
