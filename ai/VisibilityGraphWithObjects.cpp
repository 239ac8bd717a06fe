#include "ai/VisibilityGraphWithObjects.h"

#include "ai/VisibilityPoint.h"
#include "scene/BoundingBox.h"
#include "game/TakeableCrate.h"
#include "scene/BoundingSphere.h"
#include "scene/SolidComposite.h"
#include "world/Level.h"
#include "world/Room.h"

#include <algorithm>

namespace Trevalder
{

namespace
{

// The height below a point at which its cell lies: a marker one unit above
// the ground is in the floor level.
const float CELL_DROP = 2.0f;

// Beyond the sweep's radius, room for rounding in the quick box test.
const float BOX_MARGIN = 0.01f;

bool ToCell(const VertexBase& p, CubeMap::Coord* pCell)
{
    return CubeMap::ToCell(p.x, &pCell->x) && CubeMap::ToCell(p.y - CELL_DROP, &pCell->y) &&
           CubeMap::ToCell(p.z, &pCell->z);
}

// Whether the segment from a to b passes through the box grown by the
// margin on every side (the slab test).  A sweep of that radius that misses
// the grown box meets nothing inside the box.
bool SegmentMeetsBox(const VertexBase& a, const VertexBase& b, const BoundingBox& box, float margin)
{
    const float from[3] = {a.x, a.y, a.z};
    const float to[3] = {b.x, b.y, b.z};
    const float lo[3] = {box.xmin - margin, box.ymin - margin, box.zmin - margin};
    const float hi[3] = {box.xmax + margin, box.ymax + margin, box.zmax + margin};
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis)
    {
        float d = to[axis] - from[axis];
        if (d == 0)
        {
            if (from[axis] < lo[axis] || from[axis] > hi[axis])
            {
                return false;
            }
            continue;
        }
        float t0 = (lo[axis] - from[axis]) / d, t1 = (hi[axis] - from[axis]) / d;
        if (t0 > t1)
        {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave)
        {
            return false;
        }
    }
    return true;
}

// Whether a column of the walk from one cell to the other (start included,
// destination not) lies in the rectangle of columns.
bool LineCrosses(const CubeMap::Coord& from, const CubeMap::Coord& to, int x0, int x1, int z0, int z1)
{
    // The walk's columns stay within half a column of the straight line
    // between the two cells: a line that misses the rectangle grown by a
    // column on every side crosses none of it.
    BoundingBox columns(static_cast<float>(x0), static_cast<float>(x1 - 1), -1, 1, static_cast<float>(z0),
                        static_cast<float>(z1 - 1));
    VertexBase start(static_cast<float>(from.x), 0, static_cast<float>(from.z));
    VertexBase end(static_cast<float>(to.x), 0, static_cast<float>(to.z));
    if (!SegmentMeetsBox(start, end, columns, 1))
    {
        return false;
    }
    CubeMap::CellLine line(from, to);
    for (long long i = 0; i < line.Length(); ++i, line.Advance())
    {
        if (line.x >= x0 && line.x < x1 && line.z >= z0 && line.z < z1)
        {
            return true;
        }
    }
    return false;
}

int CurrentRoomId(Level* pLevel)
{
    SharedPtr<Room> pRoom = pLevel->GetRoom();
    return pRoom ? pRoom->GetId() : -1;
}

} // namespace

VisibilityGraphWithObjects::VisibilityGraphWithObjects() : m_pMover(0)
{
}

VisibilityGraphWithObjects::~VisibilityGraphWithObjects()
{
}

const Engine::GameObjectMap& VisibilityGraphWithObjects::RoomObjects() const
{
    static const Engine::GameObjectMap s_none;
    if (!m_pLevel)
    {
        return s_none;
    }
    return Engine::Instance()->GetGameObjects(m_pLevel->GetId(), CurrentRoomId(m_pLevel));
}

