/*
 * Checks a single-mesh solid loaded from a leaf file that each test writes through SceneFiles. The
 * tests cover polygon indexing, placing the mesh with an orientation matrix, line and box
 * collision, cloning, and the file flags that make a mesh non-solid or solid but unseen. Collision
 * queries are made only after CreateBoundingSphere and StoreHeights have both been given the same
 * placement matrix.
 */
#include "scene/SolidLeaf.h"

#include "foundation/Matrix.h"
#include "scene/BoundingBox.h"
#include "scene/LeafData.h"
#include "support/LeafFiles.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

// Starts from identity and lets the orientation apply its own transform, so the matrix holds
// exactly the orientation's placement.
Matrix Placed(const Orientation& o)
{
    Matrix m;
    m.identity();
    o.TransformMatrix(&m);
    return m;
}

// A wall 2 wide and 2 high in the plane z = 0, facing +z, over x -1..1.
std::vector<TestFace> Wall()
{
    return FacingSquare(-1, 1, 0, 2, 0);
}

} // namespace

TEST(SolidLeaf, PolygonAccessIsRangeChecked)
{
    SolidLeaf empty;
    EXPECT_EQ(empty.GetPolygon(0), nullptr);
    EXPECT_FALSE(empty.IsSolid());
    EXPECT_EQ(empty.GetNumberOfPolygons(), 0);

    SceneFiles files;
    files.Write("wall.leaf", LeafFile(7, "4", 2, Wall(), false));
    SolidLeaf leaf;
    ASSERT_TRUE(leaf.Load("wall.leaf"));
    // The wall mesh has two polygons, so index 1 is the last valid one, and both 2 and -1 fall
    // outside the range.
    EXPECT_NE(leaf.GetPolygon(1), nullptr);
    EXPECT_EQ(leaf.GetPolygon(2), nullptr);
    EXPECT_EQ(leaf.GetPolygon(-1), nullptr);
}

TEST(SolidLeaf, PlacedWallCollidesWhereItStands)
{
    SceneFiles files;
    files.Write("wall.leaf", LeafFile(7, "4", 2, Wall(), false));
    SolidLeaf leaf;
    ASSERT_TRUE(leaf.Load("wall.leaf"));
    // Turned to face +x and moved to x = 5.
    Orientation o;
    o.x = 5;
    o.yRot = 90;
    leaf.CreateBoundingSphere(Placed(o));
    leaf.StoreHeights(Placed(o));
    EXPECT_NEAR(leaf.GetBoundingSphere()->GetCentre().x, 5, 1e-5);
    // Stood upright, the wall stores both its polygons as walls and none as heights.
    EXPECT_EQ(leaf.GetHeightServer()->GetNumWallPolys(), 2);
    EXPECT_EQ(leaf.GetHeightServer()->GetNumHeightPolys(), 0);

    // Coming from +x it hits the wall's face; from -x its back.
    EXPECT_TRUE(leaf.LineIntersects(VertexBase(8, 1, 0), VertexBase(4, 1, 0), 0.2f));
    // Crossing from the back side does not count as a hit.
    EXPECT_FALSE(leaf.LineIntersects(VertexBase(2, 1, 0), VertexBase(6, 1, 0), 0.2f));
    // At z = 3 the line passes beside the turned wall, which spans only z -1..1.
    EXPECT_FALSE(leaf.LineIntersects(VertexBase(8, 1, 3), VertexBase(4, 1, 3), 0.2f));

    // This box straddles the plane x = 5, while the next one lies wholly in front of it.
    EXPECT_TRUE(leaf.BoxIntersects(BoundingBox(4.5f, 5.5f, 0, 1, -0.5f, 0.5f)));
    EXPECT_FALSE(leaf.BoxIntersects(BoundingBox(5.5f, 6.5f, 0, 1, -0.5f, 0.5f)));

    // A clone shares the mesh and starts without heights.
    SharedPtr<SolidComponent> copy = leaf.Clone();
    SolidLeaf* pCopy = dynamic_cast<SolidLeaf*>(copy.GetPtr());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetLeafData(), leaf.GetLeafData());
    EXPECT_EQ(pCopy->GetHeightServer()->GetNumWallPolys(), 0);
    EXPECT_NEAR(pCopy->GetBoundingSphere()->GetCentre().x, 5, 1e-5);
}

TEST(SolidLeaf, NonSolidMeshNeverCollidesInvisibleOneDoes)
{
    SceneFiles files;
    // Both files hold the same up-facing square and differ only in LeafFile's trailing arguments.
    files.Write("ghost.leaf", LeafFile(8, "4", 2, UpFacingSquare(-1, 1, 0, -1, 1), false, 0));
    files.Write("hidden.leaf", LeafFile(11, "4", 2, UpFacingSquare(-1, 1, 0, -1, 1), false, 1, 0));
    Matrix identity;
    identity.identity();
    BoundingSphere probe(VertexBase(0, 0, 0), 1);

    SolidLeaf ghost;
    ASSERT_TRUE(ghost.Load("ghost.leaf"));
    ghost.CreateBoundingSphere(identity);
    ghost.StoreHeights(identity);
    HeightServer hs;
    ghost.AddHeights(&hs, probe);
    EXPECT_EQ(hs.GetNumHeightPolys(), 0);
    EXPECT_FALSE(ghost.LineIntersects(VertexBase(0, 1, 0), VertexBase(0, -1, 0), 0.1f));
    EXPECT_FALSE(ghost.BoxIntersects(BoundingBox(-1, 1, -1, 1, -1, 1)));
    BoundingBox measured;
    measured.SetFromSolid(&ghost);
    // A non-solid leaf gives SetFromSolid nothing to measure, so the box stays empty.
    EXPECT_TRUE(measured.IsEmpty());

    SolidLeaf hidden;
    ASSERT_TRUE(hidden.Load("hidden.leaf"));
    hidden.CreateBoundingSphere(identity);
    hidden.StoreHeights(identity);
    hidden.AddHeights(&hs, probe);
    // hs is shared, and the ghost added nothing to it, so both height polygons come from the
    // hidden leaf.
    EXPECT_EQ(hs.GetNumHeightPolys(), 2);
}
