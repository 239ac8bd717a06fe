/*
 * Checks the 3D helpers: the ground heading between two vertices, unit normals and in-place
 * normalising, cross and dot products, grid snapping and turning one ground point about another.
 * Each table row is a case traced by hand, so a changed convention shows up as a failing row.
 */
#include "foundation/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Trevalder;

TEST(Geometry, GetXZAngleIsTheGroundHeading)
{
    VertexBase origin;
    // Headings are in degrees on the ground plane: +z is 180, +x is 270 and -x is 90.
    EXPECT_FLOAT_EQ(180.0f, Geometry::GetXZAngle(origin, VertexBase(0, 0, 1)));
    // The y of 5 leaves the heading at 270: only x and z count.
    EXPECT_FLOAT_EQ(270.0f, Geometry::GetXZAngle(origin, VertexBase(1, 5, 0)));
    EXPECT_FLOAT_EQ(90.0f, Geometry::GetXZAngle(origin, VertexBase(-1, 0, 0)));
    // Straight along -z comes out as 360, not 0.
    EXPECT_FLOAT_EQ(360.0f, Geometry::GetXZAngle(origin, VertexBase(0, 0, -1)));
}

TEST(Geometry, MakeNormalGivesTheUnitNormalOrZero)
{
    VertexBase n;
    // (a - b) x (b - c), so the winding decides up or down.
    Geometry::MakeNormal(VertexBase(0, 0, 0), VertexBase(0, 0, 2), VertexBase(2, 0, 2), &n);
    // Here a - b is (0,0,-2) and b - c is (-2,0,0); their cross product (0,4,0) is scaled to unit
    // length.
    EXPECT_EQ(VertexBase(0, 1, 0), n);
    Geometry::MakeNormal(VertexBase(0, 0, 0), VertexBase(2, 0, 2), VertexBase(0, 0, 2), &n);
    EXPECT_EQ(VertexBase(0, -1, 0), n);

    const float a[3] = {1, 1, 1};
    float out[3];
    // Three equal corners give a zero cross product, and the result is all zeros rather than NaN.
    Geometry::MakeNormal(a, a, a, out);
    EXPECT_EQ(0.0f, out[0]);
    EXPECT_EQ(0.0f, out[1]);
    EXPECT_EQ(0.0f, out[2]);

    float v[3] = {3, 0, 4};
    // Normalize scales the array in place and returns the length it had before, 5 for (3,0,4).
    EXPECT_FLOAT_EQ(5.0f, Geometry::Normalize(v));
    EXPECT_FLOAT_EQ(0.6f, v[0]);
    EXPECT_FLOAT_EQ(0.8f, v[2]);
}

TEST(Geometry, CrossAndDotProducts)
{
    VertexBase out;
    Geometry::CrossProduct(VertexBase(1, 0, 0), VertexBase(0, 1, 0), &out);
    EXPECT_EQ(VertexBase(0, 0, 1), out);
    // 1*4 + 2*5 + 3*6 = 32.
    EXPECT_FLOAT_EQ(32.0f, Geometry::DotProduct(VertexBase(1, 2, 3), VertexBase(4, 5, 6)));
}

TEST(Snap, RoundsToTheGridWithHalvesAwayFromZero)
{
    struct Case
    {
        float value, grid, expected;
    };
    // Snap rounds to the nearest multiple of the grid, with halves going away from zero. For
    // example, -135 on a 90 grid is -1.5 steps, which becomes -2 steps, or -180. Likewise 0.7 on
    // 0.25 is 2.8 steps, which rounds to 3, or 0.75. The 3e9 cases lie beyond the range of a
    // 32-bit int and must come back unchanged.
    const Case cases[] = {
        {0.5f, 1, 1},   {-0.5f, 1, -1},  {1.5f, 1, 2},   {-1.5f, 1, -2},    {1.49f, 1, 1},
        {0, 1, 0},      {44, 90, 0},     {46, 90, 90},   {-135, 90, -180},  {2.4f, 1, 2},
        {0.7f, 0.25f, 0.75f}, {3e9f, 1, 3e9f}, {-3e9f, 1000, -3e9f},
    };
    for (const Case& c : cases)
    {
        EXPECT_FLOAT_EQ(c.expected, Snap(c.value, c.grid)) << c.value << " on " << c.grid;
    }
}

TEST(Snap, LeavesValuesWithoutAGridPlaceAlone)
{
    // Infinity and NaN come back as they are, and so does any value when the grid is 0 or
    // infinite.
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(inf, Snap(inf, 1));
    EXPECT_TRUE(std::isnan(Snap(std::numeric_limits<float>::quiet_NaN(), 1)));
    EXPECT_EQ(2.5f, Snap(2.5f, 0));
    EXPECT_EQ(2.5f, Snap(2.5f, inf));
}

TEST(RotateHelper, TurnsPointTwoAboutPointOne)
{
    struct Case
    {
        float x1, z1, x2, z2, angle, dx, dz;
    };
    // The angle is in degrees, and dx and dz are the move that takes point two to its turned
    // place. A turn of +90 sends (x,z) to (z,-x). For the -90 row, the offset (0,2) from (5,5)
    // becomes (-2,0), so point two lands at (3,5) and moves by (-2,-2).
    const Case cases[] = {
        {0, 0, 1, 0, 0, 0, 0},     // no turn, no move
        {0, 0, 1, 0, 90, -1, -1},  // due +x ends due -z
        {0, 0, 1, 0, 180, -2, 0},  // half a turn
        {0, 0, 0, 1, 90, 1, -1},   // due +z ends due +x
        {5, 5, 5, 7, -90, -2, -2}, // about another centre, the other way
        {0, 0, -1, 0, 360, 0, 0},  // a full turn
    };
    for (const Case& c : cases)
    {
        // Seeded with 99 so that outputs left unwritten fail the comparison.
        float dx = 99, dz = 99;
        EXPECT_TRUE(RotateHelper(c.x1, c.z1, c.x2, c.z2, c.angle, &dx, &dz));
        EXPECT_NEAR(c.dx, dx, 1e-5) << c.x2 << "," << c.z2 << " by " << c.angle;
        EXPECT_NEAR(c.dz, dz, 1e-5) << c.x2 << "," << c.z2 << " by " << c.angle;
    }
}

// A point turned about itself goes nowhere: no division by a zero distance.
TEST(RotateHelper, CoincidentPointsDoNotMove)
{
    // Both outputs must be exactly zero, not merely near it.
    float dx = 99, dz = 99;
    EXPECT_TRUE(RotateHelper(3, 4, 3, 4, 45, &dx, &dz));
    EXPECT_EQ(0.0f, dx);
    EXPECT_EQ(0.0f, dz);
}
