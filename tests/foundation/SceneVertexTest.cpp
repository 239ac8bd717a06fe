/*
 * Tests SceneVertex, a point with a relative position, an absolute position worked out through a
 * Matrix, and a unit normal. CalcAbsoluteCoord maps relative to absolute, and CalcRelativeCoord
 * maps back through the inverse. When the matrix has no inverse, CalcRelativeCoord leaves the
 * relative position alone. Save and Load exchange the three relative coordinates as text records.
 */
#include "foundation/SceneVertex.h"

#include "foundation/Angle.h"
#include "foundation/File.h"
#include "foundation/Matrix.h"
#include "support/FileRoot.h"
#include "support/ReportCapture.h"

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
    // The length is 5, so each part is divided by 5, giving (0, 0.6, 0.8).
    v.SetNormal(0, 3, 4);
    EXPECT_EQ(VertexBase(0, 0.6f, 0.8f), v.GetNormal());
    v.SetNormal(0, 0, 0);
    // A zero vector stays zero instead of being divided by its zero length.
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
    // (1, 2, 0) turned 90 degrees about y is (0, 2, -1), then it is moved 10 along x.
    EXPECT_EQ(VertexBase(10, 2, -1), v.GetAbsolute());
    EXPECT_EQ(VertexBase(1, 2, 0), v.GetRelative());

    v.SetRelative(0, 0, 0);
    ASSERT_TRUE(v.CalcRelativeCoord(m));
    EXPECT_EQ(VertexBase(1, 2, 0), v.GetRelative());

    // No inverse: the relative position stays as it was.
    Matrix flat;
    // A y scale this small is treated as having no inverse.
    flat.Scale(1, 0.0004f, 1);
    v.SetRelative(7, 8, 9);
    EXPECT_FALSE(v.CalcRelativeCoord(flat));
    EXPECT_EQ(VertexBase(7, 8, 9), v.GetRelative());
}

namespace
{
class SceneVertexRecord : public FileRootTest
{
};
} // namespace

TEST_F(SceneVertexRecord, LoadsWhatSaveWrote)
{
    {
        File out;
        ASSERT_TRUE(out.OpenWrite("vertex.txt", 1));
        EXPECT_TRUE(SceneVertex(1.5f, -2, 1e-05f).Save(&out));
        ASSERT_TRUE(out.Commit());
    }
    EXPECT_NE(std::string::npos, m_dir.Read("vertex.txt").find("\n// x, y, z\n1.5\n-2\n1e-05\n"));

    File in;
    ASSERT_TRUE(in.OpenRead("vertex.txt"));
    SceneVertex v;
    ASSERT_TRUE(v.Load(&in));
    EXPECT_EQ(VertexBase(1.5f, -2, 1e-05f), v);
}

TEST_F(SceneVertexRecord, AMissingCoordinateIsNamed)
{
    struct Case
    {
        const char* data;
        const char* message;
        VertexBase kept;
    };
    // In the last case the comment line is skipped, so 4 and 5 fill X and Y and only Z is missing.
    const Case cases[] = {
        {"1\n", "Expected vertex X.", VertexBase(9, 9, 9)},
        {"1\n4\n", "Expected vertex Y.", VertexBase(4, 9, 9)},
        {"1\n4\n// only two\n5\n", "Expected vertex Z.", VertexBase(4, 5, 9)},
    };
    for (const Case& c : cases)
    {
        m_dir.Write("short.txt", c.data);
        File in;
        ASSERT_TRUE(in.OpenRead("short.txt"));
        SceneVertex v(9, 9, 9);
        ReportCapture capture;
        EXPECT_FALSE(v.Load(&in));
        EXPECT_TRUE(capture.Has(c.message)) << c.message;
        EXPECT_EQ(c.kept, v) << c.message;
    }
}
