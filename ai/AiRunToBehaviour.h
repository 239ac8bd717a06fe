// Run to a point: the target's centre, along a path at 5.0.  Without a
// target it is done at once.  While no path is found the search is tried
// again every frame (a failure each time for the rival) and the character
// gets no movement command; the search itself runs again only once the
// graph, the character's place or the goal changed.  Once there (or done)
// the character brakes every frame; on getting there the rival hears, once,
// that its run succeeded.
#ifndef TREVALDER_AI_RUN_TO_BEHAVIOUR_H
#define TREVALDER_AI_RUN_TO_BEHAVIOUR_H

#include "ai/AiBehaviourBase.h"

namespace Trevalder
{

class AiRunToBehaviour : public AiBehaviourBase
{
public:
    static const float SPEED;

    void Update() override;
    void OnActivated() override;
    void ReachedTarget() override;
    void ContinueActivating() override;
};

} // namespace Trevalder

#endif
