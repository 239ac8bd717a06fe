#include "foundation/MgcDistance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace Trevalder;
using Mgc::Segment3;
using Mgc::Triangle3;
using Mgc::Vector3;

namespace
{

// The unit right triangle in the plane y = 0: corners (0,0,0), (1,0,0), (0,0,1).
Triangle3 Floor()
{
    return Triangle3::FromCorners(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1));
}

} // namespace

TEST(MgcDistance, PointToSegmentClampsToTheEnds)
{
    Segment3 s(Vector3(0, 0, 0), Vector3(2, 0, 0));
    float t = -1;
    EXPECT_FLOAT_EQ(Mgc::SqrDistance(Vector3(1, 3, 0), s, &t), 9.0f);
    EXPECT_FLOAT_EQ(t, 0.5f);
    EXPECT_FLOAT_EQ(Mgc::SqrDistance(Vector3(-3, 0, 4), s, &t), 25.0f);
    EXPECT_FLOAT_EQ(t, 0.0f);
    EXPECT_FLOAT_EQ(Mgc::SqrDistance(Vector3(5, 4, 0), s, &t), 25.0f);
    EXPECT_FLOAT_EQ(t, 1.0f);
    // A segment of no length is a point.
    EXPECT_FLOAT_EQ(Mgc::SqrDistance(Vector3(1, 1, 1), Segment3(Vector3(0, 0, 0), Vector3()), &t), 3.0f);
}

TEST(MgcDistance, SegmentToSegment)
{
    Segment3 a(Vector3(0, 0, 0), Vector3(1, 0, 0));
    // Skew: crossing above at height 2.
    EXPECT_FLOAT_EQ(Mgc::SqrDistance(a, Segment3(Vector3(0.5f, 2, -1), Vector3(0, 0, 2))), 4.0f);
    // Parallel and overlapping, one unit apart.
    EXPECT_FLOAT_EQ(Mgc::SqrDistance(a, Segment3(Vector3(0.5f, 1, 0), Vector3(3, 0, 0))), 1.0f);
    // Collinear, apart by a gap of 2.
    EXPECT_FLOAT_EQ(Mgc::SqrDistance(a, Segment3(Vector3(3, 0, 0), Vector3(1, 0, 0))), 4.0f);
    // Crossing.
    EXPECT_FLOAT_EQ(Mgc::SqrDistance(a, Segment3(Vector3(0.5f, -1, 0), Vector3(0, 2, 0))), 0.0f);
}

TEST(MgcDistance, PointToTriangleByRegion)
{
    struct Case
    {
        Vector3 p;
        float expected;
    } cases[] = {
        {Vector3(0.25f, 2, 0.25f), 4.0f},   // above the inside
        {Vector3(0.25f, -3, 0.25f), 9.0f},  // below: the triangle has two faces
        {Vector3(-1, 0, -1), 2.0f},         // beyond corner 0
        {Vector3(2, 0, 0), 1.0f},           // beyond corner 1
        {Vector3(0.5f, 0, -2), 4.0f},       // beyond edge 0-1
        {Vector3(1, 0, 1), 0.5f},           // beyond the long edge
        {Vector3(0.2f, 0, 0.2f), 0.0f},     // in the triangle
    };
    for (const Case& c : cases)
    {
        EXPECT_NEAR(Mgc::SqrDistance(c.p, Floor()), c.expected, 1e-6f)
            << c.p.x << " " << c.p.y << " " << c.p.z;
    }
}

TEST(MgcDistance, DegenerateTriangleIsItsEdges)
{
    // Three collinear corners along x from 0 to 2.
    Triangle3 line = Triangle3::FromCorners(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0));
    EXPECT_FLOAT_EQ(Mgc::SqrDistance(Vector3(1.5f, 3, 0), line), 9.0f);
    EXPECT_FLOAT_EQ(Mgc::SqrDistance(Segment3(Vector3(1.5f, 1, -1), Vector3(0, 0, 2)), line), 1.0f);
    EXPECT_FALSE(Mgc::TestIntersection(Segment3(Vector3(1.5f, 1, -1), Vector3(0, 0, 2)), line));
}

