// The rival's move evaluators, each made by its name in an evaluators file
// (see SingleEvaluatorFactory).  In the formulas t is the move's target, y
// its height, g the centre of the rival's current goal, R the finder's goal
// radius, placed(h) and ramps(h) the numbers of crates and of ramps that the
// rival's cooperation group has placed at height h, and ideal(h) the number
// of crates a building level h below the goal should hold
// (Ai::GetIdealNumPiecesAtHeight).  The ramp is the crate type
// CooperationGroup::RAMP_TYPE.
#ifndef TREVALDER_EVALUATORS_H
#define TREVALDER_EVALUATORS_H

#include "ai/Evaluator.h"
#include "scene/BoundingBox.h"

#include <vector>

namespace Trevalder
{

// "height": do not start a level above an unfinished one.  -1 when t lies
// above g; -1 when the level two below is started but holds fewer than
// ideal(g.y - y + 2) crates; else 0.
class EvaluatorHeight : public Evaluator
{
public:
    int Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects* pGraph, float* pScore) override;
};

// "goal_distance": place crates near the goal.  -q / R² for the squared
// distance q from t to g below R², else -1; 0 for a ramp.
class EvaluatorDistanceFromGoal : public Evaluator
{
public:
    int Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects* pGraph, float* pScore) override;
};

// "ai_distance": short walks.  With q the squared walk from the rival to
// the crate plus the squared carry to t: (R² - q) / R² below R², else 0.
class EvaluatorDistanceFromAi : public Evaluator
{
public:
    int Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects* pGraph, float* pScore) override;
};

// "number": do not overfill a level.  -1 when placed(y) exceeds
// ideal(g.y - y) (not when it equals it); 0 above the goal and otherwise.
class EvaluatorNumberAtHeight : public Evaluator
{
public:
    int Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects* pGraph, float* pScore) override;
};

// "in_use": leave recently placed crates alone.  -1 for the crate placed
// last, rising by 1/20 a place to 0 at place 20; 0 for a crate never used.
class EvaluatorPieceInUse : public Evaluator
{
public:
    int Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects* pGraph, float* pScore) override;
};

// "support": the crate must rest fully on solid cells.  0 when every cell
// of the one-unit layer under the crate at t reads occupied or floor, else
// -1 (the layer is taken 2 below the box's top, for crates 2 high).
class EvaluatorPieceSupport : public Evaluator
{
public:
    int Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects* pGraph, float* pScore) override;
};

// "add_ramp": when and how many ramps a level gets.  Other moves 0.  With
// ramps(y) = 1: 0; 2: -0.5; more: -1; none: -1 unless the level is nearly
// full (placed(y) + 2 > ideal(g.y - y)) or lies above the goal.
class EvaluatorAddRamp : public Evaluator
{
public:
    int Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects* pGraph, float* pScore) override;
};

// "ramp_facing": a ramp's high end should face the goal.  Other moves 0.
// 1 when the ramp's heading differs by 180 degrees from the heading from
// t towards g, 0.3 by 90 either way, else -1.
class EvaluatorRampFacing : public Evaluator
{
public:
    int Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects* pGraph, float* pScore) override;
};

// "near_prev": build near the last crate placed.  0 with none; 1 whatever
// the target after a ramp; else 1 - d / R for its distance d to t within R,
// 0 beyond.
class EvaluatorNearPrevious : public Evaluator
{
public:
    int Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects* pGraph, float* pScore) override;
};

// "block_ramp": keep the spaces at both ends of resting ramps free.  -1
// when the crate's box at t meets a ramp zone; otherwise 1 when the box
// where the crate stands meets one (the move clears it); else 0.
class EvaluatorBlockRamp : public Evaluator
{
public:
    int Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects* pGraph, float* pScore) override;
    // The zones of every resting ramp of the finder's rival's room: the
    // ground-level space beyond its low end and the space one level up
    // beyond its high end, each 2 x 2 x 2.
    void Reset(Finder* pFinder) override;

    bool BlocksRamp(const BoundingBox& box) const;
    const std::vector<BoundingBox>& GetRampZones() const { return m_rampZones; }

private:
    std::vector<BoundingBox> m_rampZones;
};

// Whether the rival can walk to its goal: 1 when a path is found over the
// graph from a unit above the rival, after the graph has taken the crate out
// and put it back where it stands; else 0.  No name makes one.
class EvaluatorPathToGoal : public Evaluator
{
public:
    int Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects* pGraph, float* pScore) override;
};

} // namespace Trevalder

#endif
