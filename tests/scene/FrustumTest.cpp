#include "scene/Frustum.h"

#include "foundation/Matrix.h"
#include "scene/BoundingSphere.h"
#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "scene/SolidComposite.h"
#include "scene/SolidLeaf.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ScopedValue.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace Trevalder;

namespace
{

// Counts the meshes handed to it instead of drawing them.
class CountingRenderer : public LeafRenderer
{
public:
    void Init(LeafData*) override {}
    void Draw(LeafData*) override { ++m_drawn; }
    void Clear(LeafData*) override {}
    int m_drawn = 0;
};

// The camera at the origin looking down -z, near plane 1, far plane 100,
// 90 degrees high and wide; then the view turned to look down +x.
void LookDownPlusX()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(90, 1, 1, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 0, 1, 0, 0, 0, 1, 0);
    Frustum::Instance()->Create();
}

BoundingSphere Sphere(float x, float y, float z, float r)
{
    return BoundingSphere(VertexBase(x, y, z), r);
}

} // namespace

TEST(Frustum, PlanesAreInWorldCoordinatesAndUnitLength)
{
    REQUIRE_GL();
    LookDownPlusX();
    for (int i = 0; i < 6; ++i)
    {
        const float* p = GetFrustumPlane(i);
        EXPECT_NEAR(p[0] * p[0] + p[1] * p[1] + p[2] * p[2], 1.0f, 1e-5) << i;
    }
    // Near (last) faces +x at distance 1; far (fifth) faces -x at 100.
    EXPECT_NEAR(GetFrustumPlane(5)[0], 1, 1e-5);
    EXPECT_NEAR(GetFrustumPlane(5)[3], -1, 1e-4);
    EXPECT_NEAR(GetFrustumPlane(4)[0], -1, 1e-5);
    EXPECT_NEAR(GetFrustumPlane(4)[3], 100, 1e-2);
}

TEST(Frustum, ContainsSpheresPartlyInside)
{
    REQUIRE_GL();
    LookDownPlusX();
    const Frustum& f = *Frustum::Instance();
    struct Case
    {
        BoundingSphere s;
        bool inside;
    } cases[] = {
        {Sphere(10, 0, 0, 1), true},
        {Sphere(-50, 0, 0, 0), true},      // a point is never culled
        {Sphere(-0.01f, 0, 0, 1), false},  // just beyond the near plane's reach
        {Sphere(0.01f, 0, 0, 1), true},
        {Sphere(-5, 0, 0, 1), false},      // behind the camera
        {Sphere(10, 0, 12, 1), false},     // beside the view (45 degrees)
        {Sphere(10, 0, 10.5f, 1), true},   // straddling the side
        {Sphere(101.5f, 0, 0, 1), false},  // beyond the far plane
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(f.Contains(c.s), c.inside)
            << c.s.GetCentre().x << ", " << c.s.GetCentre().z << " r " << c.s.GetRadius();
    }
}

// A sphere exactly its radius behind a plane is out: touching counts as
// behind.  (An orthographic view makes the planes exact.)
TEST(Frustum, TouchingFromBehindIsOutside)
{
    REQUIRE_GL();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, 1, 3); // near plane z = -1, far z = -3
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    Frustum::Instance()->Create();
    EXPECT_FALSE(Frustum::Instance()->Contains(Sphere(0, 0, 0, 1)));
    EXPECT_TRUE(Frustum::Instance()->Contains(Sphere(0, 0, -0.001f, 1)));
    EXPECT_FALSE(Frustum::Instance()->Contains(Sphere(2, 0, -2, 1)));
    EXPECT_TRUE(Frustum::Instance()->Contains(Sphere(0, 0, 50, 0)));
}

// Nothing outside the view reaches the renderer; a composite out of view
// does not even look at its children.
TEST(Frustum, CullingSkipsNodesOutsideTheView)
{
    REQUIRE_GL();
    SceneFiles files;
    files.Write("tile.leaf", LeafFile(7, "4", 2, UpFacingSquare(-1, 1, 0, -1, 1), false));
    files.Write("row.comp", CompositeFile({{"tile.leaf", 10, 0, 0, 0}, {"tile.leaf", -10, 0, 0, 0}}));
    CountingRenderer counter;
    ScopedValue<LeafRenderer*> drawWith(&LeafData::s_pLeafRenderer, &counter);
    SharedPtr<SolidComponent> row = SolidComponent::LoadSolid("row.comp");
    ASSERT_TRUE(row);
    Matrix identity;
    identity.identity();
    row->CreateBoundingSphere(identity);

    LookDownPlusX();
    EXPECT_EQ(row->CullDraw(*Frustum::Instance()), 2);
    EXPECT_EQ(counter.m_drawn, 1);

    // Moved wholly behind the camera, nothing is drawn.
    Matrix behind;
    behind.translate(-100, 0, 0);
    row->CreateBoundingSphere(behind);
    counter.m_drawn = 0;
    EXPECT_EQ(row->CullDraw(*Frustum::Instance()), 0);
    EXPECT_EQ(counter.m_drawn, 0);

    // A leaf never prepared keeps radius 0 and always passes.
    SharedPtr<SolidComponent> loose = SolidComponent::LoadSolid("tile.leaf");
    loose->GetBoundingSphere()->SetCentre(VertexBase(-100, 0, 0));
    EXPECT_EQ(loose->CullDraw(*Frustum::Instance()), 2);
    EXPECT_EQ(counter.m_drawn, 1);
}
