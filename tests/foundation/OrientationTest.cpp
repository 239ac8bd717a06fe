/*
 * Tests Orientation, a position plus three rotation angles in degrees. The setters and Interpolate
 * reduce angles to less than one whole turn, while Load and the arithmetic operators keep angles
 * exactly as given. Equality allows a small tolerance, but the less-than order compares each
 * member exactly, in turn. TransformMatrix, Draw and DrawReverse are checked against the GL
 * model-view matrix, so those tests need a GL context.
 */
#include "foundation/Orientation.h"

#include "foundation/File.h"
#include "foundation/Matrix.h"
#include "support/FileRoot.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"
#include "support/TestValues.h"

#include <gtest/gtest.h>

#include <string>

using namespace Trevalder;

TEST(Orientation, SettersRemoveWholeTurnsKeepingTheSign)
{
    struct Case
    {
        float in, out;
    };
    // Each case shows the sign-keeping remainder: 450 loses one turn and gives 90, -450 gives -90,
    // 720 gives 0, and 359 is already inside the range so it stays.
    const Case cases[] = {{450, 90}, {-450, -90}, {360, 0}, {370, 10}, {-370, -10},
                          {720, 0},  {-90, -90},  {359, 359}};
    for (const Case& c : cases)
    {
        Orientation o = MakeOrientation(1, 2, 3, 4, 5, 6);
        o.SetYRot(c.in);
        EXPECT_FLOAT_EQ(c.out, o.yRot) << c.in;
        EXPECT_GT(o.yRot, -360.0f);
        EXPECT_LT(o.yRot, 360.0f);
        // Only yRot may change; the other five members must be left as they were.
        EXPECT_EQ(MakeOrientation(1, 2, 3, 4, o.yRot, 6), o);
    }
    Orientation o;
    // -725 loses two turns and gives -5; 400 loses one turn and gives 40.
    o.SetXRot(-725);
    o.SetZRot(400);
    EXPECT_FLOAT_EQ(-5.0f, o.xRot);
    EXPECT_FLOAT_EQ(40.0f, o.zRot);
}

TEST(Orientation, InterpolateGoesStraightAndWraps)
{
    Orientation a = MakeOrientation(0, 0, 0, 0, 350, 400);
    Orientation b = MakeOrientation(2, 4, -2, 90, 10, 0);
    // At t = 0 the result is a, but its zRot of 400 is reduced to 40, so Interpolate wraps what it
    // returns.
    EXPECT_EQ(MakeOrientation(0, 0, 0, 0, 350, 40), Interpolate(a, b, 0));
    EXPECT_EQ(b, Interpolate(a, b, 1));
    // Angles blend as plain numbers, not by the shorter way round: yRot goes from 350 to 10
    // through 180, and zRot going from 400 to 0 gives 200.
    EXPECT_EQ(MakeOrientation(1, 2, -1, 45, 180, 200), Interpolate(a, b, 0.5f));
}

TEST(Orientation, EqualityIsTolerantButOrderIsExact)
{
    Orientation a = MakeOrientation(1, 2, 3, 4, 5, 6);
    // Each member differs by 0.00001, which equality tolerates; a difference of 0.0001 in one
    // member, checked below, already makes two orientations unequal.
    Orientation b = MakeOrientation(1.00001f, 2.00001f, 3.00001f, 4.00001f, 5.00001f, 6.00001f);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    // a is less because x decides first and 1 is below 1.00001, even though the two compare equal.
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(a < a);

    // Later members only decide a tie.
    EXPECT_TRUE(MakeOrientation(0, 9, 9, 9, 9, 9) < MakeOrientation(1, 0, 0, 0, 0, 0));
    EXPECT_TRUE(MakeOrientation(1, 2, 3, 4, 5, 6) < MakeOrientation(1, 2, 3, 4, 5, 7));
    EXPECT_FALSE(MakeOrientation(1, 2, 3, 4, 5, 6) == MakeOrientation(1, 2, 3, 4, 5, 6.0001f));
}

TEST(Orientation, ArithmeticAndSnapping)
{
    Orientation a = MakeOrientation(1, 2, 3, 300, 300, 300);
    Orientation sum = a + a;
    EXPECT_EQ(MakeOrientation(2, 4, 6, 600, 600, 600), sum); // no wrapping
    EXPECT_EQ(Orientation(), sum - a - a);
    EXPECT_EQ(VertexBase(1, 2, 3), a.GetVertex());

    // SnapTo rounds the position to multiples of 1 and the angles to multiples of 90, with halves
    // going away from zero: 0.5 becomes 1, -0.5 becomes -1, 2.4 becomes 2, 44 becomes 0, 46
    // becomes 90 and -135 becomes -180.
    Orientation s = MakeOrientation(0.5f, 2.4f, -0.5f, 44, 46, -135);
    s.SnapTo(1, 90);
    EXPECT_EQ(MakeOrientation(1, 2, -1, 0, 90, -180), s);
}

