/*
 * Stores a sparse occupancy grid as per-(x, z) columns kept sorted by level, and answers cell, box
 * and walk queries over it. Set and Unset keep each column sorted and m_numCells in step, while
 * the extent only widens until Clear. Box operations first turn bounds into cell ranges through
 * SnappedRange. The walk tests step a CellLine across the ground plane and read codes through Get,
 * which reports FLOOR below m_floor before looking at storage. Create fills the grid from a
 * level's scene through FillCubes, then from its resting takeables.
 */
#include "world/CubeMap.h"

#include "engine/Engine.h"
#include "foundation/Geometry.h"
#include "scene/BoundingBox.h"
#include "scene/BoundingSphere.h"
#include "scene/SolidComposite.h"
#include "scene/SolidLeaf.h"
#include "world/HeightServer.h"
#include "world/Level.h"
#include "world/Takeable.h"

#include <algorithm>
#include <cstdlib>

namespace Trevalder
{

namespace
{

// Slack for ground heights: a height within this of a whole value counts as lying on that cell
// boundary rather than inside the cell.
const float GROUND_TOLERANCE = 0.00005f;

// The ranges of a box's cells on each axis, lo to hi (not included): the
// bounds snapped.  False when a bound has no cell (beyond the int range, or
// NaN): such a box covers none.
struct CellRange
{
    int lo[3];
    int hi[3];
};

// Stops at the first axis whose bound has no cell; callers then ignore the range written so far.
bool SnappedRange(const BoundingBox& box, CellRange* pRange)
{
    const float lo[3] = {box.xmin, box.ymin, box.zmin};
    const float hi[3] = {box.xmax, box.ymax, box.zmax};
    for (int axis = 0; axis < 3; ++axis)
    {
        if (!CubeMap::SnapToCell(lo[axis], &pRange->lo[axis]) || !CubeMap::SnapToCell(hi[axis], &pRange->hi[axis]))
        {
            return false;
        }
    }
    return true;
}

} // namespace

// 2147483648 is the first float at or beyond 2^31, so every value that passes fits an int after
// truncation toward zero: -0.7 gives 0, and 2.9 gives 2.
bool CubeMap::ToCell(float value, int* pCell)
{
    // Written so that NaN fails too.
    if (!(value > -2147483648.0f && value < 2147483648.0f))
    {
        return false;
    }
    *pCell = static_cast<int>(value);
    return true;
}

// Snapping with step 1.0 rounds to a whole value before truncating, so 1.5 gives 2 and -0.5 gives
// -1.
bool CubeMap::SnapToCell(float value, int* pCell)
{
    return ToCell(Snap(value, 1.0f), pCell);
}

bool CubeMap::Coord::operator<(const Coord& rhs) const
{
    if (x != rhs.x)
    {
        return x < rhs.x;
    }
    if (y != rhs.y)
    {
        return y < rhs.y;
    }
    return z < rhs.z;
}

// No cells, floor level 0 and no extent; m_low and m_high keep their defaults until the first Set
// seeds them.
CubeMap::CubeMap() : m_numCells(0), m_floor(0), m_hasExtent(false)
{
}

CubeMap::~CubeMap()
{
}

// m_floor is kept, so low cells still read FLOOR after a Clear.
void CubeMap::Clear()
{
    m_columns.clear();
    m_numCells = 0;
    m_hasExtent = false;
}

const CubeMap::Column* CubeMap::FindColumn(int x, int z) const
{
    ColumnMap::const_iterator it = m_columns.find(std::make_pair(x, z));
    return it == m_columns.end() ? 0 : &it->second;
}

// A binary search on level, which is valid only because Set inserts each cell at its sorted place.
CubeMap::Column::const_iterator CubeMap::LowerBound(const Column& column, int y)
{
    return std::lower_bound(column.begin(), column.end(), y,
                            [](const std::pair<int, unsigned char>& cell, int level) { return cell.first < level; });
}

// The floor test comes first, so a code stored below m_floor is never returned; a missing column
// and a missing level both read EMPTY.
unsigned char CubeMap::Get(const Coord& c) const
{
    if (IsFloor(c))
    {
        return FLOOR;
    }
    const Column* pColumn = FindColumn(c.x, c.z);
    if (!pColumn)
    {
        return EMPTY;
    }
    Column::const_iterator it = LowerBound(*pColumn, c.y);
    return it != pColumn->end() && it->first == c.y ? it->second : EMPTY;
}

bool CubeMap::IsOccupied(const Coord& c) const
{
    return Get(c) != EMPTY;
}

// The extent widens on every Set, writes of EMPTY included, and Unset never narrows it.
void CubeMap::Set(const Coord& c, unsigned char code)
{
    if (!m_hasExtent)
    {
        // Seeding from the first cell gives the min and max below a real starting point.
        m_low = m_high = c;
        m_hasExtent = true;
    }
    m_low = Coord(std::min(m_low.x, c.x), std::min(m_low.y, c.y), std::min(m_low.z, c.z));
    m_high = Coord(std::max(m_high.x, c.x), std::max(m_high.y, c.y), std::max(m_high.z, c.z));
    // operator[] creates a missing column, so even writing EMPTY adds a stored cell that counts in
    // m_numCells.
    Column& column = m_columns[std::make_pair(c.x, c.z)];
    // LowerBound works on a const column, so its result is turned into a mutable iterator through
    // its offset.
    Column::iterator it = column.begin() + (LowerBound(column, c.y) - column.begin());
    // An existing level is overwritten in place, leaving the count unchanged.
    if (it != column.end() && it->first == c.y)
    {
        it->second = code;
        return;
    }
    // Inserting at the lower bound keeps the column sorted by level.
    column.insert(it, std::make_pair(c.y, code));
    ++m_numCells;
}

bool CubeMap::GetExtent(Coord* pLow, Coord* pHigh) const
{
    if (m_hasExtent)
    {
        *pLow = m_low;
        *pHigh = m_high;
    }
    return m_hasExtent;
}

// Removing a column's last cell drops the column too, so FindColumn returns null for it and
// Intersects skips it.
void CubeMap::Unset(const Coord& c)
{
    ColumnMap::iterator found = m_columns.find(std::make_pair(c.x, c.z));
    if (found == m_columns.end())
    {
        return;
    }
    Column& column = found->second;
    Column::iterator it = column.begin() + (LowerBound(column, c.y) - column.begin());
    if (it != column.end() && it->first == c.y)
    {
        column.erase(it);
        --m_numCells;
        if (column.empty())
        {
            m_columns.erase(found);
        }
    }
}

// Example: a box spanning x 0.2 to 1.8 snaps to 0 and 2, so x takes 0 and 1. Cells below the floor
// are written too, but Get still reports them as FLOOR.
void CubeMap::Set(const BoundingBox& box, unsigned char code)
{
    CellRange r;
    if (!SnappedRange(box, &r))
    {
        return;
    }
    for (int x = r.lo[0]; x < r.hi[0]; ++x)
    {
        for (int y = r.lo[1]; y < r.hi[1]; ++y)
        {
            for (int z = r.lo[2]; z < r.hi[2]; ++z)
            {
                Set(Coord(x, y, z), code);
            }
        }
    }
}

bool CubeMap::Intersects(const BoundingBox& box) const
{
    CellRange r;
    if (!SnappedRange(box, &r))
    {
        return false;
    }
    const int x0 = r.lo[0], y0 = r.lo[1], z0 = r.lo[2];
    const int x1 = r.hi[0], y1 = r.hi[1], z1 = r.hi[2];
    // A range empty on any axis covers no cell, for instance a thin box whose two bounds snap to
    // the same whole value.
    if (x0 >= x1 || y0 >= y1 || z0 >= z1)
    {
        return false;
    }
    if (y0 < m_floor)
    {
        return true; // every column of the box reaches a floor cell
    }
    // Column by column: only the stored cells within the box's levels.
    for (int x = x0; x < x1; ++x)
    {
        for (int z = z0; z < z1; ++z)
        {
            const Column* pColumn = FindColumn(x, z);
            if (!pColumn)
            {
                continue;
            }
            // Starts at the first stored level at or above y0 and stops before y1, so only stored
            // cells inside the range are visited; stored EMPTY codes are passed over.
            for (Column::const_iterator it = LowerBound(*pColumn, y0); it != pColumn->end() && it->first < y1; ++it)
            {
                if (it->second != EMPTY)
                {
                    return true;
                }
            }
        }
    }
    return false;
}

bool CubeMap::Intersects(const BoundingSphere& sphere) const
{
    // The test runs on a box around the sphere, so occupied cells in the box's corners outside the
    // sphere also count.
    BoundingBox box(1000, -1000, 1000, -1000, 1000, -1000);
    box.SetFromSphere(sphere);
    return Intersects(box);
}

bool CubeMap::IsBoxFullyOccupied(const BoundingBox& box) const
{
    // Cells lie below every maximum, so a maximum that has none of its own
    // leaves cells without one too: such a box is not occupied.
    int x0, y0, z0, top;
    // top only proves that each maximum has a cell; the loops then compare against the float
    // maxima themselves.
    if (!ToCell(box.xmin, &x0) || !ToCell(box.ymin, &y0) || !ToCell(box.zmin, &z0) || !ToCell(box.xmax, &top) ||
        !ToCell(box.ymax, &top) || !ToCell(box.zmax, &top))
    {
        return false;
    }
    // Example: xmin 0.5 and xmax 2.5 visit x = 0, 1 and 2, since each is below 2.5.
    for (int x = x0; x < box.xmax; ++x)
    {
        for (int y = y0; y < box.ymax; ++y)
        {
            for (int z = z0; z < box.zmax; ++z)
            {
                unsigned char code = Get(Coord(x, y, z));
                if (code != OCCUPIED && code != FLOOR)
                {
                    return false;
                }
            }
        }
    }
    return true;
}

// The x and z ranges are the server's box snapped as for Set, and the lowest level filled is its
// snapped minimum y. Example: a ground height of 2.3 at corner (4, 7) gives c = 2; 2.3 - 2 exceeds
// the tolerance, so (4, 2, 7) gets HALF, and every level from 1 down to lowest gets OCCUPIED.
void CubeMap::SetUnset(const HeightServer& heightServer, bool set)
{
    CellRange r;
    if (!SnappedRange(heightServer.GetBoundingBox(), &r))
    {
        return;
    }
    const int lowest = r.lo[1];
    for (int x = r.lo[0]; x < r.hi[0]; ++x)
    {
        for (int z = r.lo[2]; z < r.hi[2]; ++z)
        {
            float h = 0;
            int c = 0;
            // Corners the server gives no height for are skipped. Adding the tolerance before
            // truncating makes 2.99998 count as 3 rather than fall into cell 2.
            if (!heightServer.GetHeight(static_cast<float>(x), static_cast<float>(z), &h) ||
                !ToCell(h + GROUND_TOLERANCE, &c))
            {
                continue;
            }
            // Only a surface strictly inside the cell marks it as a step; for a height on a whole
            // value that cell is left untouched.
            if (h - static_cast<float>(c) > GROUND_TOLERANCE)
            {
                Set(Coord(x, c, z), set ? HALF : EMPTY);
            }
            // When clearing, these writes of EMPTY stay stored and counted.
            for (int y = c - 1; y >= lowest; --y)
            {
                Set(Coord(x, y, z), set ? OCCUPIED : EMPTY);
            }
        }
    }
}

// The error term starts at 2 * minor - major, and each step sign is -1, 0 or 1. Example: from (0,
// 0) to (3, 1) gives dx = 3 and dz = 1, so x is major, with Length 3 and error -1.
CubeMap::CellLine::CellLine(const Coord& from, const Coord& to) : x(from.x), z(from.z)
{
    // 64 bits: cells far apart must not overflow.
    long long dx = static_cast<long long>(to.x) - from.x;
    long long dz = static_cast<long long>(to.z) - from.z;
    m_xMajor = std::llabs(dx) >= std::llabs(dz);
    m_major = m_xMajor ? std::llabs(dx) : std::llabs(dz);
    m_minor = m_xMajor ? std::llabs(dz) : std::llabs(dx);
    int sx = (dx > 0) - (dx < 0), sz = (dz > 0) - (dz < 0);
    m_majorStep = m_xMajor ? sx : sz;
    m_minorStep = m_xMajor ? sz : sx;
    m_error = 2 * m_minor - m_major;
}

// The pending minor steps are taken first, then one major step. Continuing the example: the first
// call moves (0, 0) to (1, 0) with error 1; the second moves z to 1, then x to 2, leaving error
// -3.
void CubeMap::CellLine::Advance()
{
    while (m_error >= 0)
    {
        (m_xMajor ? z : x) += m_minorStep;
        m_error -= 2 * m_major;
    }
    (m_xMajor ? x : z) += m_majorStep;
    m_error += 2 * m_minor;
}

// Tracks the walker's level y and the code u of the cell it stands in, and compares each examined
// column's code w at that level. Length 0 means both cells share a column, which is refused unless
// both are floor cells.
bool CubeMap::IsTraversable(const Coord& from, const Coord& to) const
{
    if (IsFloor(from) && IsFloor(to))
    {
        return true;
    }
    CellLine line(from, to);
    if (line.Length() == 0)
    {
        return false;
    }
    int y = from.y;
    unsigned char u = Get(from) & 15;
    for (long long i = 0; i < line.Length(); ++i, line.Advance())
    {
        const int x = line.x, z = line.z;
        unsigned char w = Get(x, y, z) & 15;
        // Moving from a step cell onto a solid one is allowed only when the cell above reads
        // EMPTY, leaving room to stand on top.
        if (u == HALF && w == OCCUPIED)
        {
            if (Get(x, y + 1, z) != EMPTY)
            {
                return false;
            }
        }
        else if (u == HALF && w == EMPTY)
        {
            // Moving from a step cell into open space is allowed only when the cell below reads
            // OCCUPIED.
            if (Get(x, y - 1, z) != OCCUPIED)
            {
                return false;
            }
        }
        else if (u == EMPTY && w == EMPTY)
        {
            // Crossing open space needs support below; a step cell below lowers the walker one
            // level onto it.
            unsigned char below = Get(x, y - 1, z) & 15;
            if (below == EMPTY)
            {
                return false;
            }
            if (below == HALF)
            {
                --y;
                w = HALF;
            }
        }
        else if ((u == EMPTY && w == OCCUPIED) || (u == OCCUPIED && w == EMPTY))
        {
            // A full step up or down is refused.
            return false;
        }
        else if (u == OCCUPIED && w == OCCUPIED)
        {
            // Along solid cells, a solid cell above acts as a wall, and a step cell above raises
            // the walker one level onto it.
            unsigned char above = Get(x, y + 1, z) & 15;
            if (above == OCCUPIED)
            {
                return false;
            }
            if (above == HALF)
            {
                ++y;
                w = HALF;
            }
        }
        // Pairs not handled above, such as HALF to HALF, pass without a check.
        u = w;
    }
    // Example: walking toward a destination at level 3, a walk that ends at y = 2 passes, since 2
    // lies within 3 plus or minus 1.
    float level = static_cast<float>(y), goal = static_cast<float>(to.y);
    return goal - 1 <= level && level <= goal + 1;
}

// Uses the same line as IsTraversable but checks only occupancy at from.y. When both cells share a
// column the line is empty and the result is true.
bool CubeMap::IsHeightConstant(const Coord& from, const Coord& to) const
{
    if (IsFloor(from) && IsFloor(to))
    {
        return true;
    }
    CellLine line(from, to);
    for (long long i = 0; i < line.Length(); ++i, line.Advance())
    {
        if (!IsOccupied(Coord(line.x, from.y, line.z)))
        {
            return false;
        }
    }
    return true;
}

// Does not clear first, so cells already stored stay. The scene pass runs before the takeables, so
// a takeable's cells overwrite codes the scene wrote.
void CubeMap::Create(Level* pLevel)
{
    FillCubes(this, pLevel->GetScene());
    const Engine::GameObjectMap& room = Engine::Instance()->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId());
    for (const Engine::GameObjectMap::value_type& entry : room)
    {
        const Takeable* pPiece = dynamic_cast<const Takeable*>(entry.second.GetPtr());
        if (pPiece && pPiece->GetState() == UNKNOWN && pPiece->GetCollisionVol())
        {
            Set(*pPiece->GetCollisionVol());
        }
    }
}

// Recurses depth-first through composites, and each leaf adds its height server's cells. A null
// node or any other node type adds nothing.
void FillCubes(CubeMap* pMap, SharedPtr<SolidComponent> pNode)
{
    if (SolidComposite* pComposite = dynamic_cast<SolidComposite*>(pNode.GetPtr()))
    {
        for (int i = 0; i < pComposite->GetNumChildren(); ++i)
        {
            FillCubes(pMap, pComposite->GetChild(i));
        }
    }
    else if (SolidLeaf* pLeaf = dynamic_cast<SolidLeaf*>(pNode.GetPtr()))
    {
        pMap->Set(*pLeaf->GetHeightServer());
    }
}

// For example, -5 gives -1.
int sign(int value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

} // namespace Trevalder
