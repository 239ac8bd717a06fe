/*
 * Tests CubeMap, a map of integer cells keyed by Coord that hold the codes EMPTY, HALF, OCCUPIED
 * or FLOOR; cells below the floor level read as FLOOR whatever is stored there. Cells are filled
 * from height servers, bounding boxes, loaded scenes and whole levels. Box ranges are rounded to
 * cells for filling and intersection but truncated for the fully-occupied test. Ranges reaching
 * past the int range, or holding NaN, cover nothing. A table of layouts gives the traversal answer
 * each walk must produce.
 */
#include "world/CubeMap.h"

#include "foundation/Matrix.h"
#include "scene/BoundingBox.h"
#include "scene/BoundingSphere.h"
#include "scene/SolidComponent.h"
#include "support/CollisionShapes.h"
#include "support/CrateYard.h"
#include "support/LeafFiles.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

typedef CubeMap::Coord Cell;

// A block over columns 0 and 1 of x and z whose top is at the height, its
// side reaching down to 0: the box's lowest level is 0.  (The top's
// diagonal misses the whole corners, which a triangle's edge may not hold.)
HeightServer Block(float top)
{
    HeightServer block;
    AddFloor(&block, top, -0.4f, 1.6f, -0.3f, 1.7f);
    // The wall spans heights 0 to top, which brings the server's box down to level 0 so that the
    // fill reaches it.
    AddWall(&block, -0.4f, -0.3f, 1.6f, -0.3f, 0, top);
    return block;
}

} // namespace

TEST(CubeMap, CellsReadEmptyUntilSetAndFloorBelowTheFloorLevel)
{
    CubeMap map;
    EXPECT_EQ(map.Get(Cell(3, 0, 3)), CubeMap::EMPTY);
    EXPECT_FALSE(map.IsOccupied(Cell(3, 0, 3)));
    // The default floor level puts y -1 below the floor and y 0 above it.
    EXPECT_EQ(map.Get(Cell(3, -1, 3)), CubeMap::FLOOR);
    EXPECT_TRUE(map.IsOccupied(Cell(3, -1, 3)));
    EXPECT_EQ(map.GetNumCells(), 0);
    // FLOOR's low four bits equal OCCUPIED, which is why floor cells count as occupied.
    EXPECT_EQ(CubeMap::FLOOR & 15, CubeMap::OCCUPIED);

    map.Set(Cell(3, 0, 3), CubeMap::HALF);
    EXPECT_EQ(map.Get(Cell(3, 0, 3)), CubeMap::HALF);
    EXPECT_TRUE(map.IsOccupied(Cell(3, 0, 3)));
    // The stored EMPTY counts as a cell but cannot show while y -1 lies below the floor.
    map.Set(Cell(3, -1, 3), CubeMap::EMPTY); // stored, but the floor wins
    EXPECT_EQ(map.Get(Cell(3, -1, 3)), CubeMap::FLOOR);

    // Lowering the floor to -4 uncovers the stored EMPTY at y -1.
    map.SetFloor(-4);
    EXPECT_FALSE(map.IsFloor(Cell(3, -1, 3)));
    EXPECT_EQ(map.Get(Cell(3, -1, 3)), CubeMap::EMPTY);
    map.Clear();
    EXPECT_EQ(map.GetNumCells(), 0);
    EXPECT_TRUE(map.IsFloor(Cell(0, -5, 0))); // the floor level stays

    EXPECT_EQ(sign(-7), -1);
    EXPECT_EQ(sign(0), 0);
    EXPECT_EQ(sign(9), 1);
}

