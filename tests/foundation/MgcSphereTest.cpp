#include "foundation/MgcSphere.h"

#include <gtest/gtest.h>

using namespace Trevalder;
using Mgc::Sphere;
using Mgc::Vector3;

TEST(MgcSphere, MergeApartSpheres)
{
    Sphere m = Mgc::MergeSpheres(Sphere(Vector3(0, 0, 0), 1), Sphere(Vector3(3, 0, 0), 1));
    EXPECT_FLOAT_EQ(m.centre.x, 1.5f);
    EXPECT_FLOAT_EQ(m.centre.y, 0.0f);
    EXPECT_FLOAT_EQ(m.radius, 2.5f);

    // Unequal radii: the result touches the far side of both.
    m = Mgc::MergeSpheres(Sphere(Vector3(0, 0, 0), 1), Sphere(Vector3(0, 4, 0), 2));
    EXPECT_FLOAT_EQ(m.radius, 3.5f);
    EXPECT_FLOAT_EQ(m.centre.y, 2.5f);
}

TEST(MgcSphere, OneHoldingTheOtherWins)
{
    Sphere big(Vector3(0, 0, 0), 5);
    Sphere small(Vector3(1, 0, 0), 1);
    Sphere m = Mgc::MergeSpheres(big, small);
    EXPECT_FLOAT_EQ(m.radius, 5.0f);
    EXPECT_FLOAT_EQ(m.centre.x, 0.0f);
    m = Mgc::MergeSpheres(small, big);
    EXPECT_FLOAT_EQ(m.radius, 5.0f);
    EXPECT_FLOAT_EQ(m.centre.x, 0.0f);
}

TEST(MgcSphere, PointMergedIntoSphereAndCoincidentCentres)
{
    // A point (radius 0) merged with a sphere holds both.
    Sphere m = Mgc::MergeSpheres(Sphere(Vector3(-4, 0, 0), 0), Sphere(Vector3(0, 0, 0), 1));
    EXPECT_FLOAT_EQ(m.radius, 2.5f);
    EXPECT_FLOAT_EQ(m.centre.x, -1.5f);
    // Equal spheres at one place: the second (equal) one.
    m = Mgc::MergeSpheres(Sphere(Vector3(1, 1, 1), 2), Sphere(Vector3(1, 1, 1), 2));
    EXPECT_FLOAT_EQ(m.radius, 2.0f);
}
