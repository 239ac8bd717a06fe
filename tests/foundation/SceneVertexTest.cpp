#include "foundation/SceneVertex.h"

#include "foundation/Angle.h"
#include "foundation/Matrix.h"

#include <gtest/gtest.h>

using namespace Trevalder;

TEST(SceneVertex, StartsWithEverythingZero)
{
    SceneVertex v(1, 2, 3);
    EXPECT_EQ(VertexBase(1, 2, 3), v.GetRelative());
    EXPECT_EQ(VertexBase(), v.GetAbsolute());
    EXPECT_EQ(VertexBase(), v.GetNormal());
    SceneVertex fromPoint(VertexBase(4, 5, 6));
    EXPECT_EQ(VertexBase(4, 5, 6), fromPoint);
}

TEST(SceneVertex, NormalIsKeptUnitLength)
{
    SceneVertex v;
    v.SetNormal(0, 3, 4);
    EXPECT_EQ(VertexBase(0, 0.6f, 0.8f), v.GetNormal());
    v.SetNormal(0, 0, 0);
    EXPECT_EQ(VertexBase(), v.GetNormal());
}

TEST(SceneVertex, AbsoluteAndRelativeCoordinatesGoThroughTheMatrix)
{
    Matrix r, t;
    r.rotatey(DegToRad(90));
    t.translate(10, 0, 0);
    Matrix m = r * t;

    SceneVertex v(1, 2, 0);
    v.CalcAbsoluteCoord(m);
    EXPECT_EQ(VertexBase(10, 2, -1), v.GetAbsolute());
    EXPECT_EQ(VertexBase(1, 2, 0), v.GetRelative());

    v.SetRelative(0, 0, 0);
    ASSERT_TRUE(v.CalcRelativeCoord(m));
    EXPECT_EQ(VertexBase(1, 2, 0), v.GetRelative());

    // No inverse: the relative position stays as it was.
    Matrix flat;
    flat.Scale(1, 0.0004f, 1);
    v.SetRelative(7, 8, 9);
    EXPECT_FALSE(v.CalcRelativeCoord(flat));
    EXPECT_EQ(VertexBase(7, 8, 9), v.GetRelative());
}
