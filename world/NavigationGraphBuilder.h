// How a room has the navigation graph of its scene built for walkers of a
// radius.  The path finding installs the builder at start-up
// (ai/VisibilityGraph.cpp): a plain graph whose nodes are the scene's
// visibility points, linked for the radius.  Until a builder is installed,
// and again after a reset of the process state, there is none and a room
// makes no graph.
#ifndef TREVALDER_NAVIGATION_GRAPH_BUILDER_H
#define TREVALDER_NAVIGATION_GRAPH_BUILDER_H

#include "foundation/SharedPtr.h"
#include "scene/SolidComponent.h"
#include "world/NavigationGraph.h"

namespace Trevalder
{

class NavigationGraphBuilder
{
public:
    // A new graph of the scene for walkers of the radius; the scene is null
    // for a room whose scene did not load.
    typedef SharedPtr<NavigationGraph> (*Build)(SharedPtr<SolidComponent> pScene, float radius);
    // Null leaves no builder.
    static void Install(Build build);

    // The installed builder's new graph; null without a builder.
    static SharedPtr<NavigationGraph> BuildGraph(SharedPtr<SolidComponent> pScene, float radius);

private:
    static Build s_build;
    // Registers the return to no builder (foundation/ProcessState.h).
    static const bool s_startRegistered;
};

} // namespace Trevalder

#endif
