// A state-transition table: the new state for a pair of a state and a
// message code.  A pair that the table does not hold leaves the state as
// it is, so an empty table changes nothing.
#ifndef TREVALDER_FSM_H
#define TREVALDER_FSM_H

#include "world/State.h"

#include <map>
#include <utility>

namespace Trevalder
{

class Message;

class Fsm
{
public:
    // From now on, a message with the code takes the state `from` to `to`.
    void AddTransition(State from, int code, State to) { m_transitions[std::make_pair(from, code)] = to; }
    // The state the message takes `current` to.
    State GetNewState(State current, const Message& m) const;

private:
    std::map<std::pair<State, int>, State> m_transitions;
};

} // namespace Trevalder

#endif
