/*
 * Loading reads three parts in a fixed order: the pattern catalogue, then the weighted evaluators,
 * then the seed types, stopping at the first error. A search in GetMove merges pattern candidates,
 * gathered around resting crates near the goal, with seed candidates cast along rays from the
 * goal. It then resets every evaluator, scores each candidate as a weighted sum and takes the top
 * one. Geometric checks move a crate's collision box to the target with BoundingBoxTransform and
 * test it against the given graph's cube map. The chosen crate is remembered so that later
 * searches leave it out.
 */
#include "ai/Finder.h"

#include "ai/AStarPathFinder.h"
#include "ai/Ai.h"
#include "ai/NavigationHost.h"
#include "ai/SingleEvaluatorFactory.h"
#include "ai/VisibilityGraphWithObjects.h"
#include "engine/EngineConfig.h"
#include "foundation/File.h"
#include "foundation/ReadOnce.h"
#include "game/TakeableCrate.h"
#include "scene/BoundingSphere.h"
#include "world/HeightServer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace Trevalder
{

namespace
{

// Both ends of every path search in IsReachable are lifted by this much above the points they come
// from.
const float RAISE = 1.0f;

VertexBase Raised(const VertexBase& v)
{
    return VertexBase(v.x, v.y + RAISE, v.z);
}

VertexBase PositionOf(const Orientation& o)
{
    return VertexBase(o.x, o.y, o.z);
}

// Builds a per-step offset for a seed ray; only x and z are set, so GetSeedPosOneDirection moves
// one unit along an axis per step.
Orientation Direction(float x, float z)
{
    Orientation d;
    d.x = x;
    d.z = z;
    return d;
}

// Whether a path leads from a to b over the graph, searched as the rival's
// planner searches: a new finder, the default line-of-sight width.
bool PathFound(SharedPtr<VisibilityGraph> pGraph, const VertexBase& a, const VertexBase& b)
{
    // A missing graph counts as no path rather than an error.
    if (!pGraph)
    {
        return false;
    }
    SharedPtr<AStarPathFinder> pFinder(new AStarPathFinder(pGraph));
    // The search reports success with 0, so any other result means the points are not connected.
    return pFinder->FindPath(a, b) == 0;
}

// How many steps along the direction take the start past the grid's stored
// cells, with room for a crate of the box's size beyond them: a ray ends
// there, since every spot further on is as free as the last.
long long StepsToLeaveGrid(const CubeMap& grid, const VertexBase& start, const Orientation& d, const BoundingBox& box)
{
    // An empty grid has no extent, so its box shrinks to the start's own cell and the ray still
    // ends a margin beyond it.
    CubeMap::Coord low, high;
    if (!grid.GetExtent(&low, &high))
    {
        low = high = CubeMap::Coord(static_cast<int>(start.x), 0, static_cast<int>(start.z));
    }
    // Example: a 2 x 2 crate gives a margin of 4, so from x = 3 on a grid spanning cells 0..9, a
    // +x ray ends at 10 + 4 = 14 after 11 steps, and a -x ray ends at -4 after 7 steps.
    const double margin = std::max(box.GetXSize(), box.GetZSize()) + 2.0;
    double steps = -1;
    const double axes[2][4] = {{d.x, start.x, static_cast<double>(low.x), static_cast<double>(high.x) + 1},
                               {d.z, start.z, static_cast<double>(low.z), static_cast<double>(high.z) + 1}};
    for (const double* axis : axes)
    {
        double step = axis[0], from = axis[1];
        // A zero step never leaves along this axis; a NaN step also fails the test and is skipped.
        if (!(std::fabs(step) > 0))
        {
            continue;
        }
        double edge = step > 0 ? axis[3] + margin : axis[2] - margin;
        double needed = std::max(0.0, std::ceil((edge - from) / step));
        // Caps a huge or NaN count at 1e6, since a NaN fails the comparison too.
        if (!(needed < 1e6))
        {
            needed = 1e6;
        }
        // The ray ends at whichever axis it leaves first.
        steps = steps < 0 ? needed : std::min(steps, needed);
    }
    // A direction with no nonzero axis gives 0, so only the start itself is tried.
    return steps < 0 ? 0 : static_cast<long long>(steps);
}

} // namespace

// Gives GetAllPossibleMoves a strict order that puts equal moves next to each other, which
// std::unique needs to remove them; the crate plays no part in the order.
bool Finder::SameSorter(const RankedMove& a, const RankedMove& b)
{
    if (a.GetType() != b.GetType())
    {
        return a.GetType() < b.GetType();
    }
    return a.GetOrientation() < b.GetOrientation();
}

bool Finder::RankSorter(const RankedMove& a, const RankedMove& b)
{
    // std::sort is not stable, so moves with equal scores come out in no fixed order.
    return a.GetScore() > b.GetScore();
}

Finder::Finder() : m_pAi(0), m_pLastChosen(0), m_height(0)
{
}

Finder::~Finder()
{
}

bool Finder::Load(File* pFile)
{
    // Each named file is read and closed before the record is read on: the
    // archive's items share one read position.
    std::string name;
    if (!pFile->ExpectDataLine(&name, "Expected moves file name.") ||
        !LoadNamed(pFile, name, "Couldn't open moves file.", &Finder::LoadMoves))
    {
        return false;
    }
    if (!pFile->ExpectDataLine(&name, "Expected evaluators file name.") ||
        !LoadNamed(pFile, name, "Couldn't open evaluators file.", &Finder::LoadEvaluators))
    {
        return false;
    }
    return LoadSeeds(pFile);
}

// The named file is a local object, while errors about opening it are reported on the record, at
// the line that gave the name.
bool Finder::LoadNamed(File* pRecord, const std::string& name, const char* cannotOpen, bool (Finder::*load)(File*))
{
    File file(true, true);
    if (!file.OpenRead(name))
    {
        pRecord->ReportError(cannotOpen);
        return false;
    }
    return (this->*load)(&file);
}

bool Finder::LoadMoves(File* pFile)
{
    // Format: a count of moves, then for each one an item count, each item's type line and
    // orientation, and finally the move itself.
    int numMoves = 0;
    if (!pFile->ExpectInteger(&numMoves, "Expected number of possible moves."))
    {
        return false;
    }
    for (int i = 0; i < numMoves; ++i)
    {
        PossibleMove possible;
        int numItems = 0;
        if (!pFile->ExpectInteger(&numItems, "Expected number of piece types."))
        {
            return false;
        }
        // The first item is the anchor: a pattern without one matches nothing.
        if (numItems < 1)
        {
            // A zero or negative item count is rejected with the same message as a missing one.
            pFile->ReportError("Expected number of piece types.");
            return false;
        }
        for (int j = 0; j < numItems; ++j)
        {
            PossibleMove::PossMoveItem item;
            if (!pFile->ExpectDataLine(&item.type, "Expected piece type."))
            {
                return false;
            }
            if (!item.orientation.Load(pFile))
            {
                pFile->ReportError("Expected piece type orientation.");
                return false;
            }
            possible.items.push_back(item);
        }
        // If loading fails partway, the moves already read stay in m_possibleMoves.
        if (!possible.move.Load(pFile))
        {
            return false;
        }
        m_possibleMoves.push_back(possible);
    }
    return true;
}

bool Finder::LoadEvaluators(File* pFile)
{
    int numEvaluators = 0;
    if (!pFile->ExpectInteger(&numEvaluators, "Expected number of evaluators."))
    {
        return false;
    }
    for (int i = 0; i < numEvaluators; ++i)
    {
        std::string name;
        if (!pFile->ExpectDataLine(&name, "Expected evaluator name."))
        {
            return false;
        }
        // A name the factory does not know ends loading with an error, as does a missing weight or
        // bad evaluator data.
        SharedPtr<Evaluator> pEvaluator = Singleton<SingleEvaluatorFactory>::Instance()->Create(name);
        if (!pEvaluator)
        {
            pFile->ReportError("Failed to create evaluator " + name);
            return false;
        }
        float weight = 0;
        if (!pFile->ExpectFloat(&weight, "Expected evaluator weighting."))
        {
            return false;
        }
        // The weight is set before the evaluator reads its own data, which follows the weight in
        // the file.
        pEvaluator->SetWeight(weight);
        if (!pEvaluator->Load(pFile))
        {
            pFile->ReportError("Failed to load evaluator " + name);
            return false;
        }
        m_evaluators.push_back(pEvaluator);
    }
    return true;
}

bool Finder::LoadSeeds(File* pFile)
{
    int numSeeds = 0;
    if (!pFile->ExpectInteger(&numSeeds, "Exoected number of seed types."))
    {
        return false;
    }
    for (int i = 0; i < numSeeds; ++i)
    {
        std::string type;
        if (!pFile->ExpectDataLine(&type, "Expected seed type."))
        {
            return false;
        }
        m_seedTypes.push_back(type);
    }
    return true;
}

namespace
{
float ReadGoalRadius()
{
    // A value that does not parse as a number gives a radius of 0.
    return static_cast<float>(std::atof(ConfigValue("finder_goal_radius").c_str()));
}
// Read once in a run.
ReadOnce<float> s_goalRadius(&ReadGoalRadius);
} // namespace

float Finder::GetGoalRadius()
{
    return s_goalRadius.Get();
}

void Finder::BoundingBoxTransform(BoundingBox* pBox, const VertexBase& from, const VertexBase& to, float angleFrom,
                                  float angleTo)
{
    // Moving to the origin first makes the turn happen about the crate's own position. Example:
    // from (5,0,5) at 0 degrees to (8,1,5) at 90 degrees, the box is turned by 90 about (5,0,5)
    // and ends up around (8,1,5).
    pBox->Translate(-from.x, -from.y, -from.z);
    pBox->RotateY(angleTo - angleFrom);
    pBox->Translate(to.x, to.y, to.z);
}

BoundingBox Finder::GetCrateBox(TakeableCrate* pCrate)
{
    // A crate has a collision volume only while it rests (or is otherwise in
    // play): read it as if it rested.
    State kept = pCrate->GetState();
    pCrate->SetState(UNKNOWN);
    const HeightServer* pVolume = pCrate->GetCollisionVol();
    // A crate without a volume gives a default box.
    BoundingBox box = pVolume ? pVolume->GetBoundingBox() : BoundingBox();
    pCrate->SetState(kept);
    return box;
}

VertexBase Finder::GetGoalCentre() const
{
    return m_pAi ? m_pAi->GetGoalCentre() : VertexBase();
}

bool Finder::PieceSupportsOthers(VisibilityGraphWithObjects* pGraph, TakeableCrate* pCrate)
{
    BoundingBox box = GetCrateBox(pCrate);
    // A one-unit slab resting on the box's top: for a box from y 0 to 2 it spans 2 to 3, and any
    // occupied cell there counts as a crate on top.
    box.ymin = box.ymax;
    box.ymax = box.ymax + 1.0f;
    return pGraph->GetCubeMap().Intersects(box);
}

bool Finder::BoxAtIntersects(VisibilityGraphWithObjects* pGraph, TakeableCrate* pCrate, const Orientation& o,
                             float dy) const
{
    BoundingBox box = GetCrateBox(pCrate);
    const Orientation& from = *pCrate->GetOrientation();
    // The crate's box is carried from where the crate now stands and faces to o, raised or lowered
    // by dy.
    BoundingBoxTransform(&box, PositionOf(from), VertexBase(o.x, o.y + dy, o.z), from.yRot, o.yRot);
    return pGraph->GetCubeMap().Intersects(box);
}

bool Finder::PieceWouldIntersectCubeMap(VisibilityGraphWithObjects* pGraph, TakeableCrate* pCrate,
                                        const Orientation& o)
{
    return BoxAtIntersects(pGraph, pCrate, o, 0.0f);
}

bool Finder::PieceWouldBeSupported(VisibilityGraphWithObjects* pGraph, TakeableCrate* pCrate, const Orientation& o)
{
    // Sinking the box one unit makes it meet whatever lies right below the target; this means
    // support only when the box at the target itself meets nothing.
    return BoxAtIntersects(pGraph, pCrate, o, -1.0f);
}

Finder::CrateList Finder::GetPiecesToConsider()
{
    CrateList crates;
    if (!m_pAi)
    {
        return crates;
    }
    // Anchors are resting crates whose spheres meet a sphere of the goal radius around the goal; a
    // crate without a sphere is skipped.
    BoundingSphere goalSphere(GetGoalCentre(), GetGoalRadius());
    for (TakeableCrate* pCrate : m_pAi->GetRoomCrates())
    {
        if (pCrate->GetState() == UNKNOWN && pCrate->GetBoundingSphere() &&
            pCrate->GetBoundingSphere()->Intersects(goalSphere))
        {
            crates.push_back(pCrate);
        }
    }
    return crates;
}

Finder::CrateList Finder::GetAvailablePiecesOfType(const std::string& type, VisibilityGraphWithObjects* pGraph)
{
    CrateList crates;
    if (!m_pAi)
    {
        return crates;
    }
    for (TakeableCrate* pCrate : m_pAi->GetRoomCrates())
    {
        // Leaving out the last chosen crate and any crate with something on top stops a search
        // from offering the same crate again or pulling one out from under a stack.
        if (pCrate->GetType() == type && pCrate->GetState() == UNKNOWN && pCrate != m_pLastChosen &&
            !PieceSupportsOthers(pGraph, pCrate))
        {
            crates.push_back(pCrate);
        }
    }
    return crates;
}

// The match needs an exact orientation, rotations included; the graph is not used.
bool Finder::IsPieceTypeAt(const std::string& type, const Orientation& o, VisibilityGraphWithObjects*)
{
    if (!m_pAi)
    {
        return false;
    }
    for (TakeableCrate* pCrate : m_pAi->GetRoomCrates())
    {
        if (pCrate->GetType() == type && pCrate->GetState() == UNKNOWN && *pCrate->GetOrientation() == o)
        {
            return true;
        }
    }
    return false;
}

Finder::MoveList Finder::GetPossibleNeighboursForPiece(TakeableCrate* pAnchor, VisibilityGraphWithObjects* pGraph)
{
    MoveList moves;
    const std::string anchorType = pAnchor->GetType();
    const Orientation anchor = *pAnchor->GetOrientation();
    for (const PossibleMove& possible : m_possibleMoves)
    {
        // A pattern matches on its first item's type alone; the anchor's heading and the later
        // items are not checked.
        if (possible.items.empty() || possible.items.front().type != anchorType)
        {
            continue;
        }
        // The anchor's place, the catalogue's rotations.
        Orientation target = possible.move.GetOrientation();
        // Only the position is offset, without turning it by the anchor's heading. Example: a
        // catalogue move at (1,0,0) facing 90 degrees, with the anchor at (4,2,6) facing 180
        // degrees, gives a target of (5,2,6) facing 90 degrees.
        target.x += anchor.x;
        target.y += anchor.y;
        target.z += anchor.z;
        CrateList available = GetAvailablePiecesOfType(possible.move.GetType(), pGraph);
        if (available.empty())
        {
            continue;
        }
        // The first crate of the type stands for all of them.
        TakeableCrate* pSample = available.front().GetPtr();
        // The target must be free and have something directly under it.
        if (PieceWouldIntersectCubeMap(pGraph, pSample, target) || !PieceWouldBeSupported(pGraph, pSample, target))
        {
            continue;
        }
        for (const SharedPtr<TakeableCrate>& pCrate : available)
        {
            // The anchor cannot fill its own pattern.
            if (pCrate.GetPtr() != pAnchor && !PieceSupportsOthers(pGraph, pCrate.GetPtr()))
            {
                moves.push_back(RankedMove(Move(possible.move.GetType(), target), pCrate.GetPtr()));
            }
        }
    }
    return moves;
}

Finder::MoveList Finder::GetAllPossibleMoves(VisibilityGraphWithObjects* pGraph)
{
    MoveList moves;
    for (const SharedPtr<TakeableCrate>& pAnchor : GetPiecesToConsider())
    {
        MoveList neighbours = GetPossibleNeighboursForPiece(pAnchor.GetPtr(), pGraph);
        moves.insert(moves.end(), neighbours.begin(), neighbours.end());
    }
    // Several anchors can propose the same target, so the moves are grouped by type and
    // orientation and adjacent duplicates are dropped.
    std::sort(moves.begin(), moves.end(), &Finder::SameSorter);
    moves.erase(std::unique(moves.begin(), moves.end()), moves.end());
    return moves;
}

Finder::MoveList Finder::GetAllPossibleSeedMoves(VisibilityGraphWithObjects* pGraph)
{
    MoveList moves;
    // Seed moves are not deduplicated: every available crate of every seed type gets its own set
    // of spots.
    for (const std::string& type : m_seedTypes)
    {
        for (const SharedPtr<TakeableCrate>& pCrate : GetAvailablePiecesOfType(type, pGraph))
        {
            MoveList seeds = GetPossibleSeedPositions(pCrate.GetPtr(), pGraph);
            moves.insert(moves.end(), seeds.begin(), seeds.end());
        }
    }
    return moves;
}

Finder::MoveList Finder::GetPossibleSeedPositions(TakeableCrate* pCrate, VisibilityGraphWithObjects* pGraph)
{
    struct Ray
    {
        float dx, dz;
        Orientation direction;
    };
    const Orientation minusX = Direction(-1, 0), plusX = Direction(1, 0), plusZ = Direction(0, 1),
                      minusZ = Direction(0, -1);
    // The four axis rays from the goal, then two rays out along the axes
    // from each diagonal corner.
    const Ray rays[] = {{0, 0, minusX},  {0, 0, plusX},  {0, 0, plusZ},  {0, 0, minusZ},
                        {2, 2, plusX},   {2, 2, plusZ},  {-2, 2, minusX}, {-2, 2, plusZ},
                        {-2, -2, minusX}, {-2, -2, minusZ}, {2, -2, plusX}, {2, -2, minusZ}};
    const VertexBase c = GetGoalCentre();
    MoveList moves;
    for (const Ray& ray : rays)
    {
        // Every ray starts at the goal centre's height; corner rays start 2 units off in both x
        // and z.
        GetSeedPosOneDirection(pCrate, ray.direction, &moves, VertexBase(c.x + ray.dx, c.y, c.z + ray.dz), pGraph);
    }
    return moves;
}

bool Finder::GetSeedPosOneDirection(TakeableCrate* pCrate, const Orientation& direction, MoveList* pList,
                                    const VertexBase& start, VisibilityGraphWithObjects* pGraph)
{
    const CubeMap& grid = pGraph->GetCubeMap();
    const float floor = static_cast<float>(grid.GetFloor());
    Orientation p;
    p.x = start.x;
    // Three below the goal's centre, but never inside the floor, where no
    // spot is ever free.
    p.y = std::max(start.y - 3.0f, floor);
    p.z = start.z;
    const std::string type = pCrate->GetType();
    const long long lastStep = StepsToLeaveGrid(grid, start, direction, GetCrateBox(pCrate));
    // The check happens before each step, and one step can add up to four spots, so a ray gives at
    // most 7. Example: 2 spots at step 0 and 3 at step 1 make 5, and the ray stops there.
    int found = 0;
    for (long long step = 0; found <= 3 && step <= lastStep; ++step)
    {
        for (int j = 0; j < 4; ++j)
        {
            Orientation o = p;
            // Each heading starts again from the ray's current point, so lowering for one heading
            // does not affect the next.
            o.SetYRot(j * 90.0f);
            // Down onto whatever lies below, the floor at the lowest.
            while (!PieceWouldBeSupported(pGraph, pCrate, o) && o.y - 1.0f >= floor)
            {
                o.y -= 1.0f;
            }
            // A spot that still meets something after lowering, for example one inside a building,
            // is skipped, and the ray carries on outwards.
            if (!PieceWouldIntersectCubeMap(pGraph, pCrate, o))
            {
                pList->push_back(RankedMove(Move(type, o), pCrate));
                ++found;
            }
        }
        p += direction;
    }
    // Always true; the outcome is shown only by what was appended.
    return true;
}

float Finder::Evaluate(const RankedMove& move, VisibilityGraphWithObjects* pGraph)
{
    float total = 0;
    for (const SharedPtr<Evaluator>& pEvaluator : m_evaluators)
    {
        float score = 0;
        // An evaluator whose Score returns nonzero adds nothing. Example: weights 2 and 0.5 with
        // scores -1 and 0.4 give -2 + 0.2 = -1.8.
        if (pEvaluator->Score(move, m_pAi, pGraph, &score) == 0)
        {
            total += score * pEvaluator->GetWeight();
        }
    }
    return total;
}

void Finder::SortList(MoveList* pList, VisibilityGraphWithObjects* pGraph)
{
    for (const SharedPtr<Evaluator>& pEvaluator : m_evaluators)
    {
        // Resetting comes before any scoring, so state built in Reset, such as the ramp zones,
        // reflects the grid as it is now.
        pEvaluator->Reset(this);
    }
    for (RankedMove& move : *pList)
    {
        move.SetScore(Evaluate(move, pGraph));
    }
    std::sort(pList->begin(), pList->end(), &Finder::RankSorter);
}

bool Finder::GetMove(Orientation* pTarget, TakeableCrate** ppCrate, VisibilityGraphWithObjects* pGraph)
{
    MoveList moves = GetAllPossibleMoves(pGraph);
    MoveList seeds = GetAllPossibleSeedMoves(pGraph);
    moves.insert(moves.end(), seeds.begin(), seeds.end());
    if (moves.empty())
    {
        // Leaves the outputs and the last chosen crate unchanged.
        return false;
    }
    SortList(&moves, pGraph);
    *pTarget = moves.front().GetOrientation();
    *ppCrate = moves.front().GetCrate();
    // The next search leaves this crate out of GetAvailablePiecesOfType.
    m_pLastChosen = moves.front().GetCrate();
    return true;
}

bool Finder::IsReachable(const RankedMove& move)
{
    TakeableCrate* pCrate = move.GetCrate();
    if (!pCrate || !m_pAi)
    {
        return false;
    }
    // Out of play, the crate blocks none of its own paths.
    State kept = pCrate->GetState();
    pCrate->SetState(OUT_OF_PLAY);
    // A missing live graph makes both searches fail, so the move is unreachable.
    SharedPtr<VisibilityGraph> pGraph = NavigationHost::GetLiveGraph();
    VertexBase crate = Raised(PositionOf(*pCrate->GetOrientation()));
    // Two legs: from the rival to the crate, then from the crate to the target; the second search
    // runs only if the first succeeds.
    bool reachable = PathFound(pGraph, Raised(m_pAi->GetPosition()), crate) &&
                     PathFound(pGraph, crate, Raised(PositionOf(move.GetOrientation())));
    // The state is put back whatever the outcome.
    pCrate->SetState(kept);
    return reachable;
}

bool Finder::LookAhead(MoveList* pList, VisibilityGraphWithObjects* pGraph)
{
    std::cout << "STARTING LOOK AHEAD (" << pList->size() << " moves)\n";
    for (const RankedMove& move : *pList)
    {
        std::cout << ".";
        TakeableCrate* pCrate = move.GetCrate();
        bool found = false;
        if (pCrate)
        {
            Orientation kept = *pCrate->GetOrientation();
            // Each move is tried one at a time, and the crate's orientation is put back before the
            // next move or the return.
            pCrate->SetOrientation(move.GetOrientation());
            // Every search starts at the fixed point (0, 1, 0), not at the rival.
            found = PathFound(pGraph, VertexBase(0, 1, 0), GetGoalCentre());
            pCrate->SetOrientation(kept);
        }
        if (found)
        {
            std::cout << "GOOD LORD! LOOK AHEAD FOUND A WINNING MOVE!!!\n";
            return true;
        }
    }
    std::cout << "LOOK AHEAD FINISHED\n";
    return false;
}

std::string Finder::GetTypeForPiece(TakeableCrate* pCrate)
{
    return pCrate->GetType();
}

Orientation Finder::GetOrientationForPiece(TakeableCrate* pCrate)
{
    return *pCrate->GetOrientation();
}

} // namespace Trevalder
