// The level workers' shared services: object ids, the seeded generator and
// the grid coordinates.
#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "foundation/Factory.h"
#include "foundation/MT19937.h"
#include "foundation/Orientation.h"
#include "game/LevelWorker.h"
#include "scene/BoundingBox.h"
#include "world/CubeMap.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

using namespace Trevalder;

// Each test runs in a process of its own, so the counter starts afresh.
TEST(LevelWorker, IdsCountUpFrom101)
{
    EXPECT_EQ(101, LevelWorker::GetUniqueId());
    EXPECT_EQ(102, LevelWorker::GetUniqueId());
}

// Level L seeds 1000 L + 1000 in unsigned 32 bits: levels past 2147482 no
// longer fit an int, and negative ones wrap too.
TEST(LevelWorker, LevelsSeedTheGeneratorWith1000PerLevelPlus1000)
{
    const struct
    {
        int level;
        unsigned long seed;
    } cases[] = {{0, 1000}, {1, 2000}, {2147484, 2147485000ul}, {2147483647, 0}, {-1, 0}};
    for (const auto& c : cases)
    {
        init_genrand(c.seed);
        float expected[3];
        for (float& e : expected)
        {
            e = static_cast<float>(genrand_real2());
        }
        LevelWorker::RndSeed(c.level);
        for (float e : expected)
        {
            EXPECT_EQ(e, LevelWorker::Rnd()) << c.level;
        }
    }
}

TEST(LevelWorker, AFractionOfOneStillPicksAnEntryOfTheList)
{
    EXPECT_EQ(0, FractionToIndex(0.0f, 4));
    EXPECT_EQ(2, FractionToIndex(0.74f, 4));
    EXPECT_EQ(3, FractionToIndex(0.99f, 4));
    EXPECT_EQ(3, FractionToIndex(1.0f, 4));
    EXPECT_EQ(0, FractionToIndex(1.0f, 1));
}

TEST(LevelWorker, LevelNumbersPickFromListsWithoutNegativeRemainders)
{
    EXPECT_EQ(0, LevelWorker::PickForLevel(0, 3));
    EXPECT_EQ(1, LevelWorker::PickForLevel(7, 3));
    EXPECT_EQ(2, LevelWorker::PickForLevel(-1, 3));
    EXPECT_EQ(0, LevelWorker::PickForLevel(-6, 3));
}

// The rounding cuts towards zero, so the grid reaches one cell further on
// the positive side.
TEST(LevelWorker, GridCoordinatesAreLopsided)
{
    EXPECT_EQ(-15, RndToPos(0, 4, 5));
    EXPECT_EQ(20, RndToPos(1, 4, 5));
    EXPECT_EQ(-20, RndToPos(0, 5, 5));
    EXPECT_EQ(25, RndToPos(1, 5, 5));
}

namespace
{

// The map as a level starts it: the box around the player's start at
// (0, 1, 0) taken.
void ReserveStart(CubeMap* pMap)
{
    pMap->Set(BoundingBox(-3, 3, -2, 4, -3, 3), CubeMap::OCCUPIED);
}

// Takes spots for unit boxes until none is left; the spots in order.
std::vector<std::pair<int, int> > FillGrid(int playAreaSize)
{
    CubeMap map;
    ReserveStart(&map);
    std::vector<std::pair<int, int> > spots;
    Orientation o;
    while (LevelWorker::GetOrientation(&map, BoundingBox(0, 1, 0, 1, 0, 1), playAreaSize, &o))
    {
        EXPECT_EQ(0, o.y);
        EXPECT_EQ(0, o.yRot);
        spots.push_back(std::make_pair(static_cast<int>(o.x), static_cast<int>(o.z)));
    }
    return spots;
}

void ExpectEveryFreeSpotOnce(const std::vector<std::pair<int, int> >& spots, int lo, int hi)
{
    std::set<std::pair<int, int> > distinct(spots.begin(), spots.end());
    const int perSide = (hi - lo) / 5 + 1;
    EXPECT_EQ(spots.size(), distinct.size());
    EXPECT_EQ(static_cast<size_t>(perSide * perSide - 1), spots.size());
    EXPECT_EQ(0u, distinct.count(std::make_pair(0, 0))) << "the player's start";
    for (const std::pair<int, int>& spot : spots)
    {
        EXPECT_TRUE(spot.first >= lo && spot.first <= hi && spot.first % 5 == 0) << spot.first;
        EXPECT_TRUE(spot.second >= lo && spot.second <= hi && spot.second % 5 == 0) << spot.second;
    }
}

class LevelWorkerGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Instance();
        ConfigHack();
    }
};

} // namespace

