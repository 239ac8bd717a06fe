#include "scene/Shadow.h"

#include "engine/ConfigHack.h"
#include "scene/BlockShadow.h"
#include "foundation/File.h"
#include "engine/Engine.h"
#include "scene/PolyDrawer.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"
#include "support/CollisionShapes.h"
#include "support/GlContext.h"
#include "support/ScopedValue.h"
#include "support/TopDownView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class BasicShadowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConfigHack();
        ASSERT_TRUE(Shadow::Init());
    }

    // A step: ground at 0 for x below 0, at 0.5 from x = 0 on.
    static HeightServer Step()
    {
        HeightServer ground;
        AddFloor(&ground, 0, -10, 0, -10, 10);
        AddFloor(&ground, 0.5f, 0, 10, -10, 10);
        AddWall(&ground, 0, -10, 0, 10, 0, 0.5f); // the riser, facing -x
        return ground;
    }

    // The area of a piece seen from above: positive when it faces up.
    static double UpwardArea(const Polygon& p)
    {
        double twice = 0;
        for (int i = 0; i < p.GetNumVertices(); ++i)
        {
            const SceneVertex& a = p.GetVertex(i);
            const SceneVertex& b = p.GetVertex((i + 1) % p.GetNumVertices());
            twice += a.z * b.x - a.x * b.z;
        }
        return twice * 0.5;
    }

    static double TotalArea(const BasicShadow& shadow)
    {
        double area = 0;
        for (const Polygon& p : shadow.GetPolygons())
        {
            area += UpwardArea(p);
        }
        return area;
    }

    BasicShadow m_shadow;
};

// Counts the rebuilds that Draw asks for.
class CountingShadow : public BasicShadow
{
public:
    void RecalculateList(float x, float y, float z, float size, const HeightServer& hs) override
    {
        ++rebuilds;
        BasicShadow::RecalculateList(x, y, z, size, hs);
    }
    int rebuilds = 0;
};

// A blob shadow drawn with the block texture, as a block shadow's pieces are.
class OtherTextureShadow : public BasicShadow
{
public:
    void BindTexture() override { BlockShadow::BlockShadowImpl::BindBlockTexture(); }

protected:
    bool JoinsBatch() const override { return false; }
};

// Looking straight down on the step's two levels, drawn white, 4 units
// across: 160 pixels to the unit.
const float STEP_VIEW_ACROSS = 4;

void DrawStepFromAbove()
{
    TopDownView(STEP_VIEW_ACROSS);
    glEnable(GL_CULL_FACE);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glDisable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    DrawGroundRect(-3, -3, 0, 3);
    DrawGroundRect(0, -3, 3, 3, 0.5f);
}

} // namespace

TEST_F(BasicShadowTest, FadesAndShrinksAsTheCasterRises)
{
    HeightServer ground;
    AddFloor(&ground, 0, -10, 10, -10, 10);
    struct Case
    {
        float y;
        float fade;
        float halfSide;
    } cases[] = {{0, 1, 1}, {1.5f, 0.5f, 0.5f}, {3, 0, 0}, {3.01f, 0, 0}};
    for (const Case& c : cases)
    {
        m_shadow.RecalculateList(2, c.y, 3, 1, ground);
        if (c.halfSide == 0)
        {
            EXPECT_TRUE(m_shadow.GetPolygons().empty()) << c.y;
            continue;
        }
        EXPECT_FLOAT_EQ(c.fade, m_shadow.GetFade()) << c.y;
        ASSERT_EQ(4, m_shadow.GetNumShadowVerts());
        EXPECT_FLOAT_EQ(2 + c.halfSide, m_shadow.GetShadowX(0));
        EXPECT_FLOAT_EQ(3 + c.halfSide, m_shadow.GetShadowZ(0));
        EXPECT_FLOAT_EQ(2 - c.halfSide, m_shadow.GetShadowX(2));
        EXPECT_FLOAT_EQ(3 - c.halfSide, m_shadow.GetShadowZ(2));
        EXPECT_NEAR(4 * c.halfSide * c.halfSide, TotalArea(m_shadow), 1e-4) << c.y;
        for (const Polygon& p : m_shadow.GetPolygons())
        {
            for (int i = 0; i < p.GetNumVertices(); ++i)
            {
                EXPECT_NEAR(Shadow::OFFSET, p.GetVertex(i).y, 1e-6);
            }
        }
    }
}

