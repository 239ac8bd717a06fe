/*
 * Checks that markers nested in composite scenes become graph nodes at their placed positions,
 * with near-equal ones merged, and that a lone marker loads, bounds and copies as a point without
 * polygons or collisions.
 */
#include "ai/VisibilityPoint.h"

#include "ai/VisibilityGraph.h"
#include "foundation/Matrix.h"
#include "scene/SolidComposite.h"
#include "support/LeafFiles.h"

#include <gtest/gtest.h>

using namespace Trevalder;

TEST(VisibilityPoint, MarkersOfATreeBecomeGraphNodes)
{
    SceneFiles files;
    files.Write("inner.comp", CompositeFile({{"a.visb", 1, 0, 0, 0}, {"b.visb", 1, 0, 0.00001f, 0}}));
    files.Write("room.comp", CompositeFile({{"inner.comp", 0, 0, 5, 0}, {"c.visb", -3, 0, 0, 0}}));
    SharedPtr<SolidComponent> room = SolidComponent::LoadSolid("room.comp");
    ASSERT_TRUE(room);
    Matrix identity;
    identity.identity();
    room->CreateBoundingSphere(identity);

    VisibilityGraph graph;
    room->AddVisibilityPoint(&graph);
    // Node (1,0,5) is marker a's local (1,0,0) plus inner.comp's z offset of 5.
    EXPECT_EQ(graph.GetNumNodes(), 2); // the two nearly equal markers are one node
    EXPECT_TRUE(graph.IsNode(VertexBase(1, 0, 5)));
    EXPECT_TRUE(graph.IsNode(VertexBase(-3, 0, 0)));
}

TEST(VisibilityPoint, AlwaysAPointThatNeitherDrawsNorCollides)
{
    VisibilityPoint marker;
    // Loading succeeds even from a path no file was written to.
    EXPECT_TRUE(marker.Load("never/opened.visb"));
    Matrix m;
    m.translate(2, 3, 4);
    marker.StoreHeights(m);
    EXPECT_TRUE(*marker.GetBoundingSphere() == BoundingSphere(VertexBase(2, 3, 4), 0));
    EXPECT_EQ(marker.GetNumberOfPolygons(), 0);
    // Even a vertical line straight through the marker, with radius 1, meets nothing.
    EXPECT_FALSE(marker.LineIntersects(VertexBase(2, 0, 4), VertexBase(2, 6, 4), 1));

    SharedPtr<SolidComponent> copy = marker.Clone();
    EXPECT_TRUE(*copy->GetBoundingSphere() == *marker.GetBoundingSphere());
    EXPECT_TRUE(dynamic_cast<VisibilityPoint*>(copy.GetPtr()));
}
