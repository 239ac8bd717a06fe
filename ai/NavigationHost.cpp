#include "ai/NavigationHost.h"

#include "foundation/ProcessState.h"

namespace Trevalder
{

namespace
{

SharedPtr<VisibilityGraph> NoLiveGraph()
{
    return SharedPtr<VisibilityGraph>();
}

bool NothingRests(Takeable*, Level*)
{
    return false;
}

// Back to no host, whatever static initialiser installed one first; the
// host's own set-up installs it again after the reset.
void Forget()
{
    NavigationHost::Install({0, 0});
}

} // namespace

// Constant-initialised, so that a host installed by an earlier static
// initialiser is never overwritten.
NavigationHost::Operations NavigationHost::s_host = {&NoLiveGraph, &NothingRests};
const bool NavigationHost::s_startRegistered = ProcessState::Register(&Forget);

void NavigationHost::Install(const Operations& host)
{
    s_host.liveGraph = host.liveGraph ? host.liveGraph : &NoLiveGraph;
    s_host.pieceSupportsOthers = host.pieceSupportsOthers ? host.pieceSupportsOthers : &NothingRests;
}

SharedPtr<VisibilityGraph> NavigationHost::GetLiveGraph()
{
    return s_host.liveGraph();
}

bool NavigationHost::PieceSupportsOthers(Takeable* pPiece, Level* pLevel)
{
    return s_host.pieceSupportsOthers(pPiece, pLevel);
}

} // namespace Trevalder
