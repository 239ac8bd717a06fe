/*
 * Loads composite scene files built from small floor leaves and checks what a composite does with
 * its children. It covers the chain of report lines on a failed load, refusal of a file that
 * contains itself, and format errors. It also covers children placed by their entry while sharing
 * one mesh, merged bounding spheres, heights gathered only near a query sphere, deletion and deep
 * cloning. A CompositeFile entry is a name followed by x, y, z and the y rotation, as the tests
 * read them back.
 */
#include "scene/SolidComposite.h"

#include "ai/VisibilityPoint.h"
#include "foundation/Matrix.h"
#include "scene/BoundingBox.h"
#include "scene/LeafData.h"
#include "scene/SolidLeaf.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/TestValues.h"
#include "world/HeightServer.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{


// A 2 x 2 floor at y = 0 around the origin, without texture.
std::string Floor(int version = 7)
{
    // One up-facing square; the tests find that it gives two height polygons and counts as two
    // polygons.
    return LeafFile(version, "4", 2, UpFacingSquare(-1, 1, 0, -1, 1), false);
}

} // namespace

TEST(SolidComposite, MissingChildGivesTheSixLineChain)
{
    SceneFiles files;
    files.Write("room.comp", CompositeFile({{"missing.leaf", 0, 0, 0, 0}}));
    ReportCapture capture;
    EXPECT_FALSE(SolidComponent::LoadSolid("room.comp"));
    std::vector<std::string> expected = {
        "missing.leaf, Line 0: ",
        "Couldn't open file.",
        "Failed to load component: missing.leaf",
        "room.comp, Line 3: ",
        "Failed to load composite: missing.leaf",
        "Failed to load component: room.comp",
    };
    EXPECT_EQ(capture.Lines(), expected);
}

// Bad data must not recurse without end: a composite that names itself
// through another fails like any missing child.
TEST(SolidComposite, CompositeNamingItselfFails)
{
    SceneFiles files;
    files.Write("floor.leaf", Floor());
    files.Write("a.comp", CompositeFile({{"floor.leaf", 0, 0, 0, 0}, {"b.comp", 0, 0, 0, 0}}));
    files.Write("b.comp", CompositeFile({{"a.comp", 0, 0, 0, 0}}));
    ReportCapture capture;
    EXPECT_FALSE(SolidComponent::LoadSolid("a.comp"));
    // The loop report is somewhere among the lines, while the last one is still the failure of the
    // outermost file.
    EXPECT_TRUE(capture.Has("Scene file contains itself: a.comp"));
    EXPECT_EQ(capture.Lines().back(), "Failed to load component: a.comp");
    // The same file twice side by side is no loop.
    files.Write("twice.comp", CompositeFile({{"floor.leaf", 0, 0, 0, 0}, {"floor.leaf", 1, 0, 0, 0}}));
    // Loading floor.leaf twice succeeds, so a repeated name alone is not taken as a loop.
    EXPECT_TRUE(SolidComponent::LoadSolid("twice.comp"));
    // Entered from the other file, the loop is found there too.
    EXPECT_TRUE(SolidComponent::LoadSolid("b.comp") == nullptr);
    EXPECT_TRUE(capture.Has("Scene file contains itself: b.comp"));
}

TEST(SolidComposite, FileErrors)
{
    SceneFiles files;
    files.Write("floor.leaf", Floor());
    // Each body fails at a different point: no count after the first line; a count of 3 with only
    // two children; one child with five orientation values where six are read.
    struct Case
    {
        const char* text;
        const char* lastOwnMessage;
    } cases[] = {
        {"1\n", "Expected number of components."},
        {"1\n3\nfloor.leaf\n0\n0\n0\n0\n0\n0\nfloor.leaf\n0\n0\n0\n0\n0\n0\n", "Expected component name."},
        {"1\n1\nfloor.leaf\n0\n0\n0\n0\n0\n", "Failed to load orientation."},
    };
    for (const Case& c : cases)
    {
        files.Write("bad.comp", c.text);
        ReportCapture capture;
        SolidComposite composite;
        EXPECT_FALSE(composite.Load("bad.comp"));
        // At least one line comes before the composite's own last message.
        ASSERT_GE(capture.Lines().size(), 2u);
        EXPECT_EQ(capture.Lines().back(), c.lastOwnMessage);
    }
    {
        ReportCapture capture;
        files.Write("short.comp", "1\n1\nfloor.leaf\n0\n0\n0\n0\n0\n");
        SolidComposite composite;
        composite.Load("short.comp");
        // The short orientation reports its sixth value, the Z rotation, before the final
        // orientation failure.
        EXPECT_TRUE(capture.Has("Expected orientation Z rotation."));
    }
    // A count of 0 or less reads no children and succeeds.
    files.Write("empty.comp", "1\n-2\n");
    SolidComposite empty;
    EXPECT_TRUE(empty.Load("empty.comp"));
    EXPECT_EQ(empty.GetNumChildren(), 0);
}