const std::vector<SharedPtr<Takeable> >& VisibilityGraphWithObjects::RoomTakeables() const
{
    TakeableList& list = m_takeables;
    int levelId = m_pLevel ? m_pLevel->GetId() : 0;
    int roomId = m_pLevel ? CurrentRoomId(m_pLevel) : 0;
    int changeCount = Engine::Instance()->GetGameObjectsChangeCount();
    if (list.pLevel != m_pLevel || list.levelId != levelId || list.roomId != roomId ||
        list.changeCount != changeCount)
    {
        list.pLevel = m_pLevel;
        list.levelId = levelId;
        list.roomId = roomId;
        list.changeCount = changeCount;
        list.takeables.clear();
        for (const Engine::GameObjectMap::value_type& entry : RoomObjects())
        {
            if (Takeable* pPiece = dynamic_cast<Takeable*>(entry.second.GetPtr()))
            {
                list.takeables.push_back(pPiece);
            }
        }
    }
    return list.takeables;
}

std::vector<Takeable*> VisibilityGraphWithObjects::RestingCrates() const
{
    std::vector<Takeable*> crates;
    for (const Engine::GameObjectMap::value_type& entry : RoomObjects())
    {
        TakeableCrate* pCrate = dynamic_cast<TakeableCrate*>(entry.second.GetPtr());
        if (pCrate && pCrate->GetState() == UNKNOWN)
        {
            crates.push_back(pCrate);
        }
    }
    return crates;
}

void VisibilityGraphWithObjects::CreateGraph(float radius)
{
    if (m_pScene)
    {
        m_pScene->AddVisibilityPoint(this);
    }
    BuildCubeMap();
    for (Takeable* pCrate : RestingCrates())
    {
        AddVisibilityPointsFromTakeable(pCrate);
        CubeMapAdd(pCrate);
    }
    VisibilityGraph::CreateGraph(radius);
}

void VisibilityGraphWithObjects::UpdatePieceRotated(Takeable*, float radius)
{
    Clear();
    CreateGraph(radius);
}

bool VisibilityGraphWithObjects::PathExists(const VertexBase& a, const VertexBase& b, float radius) const
{
    // Cheapest first: the length, the walk through the grid, then the
    // sweeps through the scene and the takeables.
    if (SquareDist(a, b) > GetMaxSqDist())
    {
        return false;
    }
    CubeMap::Coord from, to;
    if (!ToCell(a, &from) || !ToCell(b, &to) || !m_cubeMap.IsTraversable(from, to))
    {
        return false;
    }
    return !ObstructionExists(a, b, radius);
}

bool VisibilityGraphWithObjects::ObstructionExists(const VertexBase& a, const VertexBase& b, float radius) const
{
    return !VisibilityGraph::PathExists(a, b, radius) || TakeableObstructs(a, b, radius);
}

bool VisibilityGraphWithObjects::TakeableObstructs(const VertexBase& a, const VertexBase& b, float radius) const
{
    for (const SharedPtr<Takeable>& pPiece : RoomTakeables())
    {
        if (pPiece->GetState() != UNKNOWN)
        {
            continue;
        }
        // A sweep that misses the volume's box grown by the radius meets
        // none of its walls: the box test settles most crates at once.
        const HeightServer* pVolume = pPiece->GetCollisionVol();
        if (pVolume && SegmentMeetsBox(a, b, pVolume->GetBoundingBox(), radius + BOX_MARGIN) &&
            (pVolume->Intersects(a, b, radius) || pVolume->Intersects(b, a, radius)))
        {
            return true;
        }
    }
    return false;
}

