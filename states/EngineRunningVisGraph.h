// The base of every state that plays a level (running, demo, level
// completed, cut scene).  It keeps the one navigation graph of the level in
// play, shared by all of them, and the class-wide operations that keep that
// graph and the crates in step: rebuilding the graph for a level, updating
// it when a crate is taken or dropped, putting every crate back, and the
// box tests that carrying and the player ask of a crate.
//
// Each construction makes a new live graph (the last one made is shared)
// and sets the longest link of all graphs to 1000.  The graph is held in a
// function-local static, so states built by static initialisers in any
// order find it ready.
//
// The box tests work on collision volumes' boxes, which meet when they
// overlap by more than 0.00005 on every axis; a piece without a collision
// volume (taken or out of play) meets and supports nothing.  The lower
// folders reach this base through seams they own, given at start-up: the
// player asks whether it rests on a piece (Player::SetPieceSupportTest), a
// crate carrier tests a piece's box (PieceMover::SetBoxTests), the piece
// notifier has the graph follow each take and drop
// (SingleNotifier::SetGraphUpkeep), and the rival plans over the graph and
// asks whether a crate supports others (NavigationHost).
#ifndef TREVALDER_ENGINE_RUNNING_VIS_GRAPH_H
#define TREVALDER_ENGINE_RUNNING_VIS_GRAPH_H

#include "ai/NavigationHost.h"
#include "ai/VisibilityGraph.h"
#include "engine/EngineRunningBase.h"

namespace Trevalder
{

class Level;
class Takeable;
class VisibleGameObject;

class EngineRunningVisGraph : public EngineRunningBase
{
public:
    // The clearance radius of every build and update of the shared graph:
    // the one the rival plans with.
    static constexpr float LINE_OF_SIGHT_RADIUS = NavigationHost::LINE_OF_SIGHT_RADIUS;
    // The longest link of every graph.
    static constexpr float MAX_LINK_LENGTH = 1000.0f;

    EngineRunningVisGraph();
    ~EngineRunningVisGraph() override;

    // Rebuilds the graph for the level's current room and its resting
    // crates.
    static void RecalcVisGraph(Level* pLevel);
    // The graph follows a piece just taken; the piece ends taken (state 5).
    static void RecalcVisGraphPieceTaken(Takeable* pPiece);
    // The graph follows a piece just dropped; the piece ends resting
    // (state 0).
    static void RecalcVisGraphPieceDropped(Takeable* pPiece);
    static SharedPtr<VisibilityGraph> GetVisibilityGraph();
    static void ClearVisGraph();
    // Every takeable of every level and room back to its start.
    static void ResetTakeables();
    // Every rival of every level and room: its carrier back to idle, out of
    // play and back, then its room entry.  A crate it carried rests where it
    // was taken from again, in the graph too when the graph is of its room.
    // No level of play has one.
    static void ResetAis();

    // The piece's box meets the level's scene or another piece's box.
    static bool PieceIntersects(Takeable* pPiece, Level* pLevel);
    // The object's box meets the box of the piece's height standing on the
    // piece.
    static bool PieceSupportsObject(Takeable* pPiece, Level* pLevel, VisibleGameObject* pObject);
    // Another piece of the level's room meets the box above the piece.
    static bool PieceSupportsOthers(Takeable* pPiece, Level* pLevel);
    // Always true: a piece may be dropped over a gap.
    static bool AllPieceCornersSupported(Takeable* pPiece, Level* pLevel);

private:
    static SharedPtr<VisibilityGraph>& SharedGraph();
};

} // namespace Trevalder

#endif