TEST(SolidComposite, ChildrenArePlacedAndShareTheirMesh)
{
    SceneFiles files;
    files.Write("floor.leaf", Floor());
    files.Write("room.comp", CompositeFile({{"floor.leaf", 10, 0, 0, 90}, {"floor.leaf", -10, 3, 0, 0}}));
    SharedPtr<SolidComponent> room = SolidComponent::LoadSolid("room.comp");
    ASSERT_TRUE(room);
    SolidComposite* pRoom = dynamic_cast<SolidComposite*>(room.GetPtr());
    ASSERT_EQ(pRoom->GetNumChildren(), 2);
    SolidLeaf* pA = dynamic_cast<SolidLeaf*>(pRoom->GetChild(0).GetPtr());
    SolidLeaf* pB = dynamic_cast<SolidLeaf*>(pRoom->GetChild(1).GetPtr());
    ASSERT_TRUE(pA && pB);
    // One LeafData pointer for both children: they share their mesh.
    EXPECT_EQ(pA->GetLeafData(), pB->GetLeafData());
    EXPECT_FLOAT_EQ(pA->GetOrientation()->x, 10);
    EXPECT_FLOAT_EQ(pA->GetOrientation()->yRot, 90);
    // Two polygons for each floor.
    EXPECT_EQ(room->GetNumberOfPolygons(), 4);

    room->CreateBoundingSphere(IdentityMatrix());
    room->StoreHeights(IdentityMatrix());
    // Each leaf has its own sphere and heights, where it stands.
    EXPECT_FLOAT_EQ(pA->GetBoundingSphere()->GetCentre().x, 10);
    EXPECT_FLOAT_EQ(pB->GetBoundingSphere()->GetCentre().x, -10);
    const BoundingSphere& whole = *room->GetBoundingSphere();
    // Leaves at x = 10 and x = -10 put the whole sphere's centre at 0; each square reaches 1 past
    // its centre, so the radius is over 11.
    EXPECT_NEAR(whole.GetCentre().x, 0, 1e-4);
    EXPECT_GT(whole.GetRadius(), 11);

    HeightServer hs;
    room->AddHeights(&hs, BoundingSphere(VertexBase(-10, 3, 0), 1));
    EXPECT_EQ(hs.GetNumHeightPolys(), 2); // only the leaf near the sphere
    const HeightPoly* pGround = hs.GetHeightPoly(-10.5f, 5, 0.5f);
    ASSERT_NE(pGround, nullptr);
    // The ground is at 3 because the second leaf was placed 3 up.
    EXPECT_FLOAT_EQ(pGround->GetY(-10.5f, 0.5f), 3);

    HeightServer none;
    // A sphere 50 up reaches neither leaf, so nothing is added.
    room->AddHeights(&none, BoundingSphere(VertexBase(0, 50, 0), 1));
    EXPECT_EQ(none.GetNumHeightPolys(), 0);

    // Box and segment tests pass down to the leaves.
    EXPECT_TRUE(room->BoxIntersects(BoundingBox(9, 11, -1, 1, -0.5f, 0.5f)));
    EXPECT_FALSE(room->BoxIntersects(BoundingBox(2, 3, -1, 1, -0.5f, 0.5f)));
}

TEST(SolidComposite, ChildOrientationFromTheFileReplacesTheChildsOwn)
{
    SceneFiles files;
    files.Write("floor.leaf", Floor());
    files.Write("inner.comp", CompositeFile({{"floor.leaf", 0, 0, 0, 0}}));
    files.Write("outer.comp", CompositeFile({{"inner.comp", 0, 5, 0, 0}}));
    SharedPtr<SolidComponent> outer = SolidComponent::LoadSolid("outer.comp");
    ASSERT_TRUE(outer);
    SolidComposite* pOuter = dynamic_cast<SolidComposite*>(outer.GetPtr());
    // The outer entry's y of 5 becomes the child's orientation, in place of the inner composite's
    // own.
    EXPECT_FLOAT_EQ(pOuter->GetChild(0)->GetOrientation()->y, 5);
    outer->CreateBoundingSphere(IdentityMatrix());
    outer->StoreHeights(IdentityMatrix());
    HeightServer hs;
    outer->AddHeights(&hs, BoundingSphere(VertexBase(0, 5, 0), 1));
    ASSERT_EQ(hs.GetNumHeightPolys(), 2);
    // The floor two levels down is found at y = 5, so the outer placement reaches nested leaves.
    EXPECT_FLOAT_EQ(hs.GetHeightPoly(0).GetY(0.2f, 0.2f), 5);
}

