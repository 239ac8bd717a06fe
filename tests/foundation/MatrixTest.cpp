/*
 * Checks the 4x4 float matrix: it starts as all zeros, and each setter replaces the whole matrix.
 * Points are row vectors multiplied on the left, with the translation in elements 12 to 14, so in
 * a product the left factor acts first. The tests also cover inversion and its determinant limit,
 * printing, and agreement with the matrices of a live OpenGL context.
 */
#include "foundation/Matrix.h"

#include "foundation/Angle.h"
#include "support/GlContext.h"
#include "support/TestValues.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Trevalder;

TEST(Matrix, StartsZeroAndSettersOverwriteEverything)
{
    Matrix m;
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ(0.0f, m[i]);
    }
    // translate builds an identity plus translation, so calling identity first is not what sets
    // the diagonal.
    m.identity();
    m.translate(1, 2, 3);
    Matrix expected = IdentityMatrix();
    expected[12] = 1;
    expected[13] = 2;
    expected[14] = 3;
    EXPECT_EQ(expected, m);

    // Scale replaces the earlier translation instead of composing with it: element 12 is back to
    // 0.
    m.Scale(2, 3, 4);
    EXPECT_EQ(VertexBase(2, 6, 12), VertexBase(1, 2, 3) * m);
    EXPECT_EQ(1.0f, m[15]);
    EXPECT_EQ(0.0f, m[12]);
}

TEST(Matrix, ProductAppliesTheLeftFactorFirst)
{
    Matrix t;
    t.translate(1, 0, 0);
    Matrix r;
    r.rotatey(static_cast<float>(PI / 2));
    // t * r moves the origin to (1,0,0), then turns it a quarter about y to (0,0,-1); r * t turns
    // the origin, which stays put, then moves it.
    EXPECT_EQ(VertexBase(0, 0, -1), VertexBase() * (t * r));
    EXPECT_EQ(VertexBase(1, 0, 0), VertexBase() * (r * t));

    Matrix x;
    x.rotatex(static_cast<float>(PI / 2));
    EXPECT_EQ(VertexBase(0, 0, 1), VertexBase(0, 1, 0) * x);
    Matrix z;
    z.rotatez(static_cast<float>(PI / 2));
    EXPECT_EQ(VertexBase(-1, 0, 0), VertexBase(0, 1, 0) * z);
}

TEST(Matrix, InverseNeedsADeterminantOfAtLeastHalfAThousandth)
{
    Matrix nearlySingular;
    nearlySingular.Scale(0.0004f, 1, 1);
    Matrix out = IdentityMatrix();
    out[3] = 7;
    // A scale of 0.0004 gives a determinant below 0.0005, so inversion fails and out keeps its 7.
    EXPECT_FALSE(nearlySingular.inverse(&out));
    EXPECT_EQ(7.0f, out[3]);

    Matrix thin;
    thin.Scale(0.001f, 1, 1);
    ASSERT_TRUE(thin.inverse(&out));
    EXPECT_NEAR(1000.0f, out[0], 0.01);
}

TEST(Matrix, InverseUndoesAGeneralTransform)
{
    Matrix t, r, s;
    t.translate(1, -2, 3);
    r.rotatey(0.7f);
    s.Scale(2, 3, 0.5f);
    Matrix m = s * r * t;
    Matrix inv;
    ASSERT_TRUE(m.inverse(&inv));
    EXPECT_EQ(IdentityMatrix(), m * inv);
    VertexBase p(0.25f, 4, -1);
    EXPECT_EQ(p, (p * m) * inv);

    // In place as well.
    ASSERT_TRUE(m.inverse(&m));
    EXPECT_EQ(inv, m);
}

TEST(Matrix, PrintsFourTabSeparatedLines)
{
    Matrix m;
    m.translate(1, 2, 3);
    std::ostringstream os;
    os << m;
    // One row per line, so the translation is in the last line.
    EXPECT_EQ("1\t0\t0\t0\n0\t1\t0\t0\n0\t0\t1\t0\n1\t2\t3\t1\n", os.str());
}

// The product order matches OpenGL's: glTranslate then glRotate is r * t.
TEST(Matrix, MatchesTheModelViewMatrixOfOpenGL)
{
    REQUIRE_GL();
    glTranslatef(1, 2, 3);
    glRotatef(30, 0, 1, 0);
    glScalef(2, 2, 2);
    Matrix gl;
    gl.ModelView();

    Matrix t, r, s;
    t.translate(1, 2, 3);
    r.rotatey(DegToRad(30));
    s.Scale(2, 2, 2);
    // Each GL call multiplies onto the current matrix, so GL's translate, rotate, scale sequence
    // equals s * r * t here.
    EXPECT_EQ(s * r * t, gl);

    Matrix loaded;
    loaded.rotatez(1.0f);
    loaded.LoadMatrix();
    Matrix back;
    back.ModelView();
    EXPECT_EQ(loaded, back);

    glMatrixMode(GL_PROJECTION);
    glOrtho(-2, 2, -1, 1, 1, 3);
    Matrix projection;
    projection.Projection();
    // glOrtho(-2,2,-1,1,1,3) puts 2/(2 - -2) = 0.5 in element 0 and -(3 + 1)/(3 - 1) = -2 in
    // element 14.
    EXPECT_FLOAT_EQ(0.5f, projection[0]);
    EXPECT_FLOAT_EQ(-2.0f, projection[14]);
    // Switches back so that later GL calls act on the modelview matrix again.
    glMatrixMode(GL_MODELVIEW);
}
