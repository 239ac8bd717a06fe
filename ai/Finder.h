// The rival's planner for one height difference between two goals: asked
// for a move, it lists candidate crate moves, scores each with its weighted
// evaluators and returns the best, the crate to take and where and how to
// put it.
//
// Candidates come in two kinds.  Pattern moves come from the moves file, a
// catalogue of patterns each saying that beside a crate of one type (the
// anchor), at a place relative to it, a crate of a given type belongs; the
// target takes the anchor's position and the catalogue's rotations.  Seed
// moves start a building from nothing: the first free spots on the ground
// along twelve rays out from the goal, for crates of the seed types.  Every
// geometric test runs on the occupancy grid of the graph given, with crates
// seen through the boxes of their collision volumes; reachability is an A*
// search over the running state's graph.
//
// The finder's record in the findbuild file: the moves file's name, the
// evaluators file's name, the number of seed types and the seed types.  The
// last crate a search chose is never offered again.
#ifndef TREVALDER_FINDER_H
#define TREVALDER_FINDER_H

#include "ai/Evaluator.h"
#include "ai/Move.h"
#include "foundation/Orientation.h"
#include "foundation/SharedPtr.h"
#include "scene/BoundingBox.h"

#include <string>
#include <vector>

namespace Trevalder
{

class Ai;
class File;
class TakeableCrate;
class VisibilityGraphWithObjects;

class Finder
{
public:
    // A catalogue entry: the pattern (its first item is the anchor) and the
    // crate to add, whose position is relative to the anchor and whose
    // rotations are absolute.
    struct PossibleMove
    {
        struct PossMoveItem
        {
            Orientation orientation;
            std::string type;
        };
        std::vector<PossMoveItem> items;
        Move move;
    };

    typedef std::vector<SharedPtr<TakeableCrate> > CrateList;
    typedef std::vector<RankedMove> MoveList;

    // By type, then by orientation (exact order).
    static bool SameSorter(const RankedMove& a, const RankedMove& b);
    // Higher score first.
    static bool RankSorter(const RankedMove& a, const RankedMove& b);

    Finder();
    ~Finder();

    void SetAi(Ai* pAi) { m_pAi = pAi; }
    Ai* GetAi() const { return m_pAi; }
    void SetHeight(int height) { m_height = height; }
    int GetHeight() const { return m_height; }

    // The record, with the moves and evaluators files it names; false after
    // the first report.
    bool Load(File* pFile);
    bool LoadMoves(File* pFile);
    bool LoadEvaluators(File* pFile);
    bool LoadSeeds(File* pFile);

    // The best move over the graph: the target and the crate to move.
    // False, changing nothing, when there is no candidate.
    bool GetMove(Orientation* pTarget, TakeableCrate** ppCrate, VisibilityGraphWithObjects* pGraph);
    // The seed spots for one crate, along the twelve rays from the goal.
    MoveList GetPossibleSeedPositions(TakeableCrate* pCrate, VisibilityGraphWithObjects* pGraph);
    // Whether the rival can walk to the move's crate, and the crate be
    // carried to the target, over the running state's graph.  The crate's
    // state is kept.
    bool IsReachable(const RankedMove& move);

    // "finder_goal_radius", read on the first call.
    static float GetGoalRadius();
    // Moves a box as a crate moves from one place and heading to another.
    static void BoundingBoxTransform(BoundingBox* pBox, const VertexBase& from, const VertexBase& to, float angleFrom,
                                     float angleTo);
    // The box of the crate's collision volume, read as if it rested.
    static BoundingBox GetCrateBox(TakeableCrate* pCrate);

    // The building blocks of a search.
    // Resting crates whose spheres meet the goal sphere.
    CrateList GetPiecesToConsider();
    // Resting crates of the type, but the last chosen one and those with
    // something on top.
    CrateList GetAvailablePiecesOfType(const std::string& type, VisibilityGraphWithObjects* pGraph);
    bool IsPieceTypeAt(const std::string& type, const Orientation& o, VisibilityGraphWithObjects* pGraph);
    MoveList GetPossibleNeighboursForPiece(TakeableCrate* pAnchor, VisibilityGraphWithObjects* pGraph);
    // Something rests on the crate.
    bool PieceSupportsOthers(VisibilityGraphWithObjects* pGraph, TakeableCrate* pCrate);
    // The crate at o would rest on something.
    bool PieceWouldBeSupported(VisibilityGraphWithObjects* pGraph, TakeableCrate* pCrate, const Orientation& o);
    // The crate at o would meet something.
    bool PieceWouldIntersectCubeMap(VisibilityGraphWithObjects* pGraph, TakeableCrate* pCrate, const Orientation& o);
    // Pattern candidates of every anchor, one per type and target.
    MoveList GetAllPossibleMoves(VisibilityGraphWithObjects* pGraph);
    MoveList GetAllPossibleSeedMoves(VisibilityGraphWithObjects* pGraph);
    // Appends the first free spots (at least four, at most seven, fewer only
    // where the ray leaves the grid) from the start outwards along the
    // direction, each in four headings and lowered onto what lies below.
    bool GetSeedPosOneDirection(TakeableCrate* pCrate, const Orientation& direction, MoveList* pList,
                                const VertexBase& start, VisibilityGraphWithObjects* pGraph);
    float Evaluate(const RankedMove& move, VisibilityGraphWithObjects* pGraph);
    // Scores every move and sorts the list, highest first.
    void SortList(MoveList* pList, VisibilityGraphWithObjects* pGraph);
    // Whether one of the moves would open a path from (0, 1, 0) to the goal;
    // nothing calls it.
    bool LookAhead(MoveList* pList, VisibilityGraphWithObjects* pGraph);
    std::string GetTypeForPiece(TakeableCrate* pCrate);
    Orientation GetOrientationForPiece(TakeableCrate* pCrate);

    const std::vector<PossibleMove>& GetPossibleMoves() const { return m_possibleMoves; }
    const std::vector<SharedPtr<Evaluator> >& GetEvaluators() const { return m_evaluators; }
    const std::vector<std::string>& GetSeedTypes() const { return m_seedTypes; }
    TakeableCrate* GetLastChosenCrate() const { return m_pLastChosen; }

private:
    Finder(const Finder&);
    Finder& operator=(const Finder&);

    // Opens the versioned file of the name and reads it with the loader;
    // the record reports a file that cannot be opened.
    bool LoadNamed(File* pRecord, const std::string& name, const char* cannotOpen, bool (Finder::*load)(File*));

    // Whether the crate's box, moved to o and then by the offsets, meets an
    // occupied cell.
    bool BoxAtIntersects(VisibilityGraphWithObjects* pGraph, TakeableCrate* pCrate, const Orientation& o,
                         float dy) const;
    VertexBase GetGoalCentre() const;

    std::vector<PossibleMove> m_possibleMoves;
    Ai* m_pAi;
    std::vector<SharedPtr<Evaluator> > m_evaluators;
    TakeableCrate* m_pLastChosen;
    std::vector<std::string> m_seedTypes;
    int m_height;
};

} // namespace Trevalder

#endif
