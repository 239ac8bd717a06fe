#include "world/HeightServer.h"

#include "scene/BoundingSphere.h"

#include "support/CollisionShapes.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

// A wall in the plane x = x, from z -2 to 2 and y 0 to 2, facing -x.
void AddWallFacingMinusX(HeightServer* pServer, float x)
{
    pServer->InsertPoly(TestPlane(VertexBase(x, 0, -2), VertexBase(x, 2, 2), VertexBase(x, 2, -2)));
    pServer->InsertPoly(TestPlane(VertexBase(x, 0, -2), VertexBase(x, 0, 2), VertexBase(x, 2, 2)));
}

BoundingSphere At(float x, float y, float z, float r = 0.5f)
{
    return BoundingSphere(VertexBase(x, y, z), r);
}

} // namespace

TEST(HeightServer, InsertSplitsGroundFromWallsAndGrowsTheBox)
{
    HeightServer hs;
    EXPECT_TRUE(hs.GetBoundingBox().IsEmpty());
    AddFloor(&hs, 0, -1, 1, -1, 1);
    AddWallFacingMinusX(&hs, 3);
    // A slope of 45 degrees (normal y about 0.707) is ground; a steeper one a wall.
    hs.InsertPoly(TestPlane(VertexBase(5, 0, 0), VertexBase(5, 1, 1), VertexBase(6, 0, 0)));
    hs.InsertPoly(TestPlane(VertexBase(7, 0, 0), VertexBase(7, 2, 1), VertexBase(8, 0, 0)));
    EXPECT_EQ(hs.GetNumHeightPolys(), 3);
    EXPECT_EQ(hs.GetNumWallPolys(), 3);
    const BoundingBox& box = hs.GetBoundingBox();
    EXPECT_FLOAT_EQ(box.xmin, -1);
    EXPECT_FLOAT_EQ(box.xmax, 8);
    EXPECT_FLOAT_EQ(box.ymax, 2);
    EXPECT_FLOAT_EQ(box.zmin, -2);

    hs.Clear();
    EXPECT_EQ(hs.GetNumHeightPolys() + hs.GetNumWallPolys(), 0);
    EXPECT_TRUE(hs.GetBoundingBox().IsEmpty());
}

TEST(HeightServer, GroundIsTheHighestTriangleUnderThePointWithinTheBand)
{
    HeightServer hs;
    AddFloor(&hs, 0, -5, 5, -5, 5);
    AddFloor(&hs, 2, 0, 1, 0, 1); // a crate top
    AddFloor(&hs, 6, -5, 5, -5, 5); // a roof high above

    struct Case
    {
        float x, yMax, yMin, z;
        float expected; // BadHeight: none
    } cases[] = {
        {0.5f, 3, -1000, 0.5f, 2},     // on the crate
        {3, 3, -1000, 3, 0},           // beside it
        {0.5f, 1.5f, -1000, 0.5f, 0},  // below the crate top: the floor
        {0.5f, 10, -1000, 0.5f, 6},    // the roof when the band reaches it
        {0.5f, 10, 3, 0.5f, 6},
        {0.5f, 5, 1, 0.5f, 2},         // the band's lower end
        {0.5f, -1, -1000, 0.5f, HeightServer::BadHeight}, // nothing low enough
        {9, 10, -1000, 9, HeightServer::BadHeight},       // off the ground
    };
    for (const Case& c : cases)
    {
        const HeightPoly* p = hs.GetHeightPoly(c.x, c.yMax, c.yMin, c.z);
        if (c.expected == HeightServer::BadHeight)
        {
            EXPECT_EQ(p, nullptr) << c.x << " " << c.yMax;
        }
        else
        {
            ASSERT_NE(p, nullptr) << c.x << " " << c.yMax;
            EXPECT_FLOAT_EQ(p->GetY(c.x, c.z), c.expected);
        }
    }
    float h = 123;
    EXPECT_TRUE(hs.GetHeight(0.5f, 0.5f, &h));
    EXPECT_FLOAT_EQ(h, 6); // no band for GetHeight
    h = 123;
    EXPECT_FALSE(hs.GetHeight(9, 9, &h));
    EXPECT_EQ(h, 123);
}

TEST(HeightServer, TiesGoToTheEarlierAndMinusThousandIsNeverGround)
{
    HeightServer hs;
    AddFloor(&hs, 1, -1, 1, -1, 1);
    AddFloor(&hs, 1, -2, 2, -2, 2);
    const HeightPoly* p = hs.GetHeightPoly(0.5f, 5, 0.2f);
    EXPECT_TRUE(p == &hs.GetHeightPoly(0) || p == &hs.GetHeightPoly(1)); // the first floor

    HeightServer deep;
    AddFloor(&deep, -1000, -1, 1, -1, 1);
    EXPECT_EQ(deep.GetHeightPoly(0.5f, 0, 0.2f), nullptr);
    float h = 0;
    EXPECT_TRUE(deep.GetHeight(0.5f, 0.2f, &h));
    EXPECT_FLOAT_EQ(h, -1000);
}

