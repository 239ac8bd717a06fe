// How each state of the game is made at start-up.  A static initialiser of
// the state's own source file writes
//
//     bool registered = RegisterStartUpState<EngineStatePick>();
//
// which makes one State and registers it with the engine under State::Name.
// The making is a start-up set-up of the process state
// (foundation/ProcessState.h): after a reset has dropped every state the
// engine held, a new State is made and registered again, so that the engine
// holds exactly the states the program started with.
#ifndef TREVALDER_STATE_REGISTRATION_H
#define TREVALDER_STATE_REGISTRATION_H

#include "engine/Engine.h"
#include "foundation/ProcessState.h"

namespace Trevalder
{

template <class State>
void MakeStartUpState()
{
    Engine::Instance()->RegisterEngineState(State::Name, new State);
}

template <class State>
bool RegisterStartUpState()
{
    return ProcessState::RunAtStartUp(&MakeStartUpState<State>);
}

} // namespace Trevalder

#endif
