/*
 * Checks PointInPolygon, which takes a corner count, a corner array and a point. It covers
 * triangles in both windings, points on an edge shared by two triangles, polygons with fewer than
 * three corners and a concave L shape.
 */
#include "foundation/MgcPolygon2.h"

#include <gtest/gtest.h>

using namespace Trevalder;
using Mgc::Vector2;

TEST(MgcPolygon2, InsideAndOutsideEitherWinding)
{
    Vector2 ccw[3] = {Vector2(0, 0), Vector2(4, 0), Vector2(0, 4)};
    Vector2 cw[3] = {Vector2(0, 0), Vector2(0, 4), Vector2(4, 0)};
    // The answers must not depend on winding.
    for (const Vector2* tri : {ccw, cw})
    {
        EXPECT_TRUE(Mgc::PointInPolygon(3, tri, Vector2(1, 1)));
        EXPECT_FALSE(Mgc::PointInPolygon(3, tri, Vector2(3, 3)));
        EXPECT_FALSE(Mgc::PointInPolygon(3, tri, Vector2(-1, 1)));
        EXPECT_FALSE(Mgc::PointInPolygon(3, tri, Vector2(1, -0.5f)));
    }
}

TEST(MgcPolygon2, SharedEdgeBelongsToExactlyOneSide)
{
    // A square split along its diagonal into two triangles.
    Vector2 lower[3] = {Vector2(0, 0), Vector2(2, 0), Vector2(2, 2)};
    Vector2 upper[3] = {Vector2(0, 0), Vector2(2, 2), Vector2(0, 2)};
    for (float t : {0.25f, 0.5f, 1.0f, 1.5f})
    {
        Vector2 seam(t, t);
        // Every point on the shared diagonal counts as inside exactly one of the two triangles,
        // never both or neither.
        EXPECT_NE(Mgc::PointInPolygon(3, lower, seam), Mgc::PointInPolygon(3, upper, seam)) << t;
    }
}

TEST(MgcPolygon2, TooFewCornersContainNothing)
{
    Vector2 two[2] = {Vector2(0, 0), Vector2(1, 1)};
    // Fewer than three corners contain nothing, including a null array with a count of 0.
    EXPECT_FALSE(Mgc::PointInPolygon(2, two, Vector2(0.5f, 0.5f)));
    EXPECT_FALSE(Mgc::PointInPolygon(0, 0, Vector2(0, 0)));
}

TEST(MgcPolygon2, ConcavePolygon)
{
    // An L shape.
    Vector2 l[6] = {Vector2(0, 0), Vector2(3, 0), Vector2(3, 1), Vector2(1, 1), Vector2(1, 3), Vector2(0, 3)};
    EXPECT_TRUE(Mgc::PointInPolygon(6, l, Vector2(0.5f, 2.5f)));
    EXPECT_TRUE(Mgc::PointInPolygon(6, l, Vector2(2.5f, 0.5f)));
    // (2,2) lies in the notch of the L, outside it though within its bounding box.
    EXPECT_FALSE(Mgc::PointInPolygon(6, l, Vector2(2, 2)));
}
