// A navigation graph of a room's scene for walkers of one size, as the room
// keeps it: a shared object the room holds and hands on, nothing more.
// What a graph is (its nodes, links and searches) is the path finding's:
// its graphs derive from this base (ai/VisibilityGraph.h), and it builds
// the room's graphs through the builder it installs at start-up
// (world/NavigationGraphBuilder.h).
#ifndef TREVALDER_NAVIGATION_GRAPH_H
#define TREVALDER_NAVIGATION_GRAPH_H

#include "foundation/SharedPtr.h"

namespace Trevalder
{

class NavigationGraph : public Shareable
{
public:
    ~NavigationGraph() override {}
};

} // namespace Trevalder

#endif
