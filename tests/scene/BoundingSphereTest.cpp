/*
 * These tests check BoundingSphere's overlap tests against spheres and line segments, how two
 * spheres merge and compare, how a sphere is saved to and loaded from a scene file, and how a
 * SolidLeaf builds its sphere from its polygons' positions after a transform. Spheres are built
 * straight from a centre and radius, while the file cases go through SceneFiles and File. Load
 * failures are read back through ReportCapture's last line.
 */
#include "scene/BoundingSphere.h"

#include "foundation/File.h"
#include "foundation/Matrix.h"
#include "scene/LeafData.h"
#include "scene/Polygon.h"
#include "scene/SolidLeaf.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

// Builds a three-vertex polygon and adds it to the mesh. The pointer is returned so a test can
// read the vertices' positions back after the sphere is built.
Polygon* AddTriangle(LeafData* pMesh, const SceneVertex& a, const SceneVertex& b, const SceneVertex& c)
{
    Polygon* pPolygon = new Polygon;
    pPolygon->AddVertex(a);
    pPolygon->AddVertex(b);
    pPolygon->AddVertex(c);
    pMesh->AddPolygon(pPolygon);
    return pPolygon;
}

} // namespace

TEST(BoundingSphere, SphereAgainstSphere)
{
    // Each row places sphere b on the x axis at the given distance from sphere a at the origin.
    // Both call orders must agree.
    struct Case
    {
        float distance, r1, r2;
        bool meet;
    } cases[] = {
        {2.0f, 1, 1, false},      // touching is not enough
        {1.999f, 1, 1, true},
        {0.0f, 0.00001f, 5, false}, // too small to count
        {0.0f, 5, 0, false},        // a point never meets anything
    };
    for (const Case& c : cases)
    {
        BoundingSphere a(VertexBase(0, 0, 0), c.r1);
        BoundingSphere b(VertexBase(c.distance, 0, 0), c.r2);
        EXPECT_EQ(a.Intersects(b), c.meet) << c.distance << " " << c.r1 << " " << c.r2;
        EXPECT_EQ(b.Intersects(a), c.meet);
    }
}

TEST(BoundingSphere, SegmentTouchingCounts)
{
    BoundingSphere s(VertexBase(0, 0, 0), 1);
    EXPECT_TRUE(s.Intersects(VertexBase(-3, 0, 0), VertexBase(-1, 0, 0), 0));  // ends on the surface
    EXPECT_FALSE(s.Intersects(VertexBase(-3, 0, 0), VertexBase(-1.01f, 0, 0), 0));
    EXPECT_TRUE(s.Intersects(VertexBase(-3, 0.5f, 0), VertexBase(3, 0.5f, 0), 0)); // passes through
    EXPECT_FALSE(s.Intersects(VertexBase(-3, 2, 0), VertexBase(3, 2, 0), 100)); // the float is not a thickness
}

TEST(BoundingSphere, MergeKeepsTheOtherWhenAddingAPoint)
{
    BoundingSphere a(VertexBase(0, 0, 0), 1);
    BoundingSphere b(VertexBase(3, 0, 0), 1);
    // The merged sphere spans x = -1 to 4, so its centre is 1.5 and its radius 2.5.
    BoundingSphere m = a + b;
    EXPECT_TRUE(m == BoundingSphere(VertexBase(1.5f, 0, 0), 2.5f));

    BoundingSphere big(VertexBase(0, 0, 0), 5);
    // A sphere already inside the larger one leaves the larger unchanged.
    EXPECT_TRUE(big + BoundingSphere(VertexBase(1, 0, 0), 1) == big);

    BoundingSphere point(VertexBase(10, 0, 0), 0);
    // Adding a zero-radius sphere to a keeps a as it is, but += on the point grows it. The span
    // runs from -1 to 10, giving centre 4.5 and radius 5.5.
    EXPECT_TRUE(a + point == a);
    BoundingSphere grown = point;
    grown += a;
    EXPECT_FLOAT_EQ(grown.GetRadius(), 5.5f);
    EXPECT_FLOAT_EQ(grown.GetCentre().x, 4.5f);

    // Equality here tolerates a tiny shift of the centre but not the tiny change of radius.
    EXPECT_FALSE(BoundingSphere(VertexBase(0, 0, 0), 1) == BoundingSphere(VertexBase(0, 0, 0), 1.000001f));
    EXPECT_TRUE(BoundingSphere(VertexBase(0, 0, 0), 1) == BoundingSphere(VertexBase(0.00001f, 0, 0), 1));
}

