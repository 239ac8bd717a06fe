#include "world/NavigationGraphBuilder.h"

#include "foundation/ProcessState.h"

namespace Trevalder
{

namespace
{

// Back to no builder, whatever static initialiser installed one first; the
// builder's own set-up installs it again after the reset.
void Forget()
{
    NavigationGraphBuilder::Install(0);
}

} // namespace

NavigationGraphBuilder::Build NavigationGraphBuilder::s_build = 0;
const bool NavigationGraphBuilder::s_startRegistered = ProcessState::Register(&Forget);

void NavigationGraphBuilder::Install(Build build)
{
    s_build = build;
}

SharedPtr<NavigationGraph> NavigationGraphBuilder::BuildGraph(SharedPtr<SolidComponent> pScene, float radius)
{
    return s_build ? s_build(pScene, radius) : SharedPtr<NavigationGraph>();
}

} // namespace Trevalder
