// The scene models of the data set, read from the built archive: they load,
// collide and draw as a player would see them.
#include "foundation/Matrix.h"
#include "scene/Frustum.h"
#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "scene/LeafServer.h"
#include "scene/SolidComposite.h"
#include "scene/SolidLeaf.h"
#include "support/BuiltData.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/PerspectiveView.h"
#include "support/ReportCapture.h"
#include "support/ScopedValue.h"
#include "world/HeightServer.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

class SceneModels : public BuiltDataTest
{
protected:
    SharedPtr<SolidComponent> LoadYard() { return LoadPrepared("models/yard.comp"); }
};

// Window position of a world point under the current matrices.
typedef GlContext::Point Pixel;
Pixel Project(float x, float y, float z)
{
    return GlContext::Project(x, y, z);
}

GlContext::Rgb At(const Pixel& p)
{
    return GlContext::ReadPixel(p.x, p.y);
}

} // namespace

TEST_F(SceneModels, YardLoadsWithOneSharedCrateAndCollides)
{
    REQUIRE_GL(); // textures are bound as they load
    ReportCapture capture;
    SharedPtr<SolidComponent> yard = LoadYard();
    ASSERT_TRUE(yard) << (capture.Lines().empty() ? "" : capture.Lines().back());
    SolidComposite* pYard = dynamic_cast<SolidComposite*>(yard.GetPtr());
    ASSERT_NE(pYard, nullptr);
    ASSERT_EQ(pYard->GetNumChildren(), 4);
    SolidLeaf* pCrateA = dynamic_cast<SolidLeaf*>(pYard->GetChild(1).GetPtr());
    SolidLeaf* pCrateB = dynamic_cast<SolidLeaf*>(pYard->GetChild(2).GetPtr());
    ASSERT_TRUE(pCrateA && pCrateB);
    EXPECT_EQ(pCrateA->GetLeafData(), pCrateB->GetLeafData());
    EXPECT_EQ(LeafServer::Instance()->GetNumMeshes(), 3);
    EXPECT_EQ(pCrateA->GetNumberOfPolygons(), 12);

    // Ground under a point: the plate, or the top of a crate standing on it.
    HeightServer around;
    yard->AddHeights(&around, BoundingSphere(VertexBase(0, 1, 0), 20));
    struct Case
    {
        float x, z, feet, ground;
    } cases[] = {{0, 3, 0.5f, 0}, {-2.5f, 0.5f, 2.5f, 2}, {2.9f, -0.9f, 2.1f, 2}, {-2.5f, 0.5f, 1.0f, 0}};
    for (const Case& c : cases)
    {
        const HeightPoly* p = around.GetHeightPoly(c.x, c.feet + 0.9f, c.z);
        ASSERT_NE(p, nullptr) << c.x << " " << c.z;
        EXPECT_NEAR(p->GetY(c.x, c.z), c.ground, 1e-5) << c.x << " " << c.z;
    }
    // Walking into a crate's side or the wall is stopped; past them it is not.
    EXPECT_NE(around.Intersects(BoundingSphere(VertexBase(0, 1, 0), 0.5f), BoundingSphere(VertexBase(-1.6f, 1, 0), 0.5f)), nullptr);
    EXPECT_NE(around.Intersects(BoundingSphere(VertexBase(0, 1, -4), 0.5f), BoundingSphere(VertexBase(0, 1, -6), 0.5f)), nullptr);
    EXPECT_EQ(around.Intersects(BoundingSphere(VertexBase(0, 1, 3), 0.5f), BoundingSphere(VertexBase(0, 1, -2), 0.5f)), nullptr);
    EXPECT_TRUE(yard->LineIntersects(VertexBase(6, 1, 0), VertexBase(0, 1, 0), 0.3f));
    EXPECT_FALSE(yard->LineIntersects(VertexBase(6, 1, 3), VertexBase(-6, 1, 3), 0.3f));
}

// Two crates drawn from one shared mesh stand on the plate, their painted
// stripe at the top, and nothing outside the view reaches the renderer.
TEST_F(SceneModels, CratesDrawUprightOnTheGroundAndCullingDropsWhatIsBehind)
{
    REQUIRE_GL();
    LeafRenderOglSorted sorted;
    ScopedValue<LeafRenderer*> drawWith(&LeafData::s_pLeafRenderer, &sorted);
    SharedPtr<SolidComponent> yard = LoadYard();
    ASSERT_TRUE(yard);
    // A third crate behind the camera.
    SharedPtr<SolidComponent> behind = SolidComponent::LoadSolid("models/crate.leaf");
    ASSERT_TRUE(behind);
    behind->GetOrientation()->z = 20;
    dynamic_cast<SolidComposite*>(yard.GetPtr())->AddComponent(behind);
    Matrix identity;
    identity.identity();
    yard->CreateBoundingSphere(identity);

    PerspectiveView(60, 0.5, 100, VertexBase(0, 3, 9), VertexBase(0, 1, 0));
    Frustum::Instance()->Create();
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);

    // Plate 2, crates 12 each, wall 10: the crate behind is left out.
    EXPECT_EQ(yard->CullDraw(*Frustum::Instance()), 2 + 12 + 12 + 10);
    EXPECT_EQ(sorted.GetNumRecorded(), 4);
    sorted.DrawList();

    for (float x : {-2.5f, 2.5f})
    {
        // The face toward the camera is z = 1: stripe high up, planks below.
        GlContext::Rgb stripe = At(Project(x, 1.5f, 1.0f));
        GlContext::Rgb planks = At(Project(x, 0.6f, 1.0f));
        EXPECT_GT(stripe.r, 100) << x;
        EXPECT_LT(stripe.g, 80) << x;
        EXPECT_GT(planks.r, 150) << x;
        EXPECT_GT(planks.g, 110) << x;
    }
    GlContext::Rgb grass = At(Project(0, 0, 4));
    EXPECT_GT(grass.g, grass.r + 40);
    EXPECT_GT(grass.g, grass.b + 40);
    GlContext::Rgb wall = At(Project(0, 1, -5.8f));
    EXPECT_NEAR(wall.r, wall.g, 10);
    EXPECT_GT(wall.r, 70);
    GlContext::Rgb sky = GlContext::ReadPixel(GlContext::WIDTH / 2, GlContext::HEIGHT - 2);
    EXPECT_EQ(sky.r + sky.g + sky.b, 0);
}