// Size 20 gives spots -15 to 20 on each axis, size 25 -20 to 25; each is
// handed out once, never the player's start, and then there is none.
TEST_F(LevelWorkerGrid, SpotsCoverTheLopsidedGridButTheStart)
{
    ExpectEveryFreeSpotOnce(FillGrid(20), -15, 20);
    ExpectEveryFreeSpotOnce(FillGrid(25), -20, 25);
}

// A spacing below 1 would never advance along the grid: 5 is used.
TEST_F(LevelWorkerGrid, ASpacingBelowOneLaysTheGridOutFiveApart)
{
    Engine::Instance()->SetConfigValue("level_grid_spacing", "0.5");
    EXPECT_EQ(5, LevelWorker::GetGridSpacing());
    ExpectEveryFreeSpotOnce(FillGrid(20), -15, 20);
}

// The draw picks among the free spots in x-major order, and the box is
// reserved where it went (unrotated, on the ground).
TEST_F(LevelWorkerGrid, TheDrawPicksAmongFreeSpotsInXMajorOrder)
{
    init_genrand(1000);
    int k = FractionToIndex(static_cast<float>(genrand_real2()), 63);
    int index = k < 27 ? k : k + 1; // the start is spot 27 of 64: x and z -> index 3
    LevelWorker::RndSeed(0);
    CubeMap map;
    ReserveStart(&map);
    Orientation o;
    const BoundingBox crate(-1, 1, 0, 2, -1, 1);
    ASSERT_TRUE(LevelWorker::GetOrientation(&map, crate, 20, &o));
    EXPECT_EQ(-15 + 5 * (index / 8), o.x);
    EXPECT_EQ(-15 + 5 * (index % 8), o.z);
    EXPECT_TRUE(map.IsOccupied(CubeMap::Coord(static_cast<int>(o.x) - 1, 1, static_cast<int>(o.z))));
    EXPECT_FALSE(map.IsOccupied(CubeMap::Coord(static_cast<int>(o.x) + 1, 1, static_cast<int>(o.z))));
    EXPECT_FALSE(map.IsOccupied(CubeMap::Coord(static_cast<int>(o.x), 2, static_cast<int>(o.z))));
}

// A box too wide for any spot leaves the map as it was.
TEST_F(LevelWorkerGrid, NoFreeSpotLeavesTheMapAlone)
{
    CubeMap map;
    ReserveStart(&map);
    Orientation o;
    EXPECT_FALSE(LevelWorker::GetOrientation(&map, BoundingBox(-30, 30, 0, 1, -30, 30), 20, &o));
    EXPECT_FALSE(map.IsOccupied(CubeMap::Coord(10, 0, 0)));
}

namespace
{
struct Shape
{
    virtual ~Shape() {}
    virtual int Corners() const = 0;
};
struct Square : Shape
{
    int Corners() const override { return 4; }
};
Shape* MakeSquare()
{
    return new Square;
}
} // namespace

TEST(Factory, MakesARegisteredNameAndNothingForOthers)
{
    Factory<Shape> factory;
    EXPECT_TRUE(factory.Register("square", &MakeSquare));
    Shape* pShape = factory.Create("square");
    ASSERT_NE(nullptr, pShape);
    EXPECT_EQ(4, pShape->Corners());
    delete pShape;
    EXPECT_EQ(nullptr, factory.Create("Square"));
    EXPECT_TRUE(factory.IsRegistered("square"));
    EXPECT_FALSE(factory.IsRegistered("circle"));
}
