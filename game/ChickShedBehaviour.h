// A chick running to a croc home along a path: the seek behaviour at speed
// 1, over the one navigation graph that chicks share.  Reaching the home
// saves the chick (Chick::Win).
//
// The graph is null until SetVisibilityGraph gives one; without it no path
// can be made, and a chick deciding what to do follows the player instead.
#ifndef TREVALDER_CHICK_SHED_BEHAVIOUR_H
#define TREVALDER_CHICK_SHED_BEHAVIOUR_H

#include "ai/SeekBehaviourBase.h"

namespace Trevalder
{

class ChickShedBehaviour : public SeekBehaviourBase
{
public:
    // The seek speed.
    static const float SPEED;

    static void SetVisibilityGraph(SharedPtr<VisibilityGraph> pGraph);

    void OnActivated() override { SetSpeed(SPEED); }
    SharedPtr<VisibilityGraph> GetVisibilityGraph() override { return s_visgraph; }
    void ReachedTarget() override;

private:
    static SharedPtr<VisibilityGraph> s_visgraph;
    // Registers the start of the class-wide values (foundation/ProcessState.h).
    static const bool s_startRegistered;
};

} // namespace Trevalder

#endif
