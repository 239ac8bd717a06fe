#include "world/WallSlide.h"

#include "world/Plane.h"

#include "support/TestPlane.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Trevalder;

namespace
{


// The wall x = 3 facing -x.
Plane WallFacingMinusX()
{
    return TestPlane(VertexBase(3, 0, -2), VertexBase(3, 2, 2), VertexBase(3, 2, -2));
}

} // namespace

TEST(WallSlide, StraightIntoAWallGoesBackByTheMove)
{
    float x = 0, z = 0;
    ASSERT_TRUE(SlideAlongWall(WallFacingMinusX(), 2.5f, 0, 3.0f, 0, 0.001f, 0.02f, &x, &z));
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_FLOAT_EQ(z, 0.0f);
}

TEST(WallSlide, AlongTheWallKeepsTheMoveAndPushesAtLeastTheLeast)
{
    float x = 0, z = 0;
    ASSERT_TRUE(SlideAlongWall(WallFacingMinusX(), 2.9f, 0, 2.9f, 1, 0.001f, 0.02f, &x, &z));
    EXPECT_FLOAT_EQ(z, 1.0f);
    EXPECT_FLOAT_EQ(x, 2.88f); // pushed out by the least distance
}

TEST(WallSlide, MovingAwayWritesNothing)
{
    float x = 77, z = 77;
    EXPECT_FALSE(SlideAlongWall(WallFacingMinusX(), 2.9f, 0, 2.0f, 0, 0.001f, 0.02f, &x, &z));
    EXPECT_EQ(x, 77);
    EXPECT_EQ(z, 77);
}

// A wall whose normal has no horizontal part (a flat underside met as a
// wall) or no normal at all must leave a finite position.
TEST(WallSlide, NormalWithoutHorizontalPartGivesNoNaN)
{
    Plane ceiling = TestPlane(VertexBase(0, 2, 0), VertexBase(1, 2, 0), VertexBase(0, 2, 1));
    ASSERT_FLOAT_EQ(ceiling.GetB(), -1.0f);
    Plane degenerate = TestPlane(VertexBase(0, 0, 0), VertexBase(1, 1, 1), VertexBase(2, 2, 2));
    for (const Plane& wall : {ceiling, degenerate})
    {
        for (float dx : {0.0f, 0.3f})
        {
            float x = 0, z = 0;
            ASSERT_TRUE(SlideAlongWall(wall, 1, 1, 1 + dx, 1, 0.001f, 0.02f, &x, &z));
            EXPECT_TRUE(std::isfinite(x) && std::isfinite(z));
            EXPECT_FLOAT_EQ(x, 1 + dx);
            EXPECT_FLOAT_EQ(z, 1);
        }
    }
}
