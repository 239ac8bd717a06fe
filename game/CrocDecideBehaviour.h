// A crocodile's choice, taken once every update period (2.0 seconds unless
// set): the nearest chick in play (state 0 or captured) closer over the
// ground than the range becomes the character's target and the character
// is sent "start chasing" (chase); with none it is sent "idle" with the run
// home state.  The range is "croc_run_home_chase_dist" while the character
// runs home and "croc_idle_chase_dist" otherwise, both read by Init.
#ifndef TREVALDER_CROC_DECIDE_BEHAVIOUR_H
#define TREVALDER_CROC_DECIDE_BEHAVIOUR_H

#include "world/Behaviour.h"

namespace Trevalder
{

class CrocDecideBehaviour : public Behaviour
{
public:
    static float s_idleChaseDistance;
    static float s_runHomeChaseDistance;
    // Reads the two ranges from the configuration.
    static void Init();

    CrocDecideBehaviour() : m_updatePeriod(2.0f), m_timer(0) {}

    // Counts the frame time; decides once the period has passed.
    void Update() override;
    // Decides now.
    void ForceUpdate();
    void SetUpdatePeriod(float seconds) { m_updatePeriod = seconds; }
    float GetUpdatePeriod() const { return m_updatePeriod; }

private:
    float m_updatePeriod;
    float m_timer;
};

} // namespace Trevalder

#endif
