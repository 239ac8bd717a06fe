// What a stupid does every frame: walk ahead at 5 units a second, and turn
// by its turn direction when blocked for more than five frames or when the
// ground one step ahead lies more than 0.7 below (or is missing); a turn
// that faces another obstacle is followed at once by a half turn.
#ifndef TREVALDER_STUPID_BEHAVIOUR_H
#define TREVALDER_STUPID_BEHAVIOUR_H

#include "world/AvoidBehaviourBase.h"

namespace Trevalder
{

class Stupid;

class StupidBehaviour : public AvoidBehaviourBase
{
public:
    static const float WALK_SPEED;
    // The deepest step down a stupid walks over.
    static const float MAX_DROP;

    void Update() override;
    void ReactToObstacle() override;

    // Blocked for more than five frames (which starts the count again), or
    // a drop ahead.
    bool IsBlocked();
    bool IsDropAhead() const;

private:
    Stupid* GetStupid() const;
};

} // namespace Trevalder

#endif
