// A platform whose states only drive its motion: state 6 (moving) starts the
// motion over, state 0 puts it back at its start pose and leaves it there
// (it never sets itself moving, whatever its record says).  Without a
// motion function its state does not change.
#ifndef TREVALDER_BLOCKER_H
#define TREVALDER_BLOCKER_H

#include "world/Platform.h"

namespace Trevalder
{

class Blocker : public Platform
{
public:
    Blocker() {}

    void SetState(State s) override;
};

} // namespace Trevalder

#endif
