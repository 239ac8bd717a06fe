// The registry of process-wide state.  Its lists are reached through
// functions of their own and never destroyed, so that statics of any file
// may register while the program's statics are being initialised or ended.
#include "foundation/ProcessState.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace Trevalder
{

namespace
{
// One registered reset: a plain one, or one handed its owner.
struct Registration
{
    ProcessState::Reset reset;
    void* pOwner;
    ProcessState::OwnedReset ownedReset;

    bool operator==(const Registration& other) const
    {
        return reset ? reset == other.reset : pOwner == other.pOwner;
    }
    void Run() const
    {
        if (reset)
        {
            reset();
        }
        else
        {
            ownedReset(pOwner);
        }
    }
};

std::vector<Registration>& Resets()
{
    static std::vector<Registration>* s_pResets = new std::vector<Registration>;
    return *s_pResets;
}

std::vector<ProcessState::SetUp>& SetUps()
{
    static std::vector<ProcessState::SetUp>* s_pSetUps = new std::vector<ProcessState::SetUp>;
    return *s_pSetUps;
}

template <class T>
void AddOnce(std::vector<T>& list, const T& entry)
{
    if (std::find(list.begin(), list.end(), entry) == list.end())
    {
        list.push_back(entry);
    }
}

// The C library's random numbers, which effects and characters draw with
// rand(), start again as they start in a program that never seeds them.
void RestartRand()
{
    std::srand(1);
}
const bool s_randRegistered = ProcessState::Register(&RestartRand);
} // namespace

bool ProcessState::Register(Reset reset)
{
    AddOnce(Resets(), Registration{reset, 0, 0});
    return true;
}

bool ProcessState::Register(void* pOwner, OwnedReset reset)
{
    AddOnce(Resets(), Registration{0, pOwner, reset});
    return true;
}

bool ProcessState::RunAtStartUp(SetUp setUp)
{
    AddOnce(SetUps(), setUp);
    setUp();
    return true;
}

void ProcessState::ResetAll()
{
    // By index, and each entry copied out first: a reset or a set-up may
    // make a piece that registers, which grows the list.
    for (std::size_t i = 0; i < Resets().size(); ++i)
    {
        Registration r = Resets()[i];
        r.Run();
    }
    for (std::size_t i = 0; i < SetUps().size(); ++i)
    {
        SetUp setUp = SetUps()[i];
        setUp();
    }
}

} // namespace Trevalder