TEST(HeightServer, RectangleSearchIsACornerTest)
{
    HeightServer hs;
    AddFloor(&hs, 0, 0, 1, 0, 1);
    std::list<const HeightPoly*> found;
    // A rectangle with one corner on the floor finds both of its triangles.
    hs.GetAllHeightPolys(0.5f, 3, 1, -1, 0.5f, 3, &found);
    EXPECT_EQ(found.size(), 2u);
    // One that encloses the floor without a corner in it finds nothing.
    found.clear();
    hs.GetAllHeightPolys(-1, 2, 1, -1, -1, 2, &found);
    EXPECT_TRUE(found.empty());
    // Height at the rectangle's centre outside the band: nothing.
    found.clear();
    hs.GetAllHeightPolys(0.5f, 3, -1, -2, 0.5f, 3, &found);
    EXPECT_TRUE(found.empty());
}

TEST(HeightServer, SweptSphereMeetsWallsOnlyFromTheFront)
{
    HeightServer hs;
    AddWallFacingMinusX(&hs, 3);
    struct Case
    {
        BoundingSphere from, to;
        bool hit;
    } cases[] = {
        {At(1, 1, 0), At(4, 1, 0), true},       // straight through
        {At(1, 1, 0), At(2.7f, 1, 0), true},    // ends touching
        {At(1, 1, 0), At(2, 1, 0), false},      // stops short
        {At(4, 1, 0), At(1, 1, 0), false},      // from behind
        {At(4, 1, 0), At(2.7f, 1, 0), false},   // from behind, through, ending touching the front
        {At(4, 1, 0), At(3.2f, 1, 0), false},   // from behind, ending touching the back
        {At(1, 1, 0), At(1, 1, 1), false},      // moving along, far off
        {At(1, 1, 5), At(4, 1, 5), false},      // beside the wall's end
        {At(1, 1, 0), At(2.4f, 1, 0), false},   // not touching at the end
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(hs.Intersects(c.from, c.to) != nullptr, c.hit)
            << c.from.GetCentre().x << " -> " << c.to.GetCentre().x << ", z " << c.to.GetCentre().z;
    }
    std::vector<WallPoly> walls;
    EXPECT_TRUE(hs.Intersects(At(1, 1, 0), At(4, 1, 0), &walls));
    EXPECT_EQ(walls.size(), 2u); // the path crosses the seam: both halves
    EXPECT_TRUE(hs.Intersects(VertexBase(1, 1, 0), VertexBase(4, 1, 0), 0.1f));
    EXPECT_TRUE(hs.Intersects(Mgc::Segment3(Mgc::Vector3(1, 1, 1), Mgc::Vector3(3, 0, 0)), 0.1f));
    EXPECT_FALSE(hs.Intersects(Mgc::Segment3(Mgc::Vector3(1, 1, 1), Mgc::Vector3(1, 0, 0)), 0.1f));
    // Every wall counts as a ceiling.
    EXPECT_TRUE(hs.IntersectsCeiling(At(1, 1, 0), At(4, 1, 0)));
}

TEST(HeightServer, BoxRejectsAndMerging)
{
    HeightServer empty;
    EXPECT_TRUE(empty.QuickIntersectReject(At(0, 0, 0), At(1, 0, 0)));
    EXPECT_EQ(empty.GetHeightPoly(0, 10, 0), nullptr);

    HeightServer walls;
    AddWallFacingMinusX(&walls, 3);
    // Both spheres well below the wall's box.
    EXPECT_TRUE(walls.QuickIntersectReject(At(1, -5, 0), At(4, -5, 0)));
    EXPECT_FALSE(walls.QuickIntersectReject(At(1, 1, 0), At(4, 1, 0)));

    // AddHeightPoly alone leaves the box empty, so wall queries reject.
    HeightServer handFilled;
    HeightPoly poly(TestPlane(VertexBase(0, 0, 0), VertexBase(0, 0, 1), VertexBase(1, 0, 0)));
    poly.CreateBoundingBox();
    handFilled.AddHeightPoly(poly);
    EXPECT_TRUE(handFilled.GetBoundingBox().IsEmpty());
    EXPECT_NE(handFilled.GetHeightPoly(0.2f, 1, 0.2f), nullptr);

    HeightServer merged;
    AddFloor(&merged, 0, -1, 1, -1, 1);
    merged.AddHeightServer(walls);
    EXPECT_EQ(merged.GetNumHeightPolys(), 2);
    EXPECT_EQ(merged.GetNumWallPolys(), 2);
    EXPECT_FLOAT_EQ(merged.GetBoundingBox().xmax, 3);
    EXPECT_FLOAT_EQ(merged.GetBoundingBox().xmin, -1);
    EXPECT_NE(merged.Intersects(At(1, 1, 0), At(4, 1, 0)), nullptr);
    // Merging a server into itself doubles it.
    merged.AddHeightServer(merged);
    EXPECT_EQ(merged.GetNumHeightPolys(), 4);
}