TEST(SolidComposite, EmptyCompositeKeepsAPointSphere)
{
    SolidComposite empty;
    empty.CreateBoundingSphere(IdentityMatrix());
    // With no children the sphere keeps radius 0, and no heights or walls are added below.
    EXPECT_EQ(empty.GetBoundingSphere()->GetRadius(), 0);
    EXPECT_EQ(empty.GetNumberOfPolygons(), 0);
    HeightServer hs;
    empty.AddHeights(&hs, BoundingSphere(VertexBase(0, 0, 0), 100));
    EXPECT_EQ(hs.GetNumHeightPolys() + hs.GetNumWallPolys(), 0);
}

TEST(SolidComposite, MarkerFirstWidensTheSphereMarkerLastIsIgnored)
{
    SceneFiles files;
    files.Write("floor.leaf", Floor());
    SharedPtr<SolidComponent> floor = SolidComponent::LoadSolid("floor.leaf");
    SharedPtr<SolidComponent> marker = SolidComponent::LoadSolid("m.visb");
    ASSERT_TRUE(floor && marker);
    // Moves the marker's point to x = -5.
    marker->GetOrientation()->x = -5;

    SolidComposite markerFirst;
    markerFirst.AddComponent(marker);
    markerFirst.AddComponent(floor);
    markerFirst.CreateBoundingSphere(IdentityMatrix());
    // The floor's sphere: centre 0, radius sqrt(2); with the point at x = -5.
    float r = std::sqrt(2.0f);
    // The floor's sphere spans -1.414 to 1.414 on x. Joined with the point at -5 it spans -5 to
    // 1.414, so the radius is (5 + 1.414) / 2 ≈ 3.207 and the centre is (1.414 - 5) / 2 ≈ -1.793.
    EXPECT_NEAR(markerFirst.GetBoundingSphere()->GetRadius(), (5 + r) / 2, 1e-5);
    EXPECT_NEAR(markerFirst.GetBoundingSphere()->GetCentre().x, (r - 5) / 2, 1e-5);

    SolidComposite markerLast;
    markerLast.AddComponent(floor);
    markerLast.AddComponent(marker);
    markerLast.CreateBoundingSphere(IdentityMatrix());
    // Added after the floor, the marker leaves the floor's sphere unchanged.
    EXPECT_NEAR(markerLast.GetBoundingSphere()->GetRadius(), r, 1e-5);
    EXPECT_NEAR(markerLast.GetBoundingSphere()->GetCentre().x, 0, 1e-5);
}

TEST(SolidComposite, DeleteComponentByIdentityAndCloneIsDeep)
{
    SharedPtr<SolidComponent> a(new VisibilityPoint);
    SharedPtr<SolidComponent> b(new VisibilityPoint);
    SolidComposite composite;
    composite.AddComponent(a);
    composite.AddComponent(b);
    composite.AddComponent(a);
    VisibilityPoint stranger;
    // A component the composite does not hold is refused, and nothing is removed.
    EXPECT_FALSE(composite.DeleteComponent(&stranger));
    EXPECT_EQ(composite.GetNumChildren(), 3);
    // a appears twice; only its first entry goes, leaving b then a.
    EXPECT_TRUE(composite.DeleteComponent(a.GetPtr()));
    ASSERT_EQ(composite.GetNumChildren(), 2);
    EXPECT_EQ(composite.GetChild(0), b);
    EXPECT_EQ(composite.GetChild(1), a);

    composite.GetOrientation()->x = 4;
    SharedPtr<SolidComponent> copy = composite.Clone();
    SolidComposite* pCopy = dynamic_cast<SolidComposite*>(copy.GetPtr());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_FLOAT_EQ(pCopy->GetOrientation()->x, 4);
    ASSERT_EQ(pCopy->GetNumChildren(), 2);
    // The copy's first child is a new VisibilityPoint, not the original b.
    EXPECT_NE(pCopy->GetChild(0), b); // children cloned, not shared
    EXPECT_TRUE(dynamic_cast<VisibilityPoint*>(pCopy->GetChild(0).GetPtr()));
}