bool VisibilityGraphWithObjects::PathExistsBothWays(const VertexBase& a, const VertexBase& b, float radius) const
{
    // The length is the same either way (the squares of opposite
    // differences are equal), and so is the takeables' test; the walk and
    // the scene's sweep are asked both ways.
    if (SquareDist(a, b) > GetMaxSqDist())
    {
        return false;
    }
    CubeMap::Coord from, to;
    if (!ToCell(a, &from) || !ToCell(b, &to) || !m_cubeMap.IsTraversable(from, to) ||
        !m_cubeMap.IsTraversable(to, from))
    {
        return false;
    }
    if (m_pScene && (m_pScene->LineIntersects(a, b, radius) || m_pScene->LineIntersects(b, a, radius)))
    {
        return false;
    }
    return !TakeableObstructs(a, b, radius);
}

VisibilityGraphWithObjects::MovedPiece::MovedPiece(VisibilityGraphWithObjects* pGraph, Takeable* pPiece)
    : m_pGraph(pGraph)
{
    // A piece without a volume now (carried already) gives no bounds to
    // judge by: then every pair is judged.
    m_mover.pVolume = pPiece->GetCollisionVol();
    if (!m_mover.pVolume)
    {
        return;
    }
    // Nor does one whose cells lie beyond the grid's coordinates.
    const BoundingBox& box = m_mover.pVolume->GetBoundingBox();
    if (!CubeMap::SnapToCell(box.xmin, &m_mover.x0) || !CubeMap::SnapToCell(box.xmax, &m_mover.x1) ||
        !CubeMap::SnapToCell(box.zmin, &m_mover.z0) || !CubeMap::SnapToCell(box.zmax, &m_mover.z1))
    {
        return;
    }
    m_pGraph->m_pMover = &m_mover;
}

bool VisibilityGraphWithObjects::MoverAffects(const VertexBase& a, const VertexBase& b, float radius) const
{
    if (!m_pMover)
    {
        return true;
    }
    // Its walls, when the sweep comes near them at all.
    const HeightServer* pVolume = m_pMover->pVolume;
    if (SegmentMeetsBox(a, b, pVolume->GetBoundingBox(), radius + BOX_MARGIN) &&
        (pVolume->Intersects(a, b, radius) || pVolume->Intersects(b, a, radius)))
    {
        return true;
    }
    // Its cells, when a walk reads them.
    CubeMap::Coord from, to;
    if (!ToCell(a, &from) || !ToCell(b, &to) || (m_cubeMap.IsFloor(from) && m_cubeMap.IsFloor(to)))
    {
        return false; // no walk, or one that reads no cell
    }
    const Mover& m = *m_pMover;
    return LineCrosses(from, to, m.x0, m.x1, m.z0, m.z1) || LineCrosses(to, from, m.x0, m.x1, m.z0, m.z1);
}

namespace
{
// BoundingSphere::Intersects of the segment, after a quick test against the
// sphere's cube (grown a little, for rounding) that settles most far pairs.
class SphereReach
{
public:
    explicit SphereReach(const BoundingSphere& sphere)
        : m_sphere(sphere),
          m_cube(sphere.GetCentre().x - sphere.GetRadius(), sphere.GetCentre().x + sphere.GetRadius(),
                 sphere.GetCentre().y - sphere.GetRadius(), sphere.GetCentre().y + sphere.GetRadius(),
                 sphere.GetCentre().z - sphere.GetRadius(), sphere.GetCentre().z + sphere.GetRadius())
    {
    }

    bool Touches(const VertexBase& a, const VertexBase& b, float radius) const
    {
        return SegmentMeetsBox(a, b, m_cube, BOX_MARGIN) && m_sphere.Intersects(a, b, radius);
    }

private:
    const BoundingSphere& m_sphere;
    BoundingBox m_cube;
};
} // namespace

