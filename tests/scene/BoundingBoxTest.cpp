/*
 * Checks the axis-aligned bounding box: intersection with boxes and spheres beyond a small
 * tolerance, growth by point and by union, translation, a quarter turn about Y, the sizes of an
 * empty box, and building a box from a loaded solid tree.
 */
#include "scene/BoundingBox.h"

#include "scene/BoundingSphere.h"
#include "scene/SolidComposite.h"
#include "scene/SolidLeaf.h"
#include "support/LeafFiles.h"

#include <gtest/gtest.h>

using namespace Trevalder;

TEST(BoundingBox, OverlapMustExceedTheTolerance)
{
    BoundingBox a(0, 1, 0, 1, 0, 1);
    EXPECT_FALSE(a.Intersects(BoundingBox(1, 2, 0, 1, 0, 1)));              // a shared face
    EXPECT_TRUE(a.Intersects(BoundingBox(0.9999f, 2, 0.9999f, 2, 0.9999f, 2))); // 0.0001 deep
    EXPECT_FALSE(a.Intersects(BoundingBox(0.99999f, 2, 0, 1, 0, 1)));       // within the tolerance
    // The sphere reaches x 0.9, 0.1 inside the box; with radius 0.5 it only touches the face at 1.
    EXPECT_TRUE(a.Intersects(BoundingSphere(VertexBase(1.5f, 0.5f, 0.5f), 0.6f)));
    EXPECT_FALSE(a.Intersects(BoundingSphere(VertexBase(1.5f, 0.5f, 0.5f), 0.5f)));
    EXPECT_FALSE(a.Intersects(BoundingBox())); // the empty box meets nothing
}

TEST(BoundingBox, GrowUniteMoveAndTurn)
{
    BoundingBox box;
    // On an empty box the first point sets both the minimum and the maximum; later points and the
    // union only extend them.
    box.SetIf(1, 2, 3);
    EXPECT_FLOAT_EQ(box.xmin, 1);
    EXPECT_FLOAT_EQ(box.xmax, 1);
    box.SetIf(-1, 5, 3);
    box.Union(BoundingBox(0, 4, 0, 0, -2, 0));
    EXPECT_FLOAT_EQ(box.xmin, -1);
    EXPECT_FLOAT_EQ(box.xmax, 4);
    EXPECT_FLOAT_EQ(box.ymin, 0);
    EXPECT_FLOAT_EQ(box.ymax, 5);
    EXPECT_FLOAT_EQ(box.zmin, -2);
    box.Translate(1, 1, 1);
    EXPECT_FLOAT_EQ(box.xmax, 5);
    EXPECT_FLOAT_EQ(box.zmin, -1);

    BoundingBox turned(0, 2, 7, 8, 0, 1);
    // A 90-degree turn maps (x, z) to (z, −x): x 0 to 2 becomes z −2 to 0, and z 0 to 1 becomes x
    // 0 to 1, with y untouched.
    turned.RotateY(90);
    EXPECT_NEAR(turned.xmin, 0, 1e-5);
    EXPECT_NEAR(turned.xmax, 1, 1e-5);
    EXPECT_NEAR(turned.zmin, -2, 1e-5);
    EXPECT_NEAR(turned.zmax, 0, 1e-5);
    EXPECT_FLOAT_EQ(turned.ymin, 7);
    EXPECT_FLOAT_EQ(turned.ymax, 8);

    BoundingBox cube;
    cube.SetFromSphere(BoundingSphere(VertexBase(1, 2, 3), 0.5f));
    // Each side is the centre plus or minus the radius, for example 1 − 0.5 and 3 + 0.5.
    EXPECT_FLOAT_EQ(cube.xmin, 0.5f);
    EXPECT_FLOAT_EQ(cube.zmax, 3.5f);
}

// Sizes read by the piece carrier, the room builder and the letter layout:
// an empty box has no size rather than a negative one.
TEST(BoundingBox, EmptyBoxHasNoNegativeSize)
{
    BoundingBox empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetXSize(), 0);
    EXPECT_EQ(empty.GetYSize(), 0);
    EXPECT_EQ(empty.GetZSize(), 0);
    BoundingBox flat(0, 3, 1, 1, -2, 2);
    // A flat box with equal y limits is still not empty, and its y size is 0.
    EXPECT_FALSE(flat.IsEmpty());
    EXPECT_FLOAT_EQ(flat.GetXSize(), 3);
    EXPECT_FLOAT_EQ(flat.GetYSize(), 0);
    EXPECT_FLOAT_EQ(flat.GetZSize(), 4);
}

TEST(BoundingBox, FromSolidTreeInModelSpace)
{
    SceneFiles files;
    files.Write("floor.leaf", LeafFile(7, "4", 2, UpFacingSquare(-1, 1, 0, -1, 1), false));
    files.Write("top.leaf", LeafFile(7, "4", 2, UpFacingSquare(0, 3, 2, 0, 1), false));
    files.Write("ghost.leaf", LeafFile(8, "4", 2, UpFacingSquare(-9, 9, -9, -9, 9), false, 0));
    // Placements are ignored: the meshes are laid over one another.
    files.Write("pair.comp", CompositeFile({{"floor.leaf", 100, 0, 0, 45}, {"top.leaf", 0, 50, 0, 0},
                                            {"ghost.leaf", 0, 0, 0, 0}, {"m.visb", 0, 0, 0, 0}}));
    SharedPtr<SolidComponent> pair = SolidComponent::LoadSolid("pair.comp");
    ASSERT_TRUE(pair);
    BoundingBox box;
    // The floor square spans x −1 to 1 at y 0 and the top square spans x 0 to 3 at y 2, while the
    // ghost leaf's ±9 square and the m.visb entry leave no mark on the box.
    box.SetFromSolid(pair.GetPtr());
    EXPECT_FLOAT_EQ(box.xmin, -1);
    EXPECT_FLOAT_EQ(box.xmax, 3);
    EXPECT_FLOAT_EQ(box.ymin, 0);
    EXPECT_FLOAT_EQ(box.ymax, 2);
    EXPECT_FLOAT_EQ(box.zmin, -1);
    EXPECT_FLOAT_EQ(box.zmax, 1);
    BoundingBox none;
    // A null solid leaves the box empty.
    none.SetFromSolid(0);
    EXPECT_TRUE(none.IsEmpty());
}
