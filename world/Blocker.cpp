/*
 * Ties a blocker's state changes to restarting its motion.
 */
#include "world/Blocker.h"

namespace Trevalder
{

void Blocker::SetState(State s)
{
    if (!GetFunction())
    {
        return;
    }
    RestartMotion(s);
    VisibleGameObject::SetState(s);
}

} // namespace Trevalder
