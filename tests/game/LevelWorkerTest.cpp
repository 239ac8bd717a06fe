// The level workers' shared services: object ids, the seeded generator and
// the grid coordinates.
#include "foundation/Factory.h"
#include "foundation/MT19937.h"
#include "game/LevelWorker.h"

#include <gtest/gtest.h>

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
