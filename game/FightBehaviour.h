// A fighting approach: beyond 4 units of its target the character turns on
// the spot (290 degrees a second, creeping at 1.0) until it faces the
// target within 5 degrees, then runs at it at 4.0; within 4 units it
// creeps at 0.2.  Nothing makes one.
#ifndef TREVALDER_FIGHT_BEHAVIOUR_H
#define TREVALDER_FIGHT_BEHAVIOUR_H

#include "world/Behaviour.h"

namespace Trevalder
{

class FightBehaviour : public Behaviour
{
public:
    // Nothing to read.
    static void Init() {}

    FightBehaviour() : m_timer(0) {}

    void Update() override;

private:
    float m_timer;
};

} // namespace Trevalder

#endif
