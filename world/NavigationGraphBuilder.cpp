#include "world/NavigationGraphBuilder.h"

#include "foundation/ProcessState.h"

namespace Trevalder
{

NavigationGraphBuilder::Build NavigationGraphBuilder::s_build = 0;
// Back to no builder after a reset, whatever static initialiser installed
// one first; the builder's own set-up installs it again.
const bool NavigationGraphBuilder::s_startRegistered = RegisterEmptyStart(&s_build);

void NavigationGraphBuilder::Install(Build build)
{
    s_build = build;
}

SharedPtr<NavigationGraph> NavigationGraphBuilder::BuildGraph(SharedPtr<SolidComponent> pScene, float radius)
{
    return s_build ? s_build(pScene, radius) : SharedPtr<NavigationGraph>();
}

} // namespace Trevalder
