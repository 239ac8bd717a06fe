/*
 * Looks up the transition for the current state and message code; a missing entry keeps the
 * current state.
 */
#include "world/Fsm.h"

#include "world/Message.h"

namespace Trevalder
{

State Fsm::GetNewState(State current, const Message& m) const
{
    std::map<std::pair<State, int>, State>::const_iterator it = m_transitions.find(std::make_pair(current, m.GetCode()));
    return it == m_transitions.end() ? current : it->second;
}

} // namespace Trevalder
