// Walk to the target crate and take it.  The path leads to a point 1.0
// above the crate (searched with the crate out of the way, its state given
// back after); without a path the character heads straight for the crate.
// When the two bounding spheres touch (or the character reaches the crate)
// the carrier takes it, announcing the take through the piece notifier,
// and the character brakes from then on.  A crate taken by someone else or
// gone out of play meanwhile fails the rival's task; any other character
// walks on.  A target that is not a crate is walked up to and not taken.
#ifndef TREVALDER_AI_COLLECT_BEHAVIOUR_H
#define TREVALDER_AI_COLLECT_BEHAVIOUR_H

#include "ai/AiBehaviourBase.h"

namespace Trevalder
{

class AiCollectBehaviour : public AiBehaviourBase
{
public:
    static const float SPEED;

    void Update() override;
    // Nothing without a target.
    void OnActivated() override;
    // Once: done, and the crate taken.
    void ReachedTarget() override;
    void ContinueActivating() override;

private:
    SharedPtr<Target> m_pApproach;
};

} // namespace Trevalder

#endif
