/*
 * Tests VertexBase, a three-float point whose ==, < and std::map keying share one per-axis
 * tolerance, along with its compound arithmetic, squared distance, Normalize, SnapTo and "(x, y,
 * z)" stream output.
 */
#include "foundation/VertexBase.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using namespace Trevalder;

TEST(VertexBase, EqualityAndOrderShareOneTolerance)
{
    VertexBase a(0, 0, 0);
    VertexBase b(4e-05f, 1, 0);
    // x within the tolerance: y decides.
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(a == b);

    // Every axis of c is within 4e-05 of a, so c is neither less nor greater than a, and the map
    // below stores it under a's key.
    VertexBase c(4e-05f, -4e-05f, 4e-05f);
    EXPECT_TRUE(a == c);
    EXPECT_FALSE(a < c);
    EXPECT_FALSE(c < a);

    // Just outside the tolerance on z alone.
    VertexBase d(0, 0, 6e-05f);
    EXPECT_FALSE(a == d);
    EXPECT_TRUE(a < d);

    // Points within the tolerance are one key.
    std::map<VertexBase, int> keys;
    keys[a] = 1;
    keys[c] = 2;
    keys[d] = 3;
    EXPECT_EQ(2u, keys.size());
    EXPECT_EQ(2, keys[a]);
}

TEST(VertexBase, Arithmetic)
{
    VertexBase v(1, 2, 3);
    v += VertexBase(1, 1, 1);
    EXPECT_EQ(VertexBase(2, 3, 4), v);
    v -= VertexBase(2, 0, 0);
    EXPECT_EQ(VertexBase(0, 3, 4), v);
    v *= 2;
    EXPECT_EQ(VertexBase(0, 6, 8), v);
    EXPECT_FLOAT_EQ(100.0f, SquareDist(v, VertexBase()));
    v.Normalize();
    EXPECT_EQ(VertexBase(0, 0.6f, 0.8f), v);

    VertexBase zero;
    zero.Normalize();
    EXPECT_EQ(0.0f, zero.x);
    EXPECT_EQ(0.0f, zero.y);
    EXPECT_EQ(0.0f, zero.z);

    // SnapTo(1) rounds each coordinate to a whole unit: 0.5 to 1, -0.5 to -1 and 1.49 to 1.
    VertexBase s(0.5f, -0.5f, 1.49f);
    s.SnapTo(1);
    EXPECT_EQ(VertexBase(1, -1, 1), s);
}

TEST(VertexBase, PrintsAsATriple)
{
    std::ostringstream os;
    os << VertexBase(1.5f, -2, 0);
    EXPECT_EQ("(1.5, -2, 0)", os.str());
}
