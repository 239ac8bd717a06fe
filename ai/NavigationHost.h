// What the rival and its planner ask of the level in play: the live
// navigation graph kept for it (built and updated for walkers of
// LINE_OF_SIGHT_RADIUS, and told of every crate taken or dropped), and
// whether another crate rests on a crate.
//
// The base of the in-level states keeps that graph and answers these
// (states/EngineRunningVisGraph.cpp); it installs itself here at start-up.
// Until a host is installed, and again after a reset of the process state,
// there is no live graph (null, as before any in-level state has made one)
// and no crate rests on another.
#ifndef TREVALDER_NAVIGATION_HOST_H
#define TREVALDER_NAVIGATION_HOST_H

#include "ai/VisibilityGraph.h"
#include "foundation/SharedPtr.h"

namespace Trevalder
{

class Level;
class Takeable;

class NavigationHost
{
public:
    // The clearance radius of every build and update of the live graph; the
    // rival's planner updates the graph with it too.
    static constexpr float LINE_OF_SIGHT_RADIUS = 0.5f;

    struct Operations
    {
        // The live graph (one more reference); null while none is made.
        SharedPtr<VisibilityGraph> (*liveGraph)();
        // Another piece of the level's current room rests on the piece.
        bool (*pieceSupportsOthers)(Takeable* pPiece, Level* pLevel);
    };
    // A null operation falls back to no live graph, or to nothing resting
    // on anything.
    static void Install(const Operations& host);

    static SharedPtr<VisibilityGraph> GetLiveGraph();
    static bool PieceSupportsOthers(Takeable* pPiece, Level* pLevel);

private:
    static Operations s_host;
    // Registers the return to no host (foundation/ProcessState.h).
    static const bool s_startRegistered;
};

} // namespace Trevalder

#endif