TEST(CubeMap, GroundFillsItsColumnsDownToTheLowestLevel)
{
    struct Case
    {
        float top;
        unsigned char cell2; // the code of level 2; levels 1 and 0 are OCCUPIED
        int cells;
    };
    // A top of 2.0 fills levels 0 and 1 of four columns, 2 × 2 × 2 = 8 cells, and 2.5 adds a HALF
    // level 2 for 12. Tops a few hundred-thousandths off 2 fill as if exactly 2.
    const Case cases[] = {
        {2.0f, CubeMap::EMPTY, 8},
        {2.5f, CubeMap::HALF, 12},
        {1.99996f, CubeMap::EMPTY, 8},
        {2.00004f, CubeMap::EMPTY, 8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.top);
        CubeMap map;
        map.Set(Block(c.top));
        EXPECT_EQ(map.GetNumCells(), c.cells);
        for (int x = 0; x < 2; ++x)
        {
            for (int z = 0; z < 2; ++z)
            {
                EXPECT_EQ(map.Get(Cell(x, 0, z)), CubeMap::OCCUPIED);
                EXPECT_EQ(map.Get(Cell(x, 1, z)), CubeMap::OCCUPIED);
                EXPECT_EQ(map.Get(Cell(x, 2, z)), c.cell2);
            }
        }
        // The columns beside the block stay empty.
        EXPECT_EQ(map.Get(Cell(2, 0, 0)), CubeMap::EMPTY);
        EXPECT_EQ(map.Get(Cell(-1, 0, 0)), CubeMap::EMPTY);
    }
}

TEST(CubeMap, ClearingAServerKeepsItsCellsAsEmptyWhileUnsetForgetsACell)
{
    CubeMap map;
    HeightServer block = Block(2.5f);
    map.Set(block);
    // Unsetting a server rewrites its 12 cells as EMPTY but keeps them stored, while unsetting one
    // cell removes it.
    map.Unset(block);
    EXPECT_EQ(map.GetNumCells(), 12);
    EXPECT_EQ(map.Get(Cell(0, 2, 0)), CubeMap::EMPTY);
    EXPECT_FALSE(map.IsOccupied(Cell(1, 0, 1)));

    map.Unset(Cell(1, 0, 1));
    EXPECT_EQ(map.GetNumCells(), 11);

    // An empty server has an empty box: it fills nothing.
    map.Set(HeightServer());
    EXPECT_EQ(map.GetNumCells(), 11);
}

TEST(CubeMap, BoxRangesSnapWhileTheFullTestTruncates)
{
    CubeMap map;
    // x from 0.2 to 1.8 rounds to 0 and 2, two cells; 5.2 to 5.4 rounds both ends to 5.
    map.Set(BoundingBox(0.2f, 1.8f, 0, 1, 0, 1), CubeMap::OCCUPIED);
    EXPECT_EQ(map.GetNumCells(), 2);
    EXPECT_TRUE(map.IsOccupied(Cell(0, 0, 0)));
    EXPECT_TRUE(map.IsOccupied(Cell(1, 0, 0)));
    map.Set(BoundingBox(5.2f, 5.4f, 0, 1, 0, 1), CubeMap::OCCUPIED); // snaps to no width
    EXPECT_EQ(map.GetNumCells(), 2);

    // Cells 0 and 1 along x for the full test, none for the snapped range.
    BoundingBox thin(0.6f, 1.4f, 0.2f, 0.9f, 0.2f, 0.9f);
    EXPECT_TRUE(map.IsBoxFullyOccupied(thin));
    EXPECT_FALSE(map.Intersects(thin));
    // 0.6 to 1.6 rounds to 1 and 2, taking in occupied cell 1.
    EXPECT_TRUE(map.Intersects(BoundingBox(0.6f, 1.6f, 0, 1, 0, 1)));

    // HALF meets a box but does not fill it.
    map.Set(Cell(1, 0, 0), CubeMap::HALF);
    EXPECT_TRUE(map.Intersects(BoundingBox(1, 2, 0, 1, 0, 1)));
    EXPECT_FALSE(map.IsBoxFullyOccupied(BoundingBox(1, 2, 0, 1, 0, 1)));
    EXPECT_FALSE(map.IsBoxFullyOccupied(thin));
    // y -3 to -1 lies wholly below the floor at 0, so floor cells fill the box with nothing stored
    // there.
    EXPECT_TRUE(map.IsBoxFullyOccupied(BoundingBox(7, 9, -3, -1, 7, 8))); // floor cells

    // The sphere centred in cell 0 meets it; the one centred at x 4, z 4 reaches no stored cell.
    EXPECT_TRUE(map.Intersects(BoundingSphere(VertexBase(0.5f, 0.5f, 0.5f), 0.4f)));
    EXPECT_FALSE(map.Intersects(BoundingSphere(VertexBase(4, 1.5f, 4), 1)));
}