TEST(MgcDistance, SegmentThroughTriangleHasDistanceZero)
{
    Segment3 through(Vector3(0.2f, 1, 0.2f), Vector3(0, -2, 0));
    EXPECT_EQ(Mgc::SqrDistance(through, Floor()), 0.0f);
    EXPECT_TRUE(Mgc::TestIntersection(through, Floor()));

    // Ending exactly on the triangle still meets it.
    Segment3 onto(Vector3(0.2f, 1, 0.2f), Vector3(0, -1, 0));
    EXPECT_TRUE(Mgc::TestIntersection(onto, Floor()));

    // Lying in the triangle's plane and crossing it without an end inside.
    Segment3 inPlane(Vector3(-1, 0, 0.2f), Vector3(3, 0, 0));
    EXPECT_TRUE(Mgc::TestIntersection(inPlane, Floor()));
}

TEST(MgcDistance, SegmentMissingTriangle)
{
    struct Case
    {
        Segment3 s;
        float expected;
    } cases[] = {
        // Through the plane, beyond the long edge.
        {Segment3(Vector3(1, 1, 1), Vector3(0, -2, 0)), 0.5f},
        // Parallel above.
        {Segment3(Vector3(-1, 2, 0.1f), Vector3(3, 0, 0)), 4.0f},
        // Stopping short above.
        {Segment3(Vector3(0.2f, 3, 0.2f), Vector3(0, -1, 0)), 4.0f},
        // Passing beside corner 1.
        {Segment3(Vector3(2, -1, 0), Vector3(0, 2, 0)), 1.0f},
    };
    for (const Case& c : cases)
    {
        EXPECT_NEAR(Mgc::SqrDistance(c.s, Floor()), c.expected, 1e-6f);
        EXPECT_FALSE(Mgc::TestIntersection(c.s, Floor()));
    }
}

// The segment-triangle distance agrees with the smallest point-triangle
// distance over many points along the segment, for random shapes.
TEST(MgcDistance, SegmentToTriangleAgreesWithSampling)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coord(-2.0f, 2.0f);
    auto point = [&]() { return Vector3(coord(random), coord(random), coord(random)); };
    for (int i = 0; i < 200; ++i)
    {
        Triangle3 tri = Triangle3::FromCorners(point(), point(), point());
        Segment3 seg(point(), point());
        float exact = Mgc::SqrDistance(seg, tri);
        float sampled = 1e30f;
        const int steps = 2000;
        for (int k = 0; k <= steps; ++k)
        {
            sampled = std::min(sampled, Mgc::SqrDistance(seg.origin + seg.direction * (float(k) / steps), tri));
        }
        // Sampling can only overestimate; by at most the step's reach.
        EXPECT_LE(exact, sampled + 1e-5f) << i;
        float step = seg.direction.Length() / steps;
        float reach = std::sqrt(sampled) - std::sqrt(std::max(exact, 0.0f));
        EXPECT_LE(reach, step + 1e-4f) << i;
    }
}

TEST(MgcDistance, TriangleSphereTouchingCounts)
{
    EXPECT_TRUE(Mgc::TestIntersection(Floor(), Mgc::Sphere(Vector3(0.2f, 1, 0.2f), 1.0f)));
    EXPECT_FALSE(Mgc::TestIntersection(Floor(), Mgc::Sphere(Vector3(0.2f, 1, 0.2f), 0.99f)));
    EXPECT_TRUE(Mgc::TestIntersection(Floor(), Mgc::Sphere(Vector3(2, 0, 0), 1.0f)));
    EXPECT_FALSE(Mgc::TestIntersection(Floor(), Mgc::Sphere(Vector3(1, 0, 1), 0.7f)));
    EXPECT_TRUE(Mgc::TestIntersection(Floor(), Mgc::Sphere(Vector3(1, 0, 1), 0.71f)));
}
