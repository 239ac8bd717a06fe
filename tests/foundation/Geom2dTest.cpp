/*
 * Checks the 2D segment intersection test against a table of crossing, touching and missing
 * segment pairs. It also checks the tolerant equality of points and lines, vector normalisation
 * and the dot product.
 */
#include "foundation/Geom2d.h"

#include <gtest/gtest.h>

using namespace Trevalder;
using namespace Trevalder::Geom2d;

TEST(Geom2d, IntersectsOnATableOfSegments)
{
    // One row per segment pair: whether they should cross and, if they do, the point where they
    // meet.
    struct Case
    {
        Line2d a, b;
        bool crosses;
        Point2d at;
    };
    const Case cases[] = {
        {{{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, true, {1, 1}},    // an X
        {{{0, 0}, {1, 0}}, {{1, 0}, {1, 5}}, true, {1, 0}},    // touch at an end point
        {{{0, 0}, {1, 0}}, {{2, -1}, {2, 1}}, false, {}},      // would cross beyond a's end
        {{{0, 0}, {4, 0}}, {{2, 1}, {2, 3}}, false, {}},       // would cross beyond b's end
        {{{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, false, {}},       // collinear overlap
        {{{0, 0}, {2, 0}}, {{0, 1}, {2, 1}}, false, {}},       // parallel
        {{{-1, 3}, {3, 3}}, {{1, 0}, {1, 10}}, true, {1, 3}},
    };
    for (const Case& c : cases)
    {
        // Seeded far from every expected answer, so a crossing reported without writing the point
        // fails the comparison below.
        Point2d out(-99, -99);
        EXPECT_EQ(c.crosses, Intersects(c.a, c.b, &out));
        // Only crossing cases check the point; what out holds after a miss is left untested.
        if (c.crosses)
        {
            EXPECT_EQ(c.at, out) << out.x << "," << out.y;
        }
    }
}

TEST(Geom2d, PointsLinesAndVectors)
{
    // Point equality allows a difference of 0.00004 in a coordinate but not 0.0001, so it compares
    // within a small tolerance.
    EXPECT_EQ(Point2d(1, 2), Point2d(1.00004f, 1.99996f));
    EXPECT_FALSE(Point2d(1, 2) == Point2d(1.0001f, 2));
    // A line equals the same line with its end points swapped.
    EXPECT_EQ(Line2d(Point2d(0, 0), Point2d(1, 1)), Line2d(Point2d(1, 1), Point2d(0, 0)));
    EXPECT_FALSE(Line2d(Point2d(0, 0), Point2d(1, 1)) == Line2d(Point2d(0, 0), Point2d(1, 2)));

    Vec2d v(3, 4);
    v.Normalize();
    EXPECT_FLOAT_EQ(0.6f, v.x);
    EXPECT_FLOAT_EQ(0.8f, v.y);
    // A zero-length vector stays zero when normalised instead of becoming NaN from a division by
    // its length.
    Vec2d zero;
    zero.Normalize();
    EXPECT_EQ(0.0f, zero.x);
    EXPECT_EQ(0.0f, zero.y);
    // 1*3 + 2*4 = 11.
    EXPECT_FLOAT_EQ(11.0f, DotProduct(Vec2d(1, 2), Vec2d(3, 4)));
}