TEST(CubeMap, BoxesReachingBeyondTheIntRangeCoverNoCell)
{
    CubeMap map;
    map.Set(BoundingBox(0, 1, 0, 1, 0, 1), CubeMap::OCCUPIED);
    // 3e9 lies beyond the int range of about 2.1e9.
    const float far = 3e9f, nan = std::numeric_limits<float>::quiet_NaN();
    // Each reaches cell 0, and below the floor too.
    const std::vector<BoundingBox> boxes = {
        BoundingBox(-far, 1, -3, 1, 0, 1), BoundingBox(0, far, -3, 1, 0, 1), BoundingBox(0, 1, -3, 1, nan, 1),
        BoundingBox(0, 1, -far, 1, 0, 1)};
    for (const BoundingBox& box : boxes)
    {
        SCOPED_TRACE(testing::Message() << box.xmin << " " << box.xmax << " " << box.ymin << " " << box.zmin);
        // Each box reaches cell 0 and the floor, yet an out-of-range or NaN end makes it cover
        // nothing: no hit, no fill and not fully occupied.
        EXPECT_FALSE(map.Intersects(box));
        EXPECT_FALSE(map.IsBoxFullyOccupied(box));
        map.Set(box, CubeMap::HALF);
        EXPECT_EQ(map.GetNumCells(), 1);
        EXPECT_EQ(map.Get(Cell(0, 0, 0)), CubeMap::OCCUPIED);
    }
    // A NaN centre meets nothing.
    EXPECT_FALSE(map.Intersects(BoundingSphere(VertexBase(nan, 0.5f, 0.5f), 0.4f)));

    // Ground that far away fills nothing either.
    HeightServer wide;
    // A floor reaching to x -3e9 lies partly out of range and fills no cell.
    AddFloor(&wide, 1.5f, -far, 2, 0, 2);
    map.Set(wide);
    EXPECT_EQ(map.GetNumCells(), 1);

    int cell = 7;
    // 2147483648 is 2^31, one past INT_MAX; both failures leave the output at 7.
    EXPECT_FALSE(CubeMap::SnapToCell(2147483648.0f, &cell));
    EXPECT_FALSE(CubeMap::ToCell(nan, &cell));
    EXPECT_EQ(cell, 7);
    // -2.5 rounds away from zero to -3 when snapped, but truncates toward zero to -2.
    EXPECT_TRUE(CubeMap::SnapToCell(-2.5f, &cell));
    EXPECT_EQ(cell, -3);
    EXPECT_TRUE(CubeMap::ToCell(-2.5f, &cell));
    EXPECT_EQ(cell, -2);
}

