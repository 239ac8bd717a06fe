// A crocodile going home: it runs along a path to its target (a croc home)
// at "croc_run_home_vel" (read by Init), turning away from walls at 90
// degrees a second, looks for chicks every 3 seconds, and on arrival sends
// itself "idle" with state 0.
#ifndef TREVALDER_RUN_HOME_BEHAVIOUR_H
#define TREVALDER_RUN_HOME_BEHAVIOUR_H

#include "ai/SeekBehaviourBase.h"
#include "game/CrocDecideBehaviour.h"

namespace Trevalder
{

class RunHomeBehaviour : public SeekBehaviourBase
{
public:
    static float s_runHomeVel;
    static void Init();

    RunHomeBehaviour();

    // The speed, then the path to the target.
    void OnActivated() override;
    // The seek, then the choice.
    void Update() override;
    void ReachedTarget() override;

private:
    CrocDecideBehaviour m_decide;
};

} // namespace Trevalder

#endif