TEST(BoundingSphere, RecordLoadsWholeOrNotAtAll)
{
    SceneFiles files;
    files.Write("good.txt", "1\n// Sphere x, y, z, r\n1\n2\n3\n4\n");
    files.Write("short.txt", "1\n1\n2\n");
    files.Write("noradius.txt", "1\n1\n2\n3\n");
    // The starting values differ from every file, so a successful Load must overwrite all four.
    BoundingSphere s(VertexBase(9, 9, 9), 9);
    {
        File f;
        ASSERT_TRUE(f.OpenRead("good.txt"));
        EXPECT_TRUE(s.Load(&f));
        EXPECT_TRUE(s == BoundingSphere(VertexBase(1, 2, 3), 4));
    }
    struct Case
    {
        const char* name;
        const char* message;
    } cases[] = {{"short.txt", "Failed to load bounding sphere centre"},
                 {"noradius.txt", "Failed to load bounding sphere radius"}};
    // Each truncated file stops before a different field, and the report names that field. The
    // sphere keeps what good.txt gave it.
    for (const Case& c : cases)
    {
        File f;
        ASSERT_TRUE(f.OpenRead(c.name));
        ReportCapture capture;
        EXPECT_FALSE(s.Load(&f));
        EXPECT_EQ(capture.Lines().back(), c.message);
        EXPECT_TRUE(s == BoundingSphere(VertexBase(1, 2, 3), 4)); // unchanged
    }
    {
        File out;
        ASSERT_TRUE(out.OpenWrite("saved.txt", 1));
        EXPECT_TRUE(BoundingSphere(VertexBase(5, 6, 7), 8).Save(&out));
        File notOpen;
        // Saving through a File that was never opened fails.
        EXPECT_FALSE(BoundingSphere(VertexBase(5, 6, 7), 8).Save(&notOpen)); // nothing written
    }
    File in;
    ASSERT_TRUE(in.OpenRead("saved.txt"));
    EXPECT_TRUE(s.Load(&in));
    EXPECT_TRUE(s == BoundingSphere(VertexBase(5, 6, 7), 8));
    // The saved text carries the same header comment line as the hand-written file, and Load reads
    // past it.
    EXPECT_NE(files.Dir().Read("saved.txt").find("// Sphere x, y, z, r"), std::string::npos);
}

TEST(BoundingSphere, FromLeafWorldPositions)
{
    // All beyond x = 10000: the extent's minimum stays at its start value.
    LeafData mesh("far.leaf");
    Polygon* pPolygon = AddTriangle(&mesh, SceneVertex(20000, 0, 0), SceneVertex(20002, 0, 0), SceneVertex(20001, 1, 0));
    SolidLeaf leaf(&mesh);
    Matrix identity;
    identity.identity();
    leaf.CreateBoundingSphere(identity);
    const BoundingSphere& s = *leaf.GetBoundingSphere();
    // The x extent runs from the start minimum of 10000 to 20002, so the centre is (10000 + 20002)
    // / 2 = 15001.
    EXPECT_FLOAT_EQ(s.GetCentre().x, 15001);
    for (int i = 0; i < 3; ++i)
    {
        // Every vertex must still lie within the radius, with a small tolerance for float error.
        EXPECT_LE(std::sqrt(SquareDist(s.GetCentre(), pPolygon->GetVertex(i).GetAbsolute())), s.GetRadius() + 1e-3f);
    }

    // Moved by its matrix, centred on the middle of the extent.
    LeafData near("near.leaf");
    AddTriangle(&near, SceneVertex(0, 0, 0), SceneVertex(2, 0, 0), SceneVertex(0, 0, 2));
    SolidLeaf nearLeaf(&near);
    Matrix shift;
    shift.translate(10, 0, 0);
    nearLeaf.CreateBoundingSphere(shift);
    // Shifted by 10, x runs 10 to 12 and z runs 0 to 2. That gives centre (11, 0, 1), and the
    // distance to the corner (10, 0, 0) is sqrt(2).
    EXPECT_TRUE(*nearLeaf.GetBoundingSphere() == BoundingSphere(VertexBase(11, 0, 1), std::sqrt(2.0f)));

    // No polygons: the sphere stays as it was.
    LeafData empty("empty.leaf");
    SolidLeaf emptyLeaf(&empty);
    // The radius is set by hand so the test can tell whether CreateBoundingSphere touched it.
    emptyLeaf.GetBoundingSphere()->SetRadius(3);
    emptyLeaf.CreateBoundingSphere(identity);
    EXPECT_FLOAT_EQ(emptyLeaf.GetBoundingSphere()->GetRadius(), 3);
}
