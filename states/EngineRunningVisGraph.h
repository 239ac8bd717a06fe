// The running state's base: an in-level state that keeps the navigation
// graph of the level it shows up to date.
//
// Stand-in until the navigation-graph upkeep is built: it keeps no graph.
#ifndef TREVALDER_ENGINE_RUNNING_VIS_GRAPH_H
#define TREVALDER_ENGINE_RUNNING_VIS_GRAPH_H

#include "engine/EngineRunningBase.h"

namespace Trevalder
{

class EngineRunningVisGraph : public EngineRunningBase
{
};

} // namespace Trevalder

#endif