TEST(CubeMap, WalksStepHalfLevelsButNeverAFullOne)
{
    struct Walk
    {
        const char* what;
        std::vector<std::pair<Cell, unsigned char> > cells;
        int floor;
        Cell from, to;
        bool walkable;
    };
    const unsigned char O = CubeMap::OCCUPIED, H = CubeMap::HALF;
    // Each walk names its layout, floor level, start and end. A floor beneath forbids some half
    // steps that a block beneath allows, and a walk ending in a cell that is itself OCCUPIED still
    // passes.
    const Walk walks[] = {
        {"along the floor under a clear sky", {}, 0, Cell(0, -1, 0), Cell(5, -1, 3), true},
        {"from the floor onto a crate's top", {{Cell(2, 0, 0), O}, {Cell(2, 1, 0), O}}, 0, Cell(0, -1, 0),
         Cell(2, 1, 0), false},
        {"from the floor through a crate", {{Cell(2, 0, 0), O}}, 0, Cell(0, -1, 0), Cell(4, 0, 0), false},
        {"a full step up from standing on the floor", {{Cell(1, 0, 0), O}}, 0, Cell(0, 0, 0), Cell(3, 0, 0),
         false},
        {"a full step down from a crate", {{Cell(0, 0, 0), O}}, 0, Cell(0, 0, 0), Cell(3, 0, 0), false},
        {"on, with the floor beneath", {}, 0, Cell(0, 0, 0), Cell(3, 0, 0), true},
        {"over a gap", {}, -5, Cell(0, 0, 0), Cell(3, 0, 0), false},
        {"a half step onto ground with the floor beneath", {{Cell(0, 0, 0), H}}, 0, Cell(0, 0, 0),
         Cell(2, 0, 0), false},
        {"a half step onto ground on a block", {{Cell(0, 0, 0), H}, {Cell(1, -1, 0), O}}, -5, Cell(0, 0, 0),
         Cell(2, 0, 0), true},
        {"up a half-step ramp", {{Cell(1, 0, 0), H}, {Cell(2, 0, 0), O}}, 0, Cell(0, -1, 0), Cell(3, 1, 0),
         true},
        {"up a ramp blocked at its top", {{Cell(1, 0, 0), H}, {Cell(2, 0, 0), O}, {Cell(2, 1, 0), O}}, 0,
         Cell(0, -1, 0), Cell(3, 1, 0), false},
        {"down a half-step ramp onto a block", {{Cell(0, 0, 0), O}, {Cell(1, 0, 0), H}, {Cell(2, -1, 0), O}},
         -5, Cell(0, 0, 0), Cell(3, -1, 0), true},
        {"down a half-step ramp onto the floor", {{Cell(0, 0, 0), O}, {Cell(1, 0, 0), H}}, 0, Cell(0, 0, 0),
         Cell(3, -1, 0), false},
        {"within one column", {{Cell(0, 0, 0), H}}, 0, Cell(0, 0, 0), Cell(0, 1, 0), false},
        {"within one column of floor", {}, 0, Cell(0, -1, 0), Cell(0, -3, 0), true},
        {"onto a blocked destination", {{Cell(1, 0, 0), O}, {Cell(1, 1, 0), O}}, 0, Cell(0, -1, 0),
         Cell(1, 0, 0), true},
        {"past a crate beside the line", {{Cell(1, 0, 0), O}}, 0, Cell(0, -1, 0), Cell(4, 0, 2), true},
        {"into a crate on the line", {{Cell(1, 0, 1), O}}, 0, Cell(0, -1, 0), Cell(4, 0, 2), false},
    };
    for (const Walk& walk : walks)
    {
        // A fresh map for each walk, with that walk's floor level and cells.
        CubeMap map;
        map.SetFloor(walk.floor);
        for (const std::pair<Cell, unsigned char>& cell : walk.cells)
        {
            map.Set(cell.first, cell.second);
        }
        EXPECT_EQ(map.IsTraversable(walk.from, walk.to), walk.walkable) << walk.what;
    }
}

TEST(CubeMap, HeightIsConstantAlongOccupiedCells)
{
    CubeMap map;
    map.Set(BoundingBox(0, 3, 0, 1, 0, 1), CubeMap::OCCUPIED);
    // The box fills x cells 0 to 2 at level 0; the line to x 3 counts as constant, and the one to
    // x 5 does not.
    EXPECT_TRUE(map.IsHeightConstant(Cell(0, 0, 0), Cell(3, 0, 0)));
    EXPECT_FALSE(map.IsHeightConstant(Cell(0, 0, 0), Cell(5, 0, 0)));
    // Both ends lie below the floor, where floor cells give a constant height.
    EXPECT_TRUE(map.IsHeightConstant(Cell(9, -1, 9), Cell(-9, -2, 0)));
}

