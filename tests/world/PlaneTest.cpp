#include "world/Plane.h"

#include "support/TestPlane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Trevalder;

TEST(Plane, NormalFollowsTheWindingAndDIsFromVertexZero)
{
    // Counter-clockwise seen from above: the normal points up.
    Plane up = TestPlane(VertexBase(0, 2, 0), VertexBase(0, 2, 1), VertexBase(1, 2, 0));
    EXPECT_FLOAT_EQ(up.GetB(), 1.0f);
    EXPECT_FLOAT_EQ(up.GetD(), -2.0f);
    EXPECT_TRUE(up.IsHeightPoly());

    // The same corners the other way round face down: a wall, not ground.
    Plane down = TestPlane(VertexBase(0, 2, 0), VertexBase(1, 2, 0), VertexBase(0, 2, 1));
    EXPECT_FLOAT_EQ(down.GetB(), -1.0f);
    EXPECT_FALSE(down.IsHeightPoly());

    EXPECT_EQ(up.ClassifyPoint(VertexBase(5, 3, 5)), Plane::IN_FRONT);
    EXPECT_EQ(up.ClassifyPoint(VertexBase(5, 1, 5)), Plane::BEHIND);
    EXPECT_EQ(up.ClassifyPoint(VertexBase(5, 2, 5)), Plane::ON_PLANE);
}

TEST(Plane, GroundThresholdIsStrictlyAboveSevenTenths)
{
    // Slopes rising along z whose normals have y of about 0.6999, 0.7001
    // and 0.7071 (45 degrees).
    auto slope = [](float ny) {
        float nz = std::sqrt(1.0f - ny * ny);
        // The corners (0,0,0), (0, nz, ny), (1, 0, 0) wind to the normal (0, ny, -nz).
        return TestPlane(VertexBase(0, 0, 0), VertexBase(0, nz, ny), VertexBase(1, 0, 0));
    };
    EXPECT_FALSE(slope(0.6999f).IsHeightPoly());
    EXPECT_TRUE(slope(0.7001f).IsHeightPoly());
    EXPECT_TRUE(slope(std::sqrt(0.5f)).IsHeightPoly());
    EXPECT_NEAR(slope(0.7001f).GetB(), 0.7001f, 1e-6f);

    Plane unset;
    EXPECT_FALSE(unset.IsHeightPoly()); // zero normal: a wall
}

TEST(Plane, DegenerateTriangleHasZeroNormalAndEverythingIsOnIt)
{
    Plane line = TestPlane(VertexBase(0, 0, 0), VertexBase(1, 1, 1), VertexBase(2, 2, 2));
    EXPECT_EQ(line.GetA(), 0.0f);
    EXPECT_EQ(line.GetB(), 0.0f);
    EXPECT_EQ(line.GetC(), 0.0f);
    EXPECT_EQ(line.GetD(), 0.0f);
    EXPECT_EQ(line.ClassifyPoint(VertexBase(3, -7, 2)), Plane::ON_PLANE);
}

TEST(Plane, OnlyThreeVertexSlotsExist)
{
    Plane p = TestPlane(VertexBase(0, 0, 0), VertexBase(0, 0, 1), VertexBase(1, 0, 0));
    p.AddVertex(VertexBase(9, 9, 9), 3);
    p.AddVertex(VertexBase(9, 9, 9), 100);
    EXPECT_FLOAT_EQ(p.GetVertex(2).x, 1.0f);
    EXPECT_FLOAT_EQ(p.GetB(), 1.0f);
}

TEST(Plane, EqualityAndOrderUseTheCoefficientsWithTolerance)
{
    Plane a = TestPlane(VertexBase(0, 0, 0), VertexBase(0, 0, 1), VertexBase(1, 0, 0));
    Plane b = TestPlane(VertexBase(5, 0, 5), VertexBase(5, 0, 6), VertexBase(6, 0, 5));
    Plane raised = TestPlane(VertexBase(0, 1, 0), VertexBase(0, 1, 1), VertexBase(1, 1, 0));
    Plane wall = TestPlane(VertexBase(0, 0, 0), VertexBase(0, 1, 0), VertexBase(0, 0, 1));
    EXPECT_TRUE(a == b); // same plane, other corners
    EXPECT_FALSE(a == raised);

    PlaneLessThan less;
    EXPECT_FALSE(less(a, b));
    EXPECT_FALSE(less(b, a));
    EXPECT_TRUE(less(raised, a)); // same normal, d -1 before 0
    // Sorting and dropping neighbours that compare equal leaves each plane once.
    std::vector<Plane> walls = {a, wall, b, raised, a};
    std::sort(walls.begin(), walls.end(), less);
    walls.erase(std::unique(walls.begin(), walls.end()), walls.end());
    EXPECT_EQ(walls.size(), 3u);
}