TEST_F(BasicShadowTest, NoGroundBelowOrNoSizeDrawsNothing)
{
    HeightServer ground;
    AddFloor(&ground, 0, -10, 10, -10, 10);
    m_shadow.RecalculateList(20, 1, 0, 1, ground); // beside the ground
    EXPECT_TRUE(m_shadow.GetPolygons().empty());
    m_shadow.RecalculateList(0, -1, 0, 1, ground); // below it
    EXPECT_TRUE(m_shadow.GetPolygons().empty());
    for (float size : {0.0f, -1.0f, NAN})
    {
        m_shadow.RecalculateList(0, 1, 0, size, ground);
        EXPECT_TRUE(m_shadow.GetPolygons().empty()) << size;
    }
}

TEST_F(BasicShadowTest, AMaximumHeightNotAboveZeroActsAsOne)
{
    HeightServer ground;
    AddFloor(&ground, 0, -10, 10, -10, 10);
    for (const char* value : {"0", "-2", "none"})
    {
        Engine::Instance()->SetConfigValue("shadow_max_height", value);
        ASSERT_TRUE(Shadow::Init());
        EXPECT_FLOAT_EQ(1, Shadow::s_maxHeight) << value;
        m_shadow.RecalculateList(0, 0.5f, 0, 1, ground);
        EXPECT_FLOAT_EQ(0.5f, m_shadow.GetFade()) << value;
    }
}

TEST_F(BasicShadowTest, OverAStepEachPieceLiesOnItsOwnLevelAndTheTextureRunsOn)
{
    HeightServer ground = Step();
    // Standing on the upper level, 0.2 from its edge, half side 1.
    m_shadow.RecalculateList(0.2f, 0.5f, 0, 1, ground);
    ASSERT_EQ(2u, m_shadow.GetPolygons().size());
    EXPECT_NEAR(4, TotalArea(m_shadow), 1e-4);
    int onLower = 0;
    int onUpper = 0;
    for (const Polygon& p : m_shadow.GetPolygons())
    {
        ASSERT_GE(p.GetNumVertices(), 3);
        ASSERT_EQ(p.GetNumVertices(), p.GetNumTexVertices());
        EXPECT_GT(UpwardArea(p), 0);
        EXPECT_GT(p.GetVertex(0).GetNormal().y, 0.99f);
        bool lower = p.GetVertex(0).y < 0.25f;
        (lower ? onLower : onUpper) += 1;
        for (int i = 0; i < p.GetNumVertices(); ++i)
        {
            const SceneVertex& v = p.GetVertex(i);
            EXPECT_NEAR((lower ? 0 : 0.5f) + Shadow::OFFSET, v.y, 1e-6);
            EXPECT_LE(v.x, lower ? 1e-4f : 1.2001f);
            EXPECT_GE(v.x, lower ? -0.8001f : -1e-4f);
            // One mapping for the whole square, so the pieces join up.
            EXPECT_NEAR((v.x - 0.2f + 1) / 2, p.GetTexVertex(i).s, 1e-4);
            EXPECT_NEAR((v.z + 1) / 2, p.GetTexVertex(i).t, 1e-4);
        }
    }
    EXPECT_EQ(1, onLower);
    EXPECT_EQ(1, onUpper);
}

TEST_F(BasicShadowTest, ALargeShadowCoversEveryTriangleBeneathIt)
{
    // Ground of small squares, many lying wholly inside the shadow.
    HeightServer ground;
    for (float x = -5; x < 5; x += 0.5f)
    {
        for (float z = -5; z < 5; z += 0.5f)
        {
            AddFloor(&ground, 0, x, x + 0.5f, z, z + 0.5f);
        }
    }
    m_shadow.RecalculateList(0.1f, 0, 0.1f, 2, ground);
    EXPECT_NEAR(16, TotalArea(m_shadow), 1e-3);
    for (const Polygon& p : m_shadow.GetPolygons())
    {
        EXPECT_GE(p.GetNumVertices(), 3);
        EXPECT_GT(UpwardArea(p), 1e-9);
    }
}

TEST_F(BasicShadowTest, GroundThatOnlyTouchesTheSquareAddsNoPiece)
{
    HeightServer ground;
    AddFloor(&ground, 0, -1, 1, -1, 1); // exactly under the square
    AddFloor(&ground, 0, 1, 3, -1, 1);  // sharing its edge
    AddFloor(&ground, 0, 1, 3, 1, 3);   // sharing a corner
    m_shadow.RecalculateList(0, 0, 0, 1, ground);
    EXPECT_EQ(2u, m_shadow.GetPolygons().size());
    EXPECT_NEAR(4, TotalArea(m_shadow), 1e-4);
}

