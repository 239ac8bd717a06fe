/*
 * Binds each evaluator name to a creator that returns a new evaluator of the matching class,
 * handed to the caller. The constructor registers all ten names, so they are available as soon as
 * the single instance exists.
 */
#include "ai/SingleEvaluatorFactory.h"

#include "ai/Evaluators.h"

namespace Trevalder
{

// Each creator allocates a fresh evaluator on every call, and the caller receives that pointer.
Evaluator* CreateEvalHeight()
{
    return new EvaluatorHeight;
}

Evaluator* CreateEvalGoalDistance()
{
    return new EvaluatorDistanceFromGoal;
}

Evaluator* CreateEvalAiDistance()
{
    return new EvaluatorDistanceFromAi;
}

Evaluator* CreateEvalNumber()
{
    return new EvaluatorNumberAtHeight;
}

Evaluator* CreateEvalPieceInUse()
{
    return new EvaluatorPieceInUse;
}

Evaluator* CreateEvalPieceSupport()
{
    return new EvaluatorPieceSupport;
}

Evaluator* CreateEvalAddRamp()
{
    return new EvaluatorAddRamp;
}

Evaluator* CreateEvalRampFacing()
{
    return new EvaluatorRampFacing;
}

Evaluator* CreateEvalNearPrevious()
{
    return new EvaluatorNearPrevious;
}

Evaluator* CreateEvalBlockRamp()
{
    return new EvaluatorBlockRamp;
}

// The names registered here are the ones an evaluators file may use; a name that is not listed
// here has no creator.
SingleEvaluatorFactory::SingleEvaluatorFactory()
{
    Register("height", &CreateEvalHeight);
    Register("goal_distance", &CreateEvalGoalDistance);
    Register("ai_distance", &CreateEvalAiDistance);
    Register("number", &CreateEvalNumber);
    Register("in_use", &CreateEvalPieceInUse);
    Register("support", &CreateEvalPieceSupport);
    Register("add_ramp", &CreateEvalAddRamp);
    Register("ramp_facing", &CreateEvalRampFacing);
    Register("near_prev", &CreateEvalNearPrevious);
    Register("block_ramp", &CreateEvalBlockRamp);
}

} // namespace Trevalder
