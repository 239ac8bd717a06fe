// The one owner of the game's process-wide state.
//
// Every singleton, and every class-wide, file-level or function-level static
// that holds game state or a configuration value read once, registers here
// how to return to the state the program started in: a reset that puts the
// piece back (Register, RegisterStartValue), or, for what the program's
// static initialisers set up (the engine states, the hooks one folder
// installs in another), the set-up itself (RunAtStartUp).
//
// The game never calls ResetAll: its state lives until the process ends,
// exactly as if nothing had registered.  The tests call it after each test,
// so that every test finds the process as it started, whatever ran before.
#ifndef TREVALDER_PROCESS_STATE_H
#define TREVALDER_PROCESS_STATE_H

namespace Trevalder
{

class ProcessState
{
public:
    typedef void (*Reset)();
    // Returns the piece at pOwner to its start; it is handed its owner.
    typedef void (*OwnedReset)(void* pOwner);
    typedef void (*SetUp)();

    // Registers how to return a piece of state to its start.  A reset that
    // is registered again, or a piece at an owner registered before (a
    // singleton made anew after a reset), keeps its first registration.
    // Each returns true, so that a file-level static can register as it is
    // initialised.
    static bool Register(Reset reset);
    static bool Register(void* pOwner, OwnedReset reset);

    // Runs the set-up now, from a static initialiser, and again after every
    // reset, once every piece is back at its start.  A set-up registered
    // again keeps its first registration.
    static bool RunAtStartUp(SetUp setUp);

    // Returns every registered piece to its start, in the order they
    // registered (a piece registered during the reset is reset too), then
    // runs every set-up in the order they registered.
    static void ResetAll();
};

// Registers a static that returns to the value given, whatever it holds
// when it registers.
template <class T>
bool RegisterResetValue(T* pValue, T value)
{
    struct Start
    {
        T* pValue;
        T value;
        static void Restore(void* pOwner)
        {
            Start* pStart = static_cast<Start*>(pOwner);
            *pStart->pValue = pStart->value;
        }
    };
    // Kept for the rest of the run, as the registry is.
    return ProcessState::Register(new Start{pValue, value}, &Start::Restore);
}

// Registers a static that returns to the value it holds now.  Called from
// the static's own file, right after its definition, so that the value it
// keeps is the one the static starts with; only for a static that no other
// file's initialiser writes (the order of the files' initialisers is not
// fixed).  A hook that other files install at start-up registers with
// RegisterEmptyStart.
template <class T>
bool RegisterStartValue(T* pValue)
{
    return RegisterResetValue(pValue, *pValue);
}

// Registers a static whose start is empty (a null pointer or function, 0),
// whatever other files' initialisers install in it before this runs: for
// the hooks a higher folder installs at start-up with RunAtStartUp, which a
// reset empties and the set-up installs again.
template <class T>
bool RegisterEmptyStart(T* pValue)
{
    return RegisterResetValue(pValue, T());
}

} // namespace Trevalder

#endif
