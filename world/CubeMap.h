// The occupancy grid of a room: unit cubes that record which parts of the
// room are solid, one small code per cell.  Level generation marks the
// boxes its features take; the navigation graph fills it from the room's
// scene and resting crates and asks whether a walker can get from one cell
// to another.
//
// The cell (x, y, z) is the cube from x to x + 1, y to y + 1, z to z + 1.
// Only cells that were set are stored, column by column: a hash table of the
// (x, z) columns that hold any, each with its cells in order of level, so a
// box is tested one column at a time.  A cell never set reads EMPTY, and
// every cell below the floor level (0 unless SetFloor says otherwise) reads
// FLOOR, stored or not.
// The walk test reads codes through their low four bits, where FLOOR reads
// as OCCUPIED.
#ifndef TREVALDER_CUBE_MAP_H
#define TREVALDER_CUBE_MAP_H

#include "foundation/SharedPtr.h"

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Trevalder
{

class BoundingBox;
class BoundingSphere;
class HeightServer;
class Level;
class SolidComponent;

class CubeMap : public Shareable
{
public:
    struct Coord
    {
        Coord() : x(0), y(0), z(0) {}
        Coord(int xx, int yy, int zz) : x(xx), y(yy), z(zz) {}
        // By x, then y, then z.
        bool operator<(const Coord& rhs) const;
        bool operator==(const Coord& rhs) const { return x == rhs.x && y == rhs.y && z == rhs.z; }

        int x;
        int y;
        int z;
    };

    // The columns that the walk from one cell towards another examines over
    // the ground plane, Bresenham style along the axis of the larger
    // difference (x on a tie): the start first, then Length() - 1 more;
    // never the destination.
    class CellLine
    {
    public:
        CellLine(const Coord& from, const Coord& to);
        long long Length() const { return m_major; }
        void Advance();

        int x;
        int z;

    private:
        bool m_xMajor;
        long long m_major;
        long long m_minor;
        int m_majorStep;
        int m_minorStep;
        long long m_error;
    };

    // Nothing solid; what a cell never set reads as.
    static constexpr unsigned char EMPTY = 0;
    // Solid throughout.
    static constexpr unsigned char OCCUPIED = 1;
    // Holds a ground surface strictly inside it: a part-height step.
    static constexpr unsigned char HALF = 3;
    // Below the floor level; never stored, only reported.
    static constexpr unsigned char FLOOR = 17;

    CubeMap();
    ~CubeMap() override;

    // Forgets every cell; the floor level stays.
    void Clear();
    void SetFloor(int level) { m_floor = level; }
    int GetFloor() const { return m_floor; }
    bool IsFloor(const Coord& c) const { return c.y < m_floor; }
    // FLOOR for a floor cell, else the stored code, EMPTY when none.
    unsigned char Get(const Coord& c) const;
    // True for a floor cell or a stored code other than EMPTY.
    bool IsOccupied(const Coord& c) const;
    void Set(const Coord& c, unsigned char code);
    // Forgets the cell.
    void Unset(const Coord& c);

    // The cell coordinate of a value: its whole part toward zero, or snapped
    // to a whole value (halves away from zero).  False, with no cell, for a
    // value beyond the int range or NaN.
    static bool ToCell(float value, int* pCell);
    static bool SnapToCell(float value, int* pCell);

    // Box ranges: on each axis from the minimum snapped to a whole value
    // (halves away from zero) up to, not including, the snapped maximum; a
    // box 0.2 to 1.8 covers cells 0 and 1.  A box with a bound that has no
    // cell covers none: Set sets nothing, Intersects is false.
    void Set(const BoundingBox& box, unsigned char code);
    // True as soon as a cell of the box's range is occupied.
    bool Intersects(const BoundingBox& box) const;
    // The same for the cube around the sphere.
    bool Intersects(const BoundingSphere& sphere) const;
    // True when every cell reads OCCUPIED or FLOOR (HALF does not count).
    // Its range differs: from each minimum truncated toward zero, every
    // whole value still below the maximum.  False for a box with a bound
    // that has no cell.
    bool IsBoxFullyOccupied(const BoundingBox& box) const;

    // Fill or clear (writing EMPTY, which stays stored) the cells under the
    // ground triangles of a height server: see SetUnset.
    void Set(const HeightServer& heightServer) { SetUnset(heightServer, true); }
    void Unset(const HeightServer& heightServer) { SetUnset(heightServer, false); }
    // For every whole (x, z) of the server's box on the ground plane, the
    // ground height h at that corner: HALF in its cell when h lies strictly
    // inside it (beyond 0.00005), and OCCUPIED in every cell below, down to
    // the box's lowest level.
    void SetUnset(const HeightServer& heightServer, bool set);

    // Whether a walker can go from one cell to the other: a line walked
    // cell by cell from `from` (the destination itself is not examined),
    // stepping up or down half steps, never a full step, and ending within
    // one level of the destination's.  Two floor cells are always joined;
    // two cells of one column otherwise never.
    bool IsTraversable(const Coord& from, const Coord& to) const;
    // Whether every cell of that line, at the start's level, is occupied.
    bool IsHeightConstant(const Coord& from, const Coord& to) const;

    // Fills the grid from the level's current room: its scene, then every
    // takeable resting there (state 0) with a collision volume.
    void Create(Level* pLevel);

    // The number of stored cells, EMPTY ones included.
    int GetNumCells() const { return m_numCells; }
    // The lowest and highest coordinates on each axis of every cell stored
    // since the last Clear (cells unset since then still count); false when
    // none was.
    bool GetExtent(Coord* pLow, Coord* pHigh) const;

private:
    // The stored cells of one (x, z) column: (level, code), by level.
    typedef std::vector<std::pair<int, unsigned char> > Column;
    struct ColumnHash
    {
        std::size_t operator()(const std::pair<int, int>& xz) const
        {
            return static_cast<std::size_t>(static_cast<unsigned>(xz.first) * 73856093u ^
                                            static_cast<unsigned>(xz.second) * 83492791u);
        }
    };
    typedef std::unordered_map<std::pair<int, int>, Column, ColumnHash> ColumnMap;

    // The column of the cell, null when it holds no stored cell.
    const Column* FindColumn(int x, int z) const;
    // The first stored cell of the column at or above the level.
    static Column::const_iterator LowerBound(const Column& column, int y);

    unsigned char Get(int x, int y, int z) const { return Get(Coord(x, y, z)); }

    ColumnMap m_columns;
    int m_numCells;
    int m_floor;
    bool m_hasExtent;
    Coord m_low;
    Coord m_high;
};

// Fills the grid from every solid leaf of the scene tree.
void FillCubes(CubeMap* pMap, SharedPtr<SolidComponent> pNode);

// -1, 0 or 1.
int sign(int value);

} // namespace Trevalder

#endif