void VisibilityGraphWithObjects::UpdateAddLinksThroughSphere(const BoundingSphere& sphere, float radius)
{
    // Links are only added: no node comes or goes, so the node array stays.
    const std::vector<const NodeMap::value_type*>& nodes = NodesInOrder();
    const SphereReach reach(sphere);
    // The nodes linked with p, by index: an existing link would be added in
    // vain, so its tests are skipped.
    std::vector<unsigned char> linked(static_cast<std::size_t>(GetIndexCapacity()), 0);
    for (std::size_t i = 0; i < nodes.size(); ++i)
    {
        const NodeMap::value_type& p = *nodes[i];
        for (int index : p.second.indices)
        {
            linked[index] = 1;
        }
        for (std::size_t j = i + 1; j < nodes.size(); ++j)
        {
            const NodeMap::value_type& q = *nodes[j];
            if (linked[q.second.index])
            {
                continue;
            }
            if (SquareDist(p.first, q.first) <= GetMaxSqDist() && reach.Touches(p.first, q.first, radius) &&
                MoverAffects(p.first, q.first, radius) && PathExistsBothWays(p.first, q.first, radius))
            {
                AddLink(p.first, q.first);
            }
        }
        for (int index : p.second.indices)
        {
            linked[index] = 0;
        }
    }
}

void VisibilityGraphWithObjects::UpdateRemoveLinksThroughSphere(const BoundingSphere& sphere, float radius)
{
    // A link is judged once, from its lesser end; the sphere is asked from
    // either end, as a walk of every list in both directions would.
    const SphereReach reach(sphere);
    std::vector<Link> doomed;
    for (const NodeMap::value_type* pNode : NodesInOrder())
    {
        const VertexBase& p = pNode->first;
        for (const VertexBase& q : pNode->second.points)
        {
            if (!(p < q))
            {
                continue;
            }
            bool touches = reach.Touches(p, q, radius) || reach.Touches(q, p, radius);
            if (touches && MoverAffects(p, q, radius) && !PathExistsBothWays(p, q, radius))
            {
                doomed.push_back(Link(p, q));
            }
        }
    }
    for (const Link& link : doomed)
    {
        RemoveLink(link.first, link.second);
    }
}

void VisibilityGraphWithObjects::BuildCubeMap()
{
    m_cubeMap.Clear();
    Changed();
    if (m_pLevel)
    {
        m_cubeMap.Create(m_pLevel);
    }
}

void VisibilityGraphWithObjects::CubeMapAdd(Takeable* pPiece)
{
    if (const HeightServer* pVolume = pPiece->GetCollisionVol())
    {
        m_cubeMap.Set(*pVolume);
    }
    Changed();
}

void VisibilityGraphWithObjects::CubeMapRemove(Takeable* pPiece)
{
    State state = pPiece->GetState();
    pPiece->SetState(UNKNOWN);
    if (const HeightServer* pVolume = pPiece->GetCollisionVol())
    {
        m_cubeMap.Unset(*pVolume);
    }
    Changed();
    pPiece->SetState(state);
}

void VisibilityGraphWithObjects::FindVisibilityPoints(SolidComponent* pNode, std::vector<VertexBase>* pPoints)
{
    if (VisibilityPoint* pPoint = dynamic_cast<VisibilityPoint*>(pNode))
    {
        pPoints->push_back(pPoint->GetBoundingSphere()->GetCentre());
    }
    else if (SolidComposite* pComposite = dynamic_cast<SolidComposite*>(pNode))
    {
        for (int i = 0; i < pComposite->GetNumChildren(); ++i)
        {
            FindVisibilityPoints(pComposite->GetChild(i).GetPtr(), pPoints);
        }
    }
}

void VisibilityGraphWithObjects::AddVisibilityPointsFromTakeable(Takeable* pPiece)
{
    SolidComponent* pSolid = pPiece->GetSolid().GetPtr();
    if (!pSolid)
    {
        return;
    }
    pSolid->AddVisibilityPoint(this);
    std::vector<VertexBase> points;
    FindVisibilityPoints(pSolid, &points);
    m_pointsBySolid[pSolid] = points;
}

std::vector<VertexBase> VisibilityGraphWithObjects::GetVisiblityPoints(SharedPtr<SolidComponent> pSolid)
{
    return m_pointsBySolid[pSolid.GetPtr()];
}

} // namespace Trevalder
