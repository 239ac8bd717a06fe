// Makes the rival's move evaluators by the names of an evaluators file:
// "height", "goal_distance", "ai_distance", "number", "in_use", "support",
// "add_ramp", "ramp_facing", "near_prev" and "block_ramp".  One instance,
// through Singleton<SingleEvaluatorFactory>.
#ifndef TREVALDER_SINGLE_EVALUATOR_FACTORY_H
#define TREVALDER_SINGLE_EVALUATOR_FACTORY_H

#include "ai/Evaluator.h"
#include "foundation/Factory.h"

namespace Trevalder
{

class SingleEvaluatorFactory : public Factory<Evaluator>
{
public:
    SingleEvaluatorFactory();
};

Evaluator* CreateEvalHeight();
Evaluator* CreateEvalGoalDistance();
Evaluator* CreateEvalAiDistance();
Evaluator* CreateEvalNumber();
Evaluator* CreateEvalPieceInUse();
Evaluator* CreateEvalPieceSupport();
Evaluator* CreateEvalAddRamp();
Evaluator* CreateEvalRampFacing();
Evaluator* CreateEvalNearPrevious();
Evaluator* CreateEvalBlockRamp();

} // namespace Trevalder

#endif