// TransformMatrix builds the same transform that Draw applies to the GL
// matrix, on top of whatever matrix was there.
TEST(Orientation, TransformMatrixMatchesDrawOnTheGlMatrix)
{
    REQUIRE_GL();
    const Orientation cases[] = {
        MakeOrientation(0, 0, 0, 0, 0, 0),   MakeOrientation(1, 2, 3, 0, 90, 0),     MakeOrientation(-4, 0.5f, 2, 30, 0, 0),
        MakeOrientation(0, 0, 0, 0, 0, 45),  MakeOrientation(1, -1, 7, 10, 200, -75), MakeOrientation(0.25f, 3, -2, -90, 45, 390),
    };
    // A start matrix with both a turn and a shift shows that TransformMatrix multiplies onto the
    // matrix it is given, in the same order that Draw uses on the current GL matrix.
    Matrix start;
    start.rotatex(0.3f);
    Matrix shift;
    shift.translate(2, 0, -1);
    start = start * shift;
    for (const Orientation& o : cases)
    {
        glLoadIdentity();
        o.Draw();
        Matrix gl;
        gl.ModelView();
        Matrix m;
        m.identity();
        o.TransformMatrix(&m);
        EXPECT_EQ(gl, m) << o.x << " " << o.yRot;

        start.LoadMatrix();
        o.Draw();
        gl.ModelView();
        m = start;
        o.TransformMatrix(&m);
        EXPECT_EQ(gl, m) << o.x << " " << o.yRot;
    }

    // A point is turned first, then moved: +x turned 90 about y is -z.
    Matrix m;
    m.identity();
    MakeOrientation(1, 2, 3, 0, 90, 0).TransformMatrix(&m);
    // (1, 0, 0) turned 90 degrees about y gives (0, 0, -1), and adding (1, 2, 3) gives (1, 2, 2).
    EXPECT_EQ(VertexBase(1, 2, 2), VertexBase(1, 0, 0) * m);
}

TEST(Orientation, DrawReverseRotatesThenTranslates)
{
    REQUIRE_GL();
    MakeOrientation(1, 2, 3, 0, 90, 0).DrawReverse();
    Matrix gl;
    gl.ModelView();
    // Turned by -90 about y: the translation (1, 2, 3) ends at (-3, 2, 1).
    EXPECT_EQ(VertexBase(-3, 2, 1), VertexBase() * gl);
    // The unit x offset, turned the reverse way, lands on +z, so it adds 1 to the z of (-3, 2, 1).
    EXPECT_EQ(VertexBase(-3, 2, 2), VertexBase(1, 0, 0) * gl);
}

namespace
{
class OrientationRecord : public FileRootTest
{
};
} // namespace

TEST_F(OrientationRecord, LoadsSixValuesAsTheyStand)
{
    // The leading 1 is not read as a value, as the missing-value test shows with a file holding
    // only that line. Comment lines are skipped, and 450 and -720 come back unwrapped.
    m_dir.Write("o.txt", "// an orientation\n1\n1\n-2\n3.5\n0\n450\n// turns are kept\n-720\n");
    File in;
    ASSERT_TRUE(in.OpenRead("o.txt"));
    Orientation o;
    ASSERT_TRUE(o.Load(&in));
    EXPECT_EQ(MakeOrientation(1, -2, 3.5f, 0, 450, -720), o);
}

TEST_F(OrientationRecord, AMissingValueIsNamed)
{
    const char* const messages[] = {
        "Expected orientation X.",          "Expected orientation Y.",          "Expected orientation Z.",
        "Expected orientation X rotation.", "Expected orientation Y rotation.", "Expected orientation Z rotation.",
    };
    std::string data = "1\n";
    // present counts the values in the file before the gap. Each pass appends present + 1 after
    // the leading 1, so values[i] must be i + 1 for the values read and 9 for the rest.
    for (int present = 0; present < 6; ++present)
    {
        m_dir.Write("short.txt", data);
        File in;
        ASSERT_TRUE(in.OpenRead("short.txt"));
        Orientation o = MakeOrientation(9, 9, 9, 9, 9, 9);
        ReportCapture capture;
        EXPECT_FALSE(o.Load(&in));
        EXPECT_TRUE(capture.Has(messages[present])) << messages[present];
        // Values read before the gap stay.
        const float values[6] = {o.x, o.y, o.z, o.xRot, o.yRot, o.zRot};
        for (int i = 0; i < 6; ++i)
        {
            EXPECT_EQ(i < present ? static_cast<float>(i + 1) : 9.0f, values[i]) << present << " " << i;
        }
        data += std::to_string(present + 1) + "\n";
    }
}