TEST_F(BasicShadowTest, AnUnmovedShadowIsNotRebuilt)
{
    CountingShadow shadow;
    HeightServer none;
    shadow.Draw(1, 2, 3, 1, none);
    shadow.Draw(1, 2, 3, 1, none);
    EXPECT_EQ(1, shadow.rebuilds);
    shadow.Draw(1, 2, 3, 1.5f, none);
    shadow.Draw(1, 2.5f, 3, 1.5f, none);
    EXPECT_EQ(3, shadow.rebuilds);
    shadow.Reset();
    shadow.Draw(1, 2.5f, 3, 1.5f, none);
    EXPECT_EQ(4, shadow.rebuilds);
}

// The built blob and block-shadow pictures, and the blob drawn over a step
// and read back: dark on both levels, as dark at equal distances from the
// caster on either side, and nothing beyond the square.
TEST_F(BasicShadowTest, DrawnOverAStepWithTheBuiltTexture)
{
    REQUIRE_GL();
    File::SetRoot(std::string(VORN_BUILD_DIR) + "/generated-data", "/");
    ASSERT_TRUE(BasicShadow::Init());
    ASSERT_TRUE(BasicShadow::s_pTexture->GetWidth() > 0);
    Texture* pAlpha = TextureServer::Instance()->Get("shadow_a.bmp", "");
    ASSERT_TRUE(pAlpha);
    unsigned w = pAlpha->GetWidth();
    EXPECT_GT(pAlpha->Grey(w / 2, w / 2), 150);
    EXPECT_EQ(0, pAlpha->Grey(0, 0));
    EXPECT_EQ(0, pAlpha->Grey(w - 1, w / 2));

    static PolyDrawOpenGL drawer;
    ScopedValue<PolyDrawer*> drawWith(&Polygon::s_polyDrawer, &drawer);
    DrawStepFromAbove();

    glEnable(GL_TEXTURE_2D);
    m_shadow.Draw(0.2f, 0.5f, 0, 1, Step());
    glDisable(GL_TEXTURE_2D);

    auto at = [](float x, float z) { return GroundPixel(x, z, STEP_VIEW_ACROSS); };
    GlContext::Rgb lower = at(-0.3f, 0);
    GlContext::Rgb upper = at(0.7f, 0);
    EXPECT_LT(lower.r, 200);
    EXPECT_LT(upper.r, 200);
    EXPECT_NEAR(lower.r, upper.r, 8);
    EXPECT_LT(at(0.2f, 0).r, lower.r); // darkest under the caster
    EXPECT_EQ(255, at(-1.2f, 0).r);    // beyond the square
    EXPECT_EQ(255, at(0.2f, 1.3f).r);
    EXPECT_NEAR(lower.r, lower.b, 2);  // grey: the ground under it, not the clear blue
}

// Overlapping shadows of several fades, and one with another texture among
// them, drawn in a batch: the same pixels as drawn one by one, and the
// blending and depth writes as they were once the batch ends.
TEST_F(BasicShadowTest, ABatchDrawsTheSamePixelsAsShadowsDrawnOneByOne)
{
    REQUIRE_GL();
    File::SetRoot(std::string(VORN_BUILD_DIR) + "/generated-data", "/");
    ASSERT_TRUE(BasicShadow::Init());
    ASSERT_TRUE(BlockShadow::BlockShadowImpl::Init());
    static PolyDrawOpenGL drawer;
    ScopedValue<PolyDrawer*> drawWith(&Polygon::s_polyDrawer, &drawer);

    const HeightServer ground = Step();
    BasicShadow standing, risen, last;
    OtherTextureShadow other;
    auto drawShadows = [&]() {
        glEnable(GL_TEXTURE_2D);
        standing.Draw(0.2f, 0.5f, 0, 1, ground);
        risen.Draw(-0.3f, 1.5f, 0.3f, 1.2f, ground);
        other.Draw(-0.6f, 0.2f, -0.4f, 0.8f, ground);
        last.Draw(0.1f, 0.9f, -0.2f, 0.9f, ground);
        glDisable(GL_TEXTURE_2D);
    };

    DrawStepFromAbove();
    const std::vector<unsigned char> bare = GlContext::ReadWindow();
    drawShadows();
    const std::vector<unsigned char> oneByOne = GlContext::ReadWindow();
    ASSERT_LT(risen.GetFade(), 1.0f);
    ASSERT_FALSE(risen.GetPolygons().empty());

    DrawStepFromAbove();
    BasicShadow::BeginBatch();
    drawShadows();
    BasicShadow::EndBatch();
    EXPECT_TRUE(oneByOne == GlContext::ReadWindow());
    EXPECT_FALSE(oneByOne == bare);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLboolean depthWrites = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    EXPECT_TRUE(depthWrites);
}
