// A navigation graph that also knows the crates of the room: resting
// takeables block lines of sight with their collision volumes, the markers
// inside resting crates become nodes, and a link also needs the room's
// occupancy grid to let a walker climb or descend between its two ends.
//
// The graph's level must be set (SetLevel) before it is built.  A point's
// cell in the grid is (trunc x, trunc(y - 2), trunc z): a marker one unit
// above the ground stands in the floor level.  A point that has no such cell
// (beyond the integer range, or not a number) is never linked.
//
// Here a crate's take or drop rebuilds the whole graph; the live variant
// updates only the part near the crate through the relinking steps below.
#ifndef TREVALDER_VISIBILITY_GRAPH_WITH_OBJECTS_H
#define TREVALDER_VISIBILITY_GRAPH_WITH_OBJECTS_H

#include "ai/VisibilityGraph.h"
#include "engine/Engine.h"
#include "world/CubeMap.h"
#include "world/Takeable.h"

#include <map>
#include <vector>

namespace Trevalder
{

class BoundingSphere;
class SolidComponent;

class VisibilityGraphWithObjects : public VisibilityGraph
{
public:
    VisibilityGraphWithObjects();
    ~VisibilityGraphWithObjects() override;

    // The scene's markers, the grid, the resting crates' markers, then
    // every node linked with each node mutually visible with it.
    void CreateGraph(float radius) override;
    // A full rebuild here (Clear, then CreateGraph), as for a take or a
    // drop.
    virtual void UpdatePieceRotated(Takeable* pPiece, float radius);

    // No longer than the longest link, the grid's walk test both ways
    // through the points' cells, and no obstruction.
    bool PathExists(const VertexBase& a, const VertexBase& b, float radius) const override;
    // The scene or a resting takeable's walls meet the segment swept with
    // the radius (in either direction).
    bool ObstructionExists(const VertexBase& a, const VertexBase& b, float radius) const;

    // Links each pair of nodes whose segment passes through the sphere and
    // that see each other; removes no link.
    void UpdateAddLinksThroughSphere(const BoundingSphere& sphere, float radius);
    // Removes each link whose segment passes through the sphere and whose
    // ends no longer see each other; adds no link.
    void UpdateRemoveLinksThroughSphere(const BoundingSphere& sphere, float radius);

    // The grid emptied and filled again from the level's current room.
    void BuildCubeMap();
    // The piece's collision volume into the grid, or out of it (its cells
    // then read EMPTY), whatever the piece's state.
    void CubeMapAdd(Takeable* pPiece);
    void CubeMapRemove(Takeable* pPiece);
    const CubeMap& GetCubeMap() const { return m_cubeMap; }

    // The centres of every marker in the tree below the node, in child
    // order.
    static void FindVisibilityPoints(SolidComponent* pNode, std::vector<VertexBase>* pPoints);
    // The piece's markers become nodes, and are remembered for its solid.
    void AddVisibilityPointsFromTakeable(Takeable* pPiece);
    // The markers remembered for the solid (none when it has no entry yet).
    std::vector<VertexBase> GetVisiblityPoints(SharedPtr<SolidComponent> pSolid);

protected:
    // While alive, the relinking steps judge only the pairs that the moved
    // piece can change: those whose sweep its walls meet or whose walk
    // crosses its cells' columns.  Every other pair keeps its link, or its
    // want of one, which a graph kept in step already holds right.  Made
    // while the piece rests (state 0), before a take sets it taken.
    struct Mover
    {
        // The piece's collision volume, taken while it rests.
        const HeightServer* pVolume = 0;
        // Its cells' columns: x0 <= x < x1, z0 <= z < z1.
        int x0 = 0, x1 = 0, z0 = 0, z1 = 0;
    };
    class MovedPiece
    {
    public:
        MovedPiece(VisibilityGraphWithObjects* pGraph, Takeable* pPiece);
        ~MovedPiece() { m_pGraph->m_pMover = 0; }

        MovedPiece(const MovedPiece&) = delete;
        MovedPiece& operator=(const MovedPiece&) = delete;

    private:
        VisibilityGraphWithObjects* m_pGraph;
        Mover m_mover;
    };

    // The level's current room's objects, in id order; none without a level.
    const Engine::GameObjectMap& RoomObjects() const;
    // Every resting crate of the room, in id order.
    std::vector<Takeable*> RestingCrates() const;

    CubeMap m_cubeMap;
    std::map<SolidComponent*, std::vector<VertexBase> > m_pointsBySolid;

private:
    // Whether the moved piece can change the pair (always, without one).
    bool MoverAffects(const VertexBase& a, const VertexBase& b, float radius) const;
    // PathExists(a, b) && PathExists(b, a), as the relinking steps ask it,
    // with the tests that read both ends alike (the length, the takeables'
    // sweeps, which already look both ways) made once.
    bool PathExistsBothWays(const VertexBase& a, const VertexBase& b, float radius) const;
    // A resting takeable's walls meet the segment swept with the radius,
    // in either direction.
    bool TakeableObstructs(const VertexBase& a, const VertexBase& b, float radius) const;

    const Mover* m_pMover;

    // The room's takeables, found again only when the level, its room or
    // the engine's objects changed since the last time: each obstruction
    // test then reads their states and volumes without walking the room.
    const std::vector<SharedPtr<Takeable> >& RoomTakeables() const;

    struct TakeableList
    {
        Level* pLevel = 0;
        int levelId = 0;
        int roomId = 0;
        int changeCount = -1;
        std::vector<SharedPtr<Takeable> > takeables;
    };
    mutable TakeableList m_takeables;
};

} // namespace Trevalder

#endif