TEST(CubeMap, ScenesFillFromEveryLeaf)
{
    SceneFiles files;
    // A block 2.5 high over the same columns as Block, with a HALF top level and a side reaching
    // 0.
    std::vector<TestFace> block = UpFacingSquare(-0.4f, 1.6f, 2.5f, -0.3f, 1.7f);
    std::vector<TestFace> side = FacingSquare(-0.4f, 1.6f, 0, 2.5f, 1.7f);
    block.insert(block.end(), side.begin(), side.end());
    files.Write("block.leaf", LeafFile(7, "4", 2, block, false));
    files.Write("pair.comp", CompositeFile({{"block.leaf", 0, 0, 0, 0}, {"block.leaf", 5, 0, 0, 0}}));
    // Nested composites: the room holds m.visb and the pair, which places the block at x 0 and at
    // x 5.
    files.Write("room.comp", CompositeFile({{"pair.comp", 0, 0, 0, 0}, {"m.visb", 0, 0, 0, 0}}));
    SharedPtr<SolidComponent> room = LoadPreparedSolid("room.comp");
    ASSERT_TRUE(room);

    CubeMap map;
    FillCubes(&map, room);
    // Two blocks of 12 cells each; x 6 lies in the second block and x 3 in the gap between them.
    EXPECT_EQ(map.GetNumCells(), 24);
    EXPECT_EQ(map.Get(Cell(1, 2, 1)), CubeMap::HALF);
    EXPECT_EQ(map.Get(Cell(6, 0, 0)), CubeMap::OCCUPIED);
    EXPECT_EQ(map.Get(Cell(3, 0, 0)), CubeMap::EMPTY);
}

TEST(CubeMap, ALevelFillsFromItsSceneAndItsRestingPiecesOnly)
{
    SceneFiles files;
    WriteYardFiles(files);
    std::vector<TestFace> block = UpFacingSquare(-0.4f, 1.6f, 1, -0.3f, 1.7f);
    std::vector<TestFace> side = FacingSquare(-0.4f, 1.6f, 0, 1, 1.7f);
    block.insert(block.end(), side.begin(), side.end());
    files.Write("step.leaf", LeafFile(8, "4", 2, block, false));
    // The step leaf, 1 high, sits at x 10, z 10.
    files.Write("yard.comp", CompositeFile({{"ground.leaf", 0, 0, 0, 0}, {"step.leaf", 10, 0, 10, 0}}));
    CrateYard yard(1, "yard.comp");
    // Crates standing at half units, so that their tops hold whole corners.
    TakeableCrate* pResting = yard.AddCrate("box.comp", 0.5f, 0, 0.5f);
    TakeableCrate* pCarried = yard.AddCrate("box.comp", 5.5f, 0, 0.5f);
    TakeableCrate* pGone = yard.AddCrate("box.comp", -5.5f, 0, 0.5f);
    // The carried and out-of-play crates must add no cells.
    pCarried->SetState(TAKEN);
    pGone->SetState(OUT_OF_PLAY);
    (void)pResting;

    CubeMap map;
    map.Create(yard.GetLevel());
    EXPECT_EQ(map.Get(Cell(10, 0, 10)), CubeMap::OCCUPIED); // the scene's step
    EXPECT_EQ(map.Get(Cell(0, 1, 0)), CubeMap::OCCUPIED);
    EXPECT_EQ(map.Get(Cell(0, 0, 0)), CubeMap::OCCUPIED);
    EXPECT_EQ(map.Get(Cell(5, 0, 0)), CubeMap::EMPTY);
    EXPECT_EQ(map.Get(Cell(-6, 0, 0)), CubeMap::EMPTY);
    // The step's 2 × 2 columns at one level, plus the resting crate's 2 × 2 columns at two levels.
    EXPECT_EQ(map.GetNumCells(), 2 * 2 + 2 * 2 * 2);
}
