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

const float GROUND_TOLERANCE = 0.00005f;

int SnapToCell(float value)
{
    return static_cast<int>(Snap(value, 1.0f));
}

} // namespace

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

CubeMap::CubeMap() : m_numCells(0), m_floor(0), m_hasExtent(false)
{
}

CubeMap::~CubeMap()
{
}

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

CubeMap::Column::const_iterator CubeMap::LowerBound(const Column& column, int y)
{
    return std::lower_bound(column.begin(), column.end(), y,
                            [](const std::pair<int, unsigned char>& cell, int level) { return cell.first < level; });
}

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

void CubeMap::Set(const Coord& c, unsigned char code)
{
    if (!m_hasExtent)
    {
        m_low = m_high = c;
        m_hasExtent = true;
    }
    m_low = Coord(std::min(m_low.x, c.x), std::min(m_low.y, c.y), std::min(m_low.z, c.z));
    m_high = Coord(std::max(m_high.x, c.x), std::max(m_high.y, c.y), std::max(m_high.z, c.z));
    Column& column = m_columns[std::make_pair(c.x, c.z)];
    Column::iterator it = column.begin() + (LowerBound(column, c.y) - column.begin());
    if (it != column.end() && it->first == c.y)
    {
        it->second = code;
        return;
    }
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

void CubeMap::Set(const BoundingBox& box, unsigned char code)
{
    int x1 = SnapToCell(box.xmax), y1 = SnapToCell(box.ymax), z1 = SnapToCell(box.zmax);
    for (int x = SnapToCell(box.xmin); x < x1; ++x)
    {
        for (int y = SnapToCell(box.ymin); y < y1; ++y)
        {
            for (int z = SnapToCell(box.zmin); z < z1; ++z)
            {
                Set(Coord(x, y, z), code);
            }
        }
    }
}

bool CubeMap::Intersects(const BoundingBox& box) const
{
    int x0 = SnapToCell(box.xmin), y0 = SnapToCell(box.ymin), z0 = SnapToCell(box.zmin);
    int x1 = SnapToCell(box.xmax), y1 = SnapToCell(box.ymax), z1 = SnapToCell(box.zmax);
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
    BoundingBox box(1000, -1000, 1000, -1000, 1000, -1000);
    box.SetFromSphere(sphere);
    return Intersects(box);
}

bool CubeMap::IsBoxFullyOccupied(const BoundingBox& box) const
{
    for (int x = static_cast<int>(box.xmin); x < box.xmax; ++x)
    {
        for (int y = static_cast<int>(box.ymin); y < box.ymax; ++y)
        {
            for (int z = static_cast<int>(box.zmin); z < box.zmax; ++z)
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

void CubeMap::SetUnset(const HeightServer& heightServer, bool set)
{
    const BoundingBox& box = heightServer.GetBoundingBox();
    int x1 = SnapToCell(box.xmax), z1 = SnapToCell(box.zmax);
    int lowest = SnapToCell(box.ymin);
    for (int x = SnapToCell(box.xmin); x < x1; ++x)
    {
        for (int z = SnapToCell(box.zmin); z < z1; ++z)
        {
            float h = 0;
            if (!heightServer.GetHeight(static_cast<float>(x), static_cast<float>(z), &h))
            {
                continue;
            }
            int c = static_cast<int>(h + GROUND_TOLERANCE);
            if (h - static_cast<float>(c) > GROUND_TOLERANCE)
            {
                Set(Coord(x, c, z), set ? HALF : EMPTY);
            }
            for (int y = c - 1; y >= lowest; --y)
            {
                Set(Coord(x, y, z), set ? OCCUPIED : EMPTY);
            }
        }
    }
}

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
        if (u == HALF && w == OCCUPIED)
        {
            if (Get(x, y + 1, z) != EMPTY)
            {
                return false;
            }
        }
        else if (u == HALF && w == EMPTY)
        {
            if (Get(x, y - 1, z) != OCCUPIED)
            {
                return false;
            }
        }
        else if (u == EMPTY && w == EMPTY)
        {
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
            return false;
        }
        else if (u == OCCUPIED && w == OCCUPIED)
        {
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
        u = w;
    }
    float level = static_cast<float>(y), goal = static_cast<float>(to.y);
    return goal - 1 <= level && level <= goal + 1;
}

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

int sign(int value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

} // namespace Trevalder
