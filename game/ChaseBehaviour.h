// A crocodile chasing a chick: it runs along a path to its target at
// "croc_run_vel" (read by Init), turning away from walls at 90 degrees a
// second, and chooses again every 2 seconds, or at once through
// ForceDecision.  Reaching the chick does nothing here: touching it is the
// crocodile's business.
#ifndef TREVALDER_CHASE_BEHAVIOUR_H
#define TREVALDER_CHASE_BEHAVIOUR_H

#include "ai/SeekBehaviourBase.h"
#include "game/CrocDecideBehaviour.h"

namespace Trevalder
{

class ChaseBehaviour : public SeekBehaviourBase
{
public:
    static float s_runVel;
    static void Init();

    ChaseBehaviour();

    // The speed, then the path to the target.
    void OnActivated() override;
    // The seek, then the choice.
    void Update() override;
    void ReachedTarget() override {}
    void ForceDecision();

private:
    CrocDecideBehaviour m_decide;
};

} // namespace Trevalder

#endif
