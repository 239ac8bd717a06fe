// One concern of the rival's move finder, as a score of a candidate crate
// move: most scores lie between -1 and 1, and the finder adds each score
// times the evaluator's weight (1.0 until the evaluators file sets it).
// Score returns 0 when its score counts; every evaluator here always counts.
//
// Evaluators are made by name (SingleEvaluatorFactory) while a finder reads
// its evaluators file, and live as long as the finder.  Reset is called once
// before each ranking of a list of moves.
#ifndef TREVALDER_EVALUATOR_H
#define TREVALDER_EVALUATOR_H

#include "foundation/SharedPtr.h"
#include "foundation/VertexBase.h"

namespace Trevalder
{

class Ai;
class File;
class Finder;
class RankedMove;
class VisibilityGraphWithObjects;

class Evaluator : public Shareable
{
public:
    Evaluator() : m_weight(1.0f) {}
    ~Evaluator() override {}

    // Writes the move's score; 0 when it counts.
    virtual int Score(const RankedMove& move, Ai* pAi, VisibilityGraphWithObjects* pGraph, float* pScore) = 0;
    // Reads nothing: no evaluator has a record of its own.
    virtual bool Load(File*) { return true; }
    virtual void Reset(Finder*) {}

    float GetWeight() const { return m_weight; }
    void SetWeight(float weight) { m_weight = weight; }

    // The centre of the rival's current goal's bounding sphere.
    static VertexBase GetGoalPos(Ai* pAi);

private:
    float m_weight;
};

} // namespace Trevalder

#endif
