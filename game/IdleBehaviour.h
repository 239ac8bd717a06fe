// Resting: a character moving forward brakes at one unit a second a second
// (its own motion stops it at 0 rather than reversing it), a turning one
// stops turning at once, and every 3 seconds a crocodile's choice looks for
// a chick to chase (sending the character "start chasing" or "idle").
#ifndef TREVALDER_IDLE_BEHAVIOUR_H
#define TREVALDER_IDLE_BEHAVIOUR_H

#include "game/CrocDecideBehaviour.h"

namespace Trevalder
{

class IdleBehaviour : public Behaviour
{
public:
    static const float BRAKE;

    // Reads the choice's ranges.
    IdleBehaviour();

    void Update() override;

    const CrocDecideBehaviour& GetDecide() const { return m_decide; }

private:
    CrocDecideBehaviour m_decide;
};

} // namespace Trevalder

#endif
