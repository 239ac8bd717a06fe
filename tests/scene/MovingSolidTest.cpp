/*
 * Tests MovingSolid as loaded from text files whose body names an inner leaf, gives six
 * orientation values (the fifth is the Y rotation) and then a function record. Each test writes
 * such a file, loads it through SolidComponent::LoadSolid, and steps the frame clock before each
 * Update. The checks cover orientation deltas, drawing, clones sharing a function's clock, load
 * error reports and bounding spheres that follow the motion. The last two tests check
 * ScaleRecursive over composites, decorators and moving solids. SetUp resets the clock and writes
 * the shared strip leaf, so every test starts at time zero with the same mesh.
 */
#include "scene/MovingSolid.h"

#include "foundation/Matrix.h"
#include "scene/AttribDecorator.h"
#include "scene/Frustum.h"
#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "scene/LeafServer.h"
#include "scene/Polygon.h"
#include "scene/SolidLeaf.h"
#include "support/FrameStep.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/ScopedValue.h"
#include "support/TestValues.h"
#include "support/UnitSquareView.h"
#include "world/Function.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{
// Six zero orientation values: no offset and no starting rotation, filling the slots between the
// inner solid's name and the function name.
const std::string NO_TURN = "0\n0\n0\n0\n0\n0\n";

// A "shm_move" record driving only X: period, period offset, multiplier, offset.
std::string MoveX(float period, float periodOffset, float multiplier, float offset)
{
    // std::to_string writes six decimals, so 0.6f is written as "0.600000". The eight trailing
    // zeros set every value after X's four to zero.
    return "shm_move\n" + std::to_string(period) + "\n" + std::to_string(periodOffset) + "\n" +
           std::to_string(multiplier) + "\n" + std::to_string(offset) + "\n0\n0\n0\n0\n0\n0\n0\n0\n";
}


class MovingSolidTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without this reset the first StepFrame(0.04f) of a test would not be its first 0.04 s,
        // and every expected position below counts from zero.
        ResetFrameClock();
        // An untextured strip facing the viewer, x from 0 to 0.2.
        m_files.Write("strip.leaf", LeafFile(7, "4", 2, FacingSquare(0, 0.2f, 0, 1, 0), false));
    }

    // The leading "1" line is added to every body. The result is null when loading fails or the
    // node is not a MovingSolid, because dynamic_cast then yields null.
    SharedPtr<MovingSolid> Load(const std::string& name, const std::string& body)
    {
        m_files.Write(name, "1\n" + body);
        SharedPtr<SolidComponent> node = SolidComponent::LoadSolid(name);
        return SharedPtr<MovingSolid>(dynamic_cast<MovingSolid*>(node.GetPtr()));
    }

    // The static_cast is only used on MovingSolids and their clones.
    static float InnerX(const SharedPtr<SolidComponent>& node)
    {
        return static_cast<MovingSolid*>(node.GetPtr())->GetInnerSolid()->GetOrientation()->x;
    }

    SceneFiles m_files;
    ReportCapture m_reports;
};
} // namespace

// The rotate record's Y velocity is in degrees per second: 2250 * 0.04 s = 90 a frame. So yRot
// goes 10, 100, 190, while each delta holds only that frame's 90.
TEST_F(MovingSolidTest, UpdateRecordsTheFramesChange)
{
    // Starts turned 10 degrees about Y, then turns 90 degrees a frame.
    SharedPtr<MovingSolid> pSpin = Load("spin.move", "strip.leaf\n0\n0\n0\n0\n10\n0\nrotate\n0\n2250\n0\n");
    ASSERT_TRUE(pSpin);
    EXPECT_FLOAT_EQ(10.0f, pSpin->GetInnerSolid()->GetOrientation()->yRot);
    for (float expected : {100.0f, 190.0f})
    {
        StepFrame(0.04f);
        pSpin->Update();
        EXPECT_NEAR(expected, pSpin->GetInnerSolid()->GetOrientation()->yRot, 1e-3);
        Orientation delta;
        pSpin->GetOrientationDelta(&delta);
        EXPECT_FLOAT_EQ(0.0f, delta.x);
        EXPECT_FLOAT_EQ(0.0f, delta.y);
        EXPECT_FLOAT_EQ(0.0f, delta.z);
        EXPECT_NEAR(90.0f, delta.yRot, 1e-3);
    }
    // Two polygons are those of the strip leaf, which is written with 2.
    EXPECT_EQ(2, pSpin->GetNumberOfPolygons());
    EXPECT_TRUE(pSpin->GetFunction());
}

TEST_F(MovingSolidTest, DrawAndCullDrawPlaceTheInnerSolidAlike)
{
    REQUIRE_GL();
    LeafRenderNoList renderer;
    ScopedValue<LeafRenderer*> drawWith(&LeafData::s_pLeafRenderer, &renderer);
    UnitSquareView();
    // The frustum is built from the view just set, so CullDraw below tests against the unit
    // square.
    Frustum::Instance()->Create();
    // Moves the strip to x = 0.6 on the first frame and holds it there.
    SharedPtr<MovingSolid> pSolid = Load("hold.move", "strip.leaf\n" + NO_TURN + MoveX(1, 0, 0, 0.6f));
    ASSERT_TRUE(pSolid);
    StepFrame(0.04f);
    pSolid->Update();
    // Multiplier 0 makes x the offset 0.6 on every frame. The strip's middle, 0.1, moves to 0.1 +
    // 0.6 = 0.7.
    pSolid->CreateBoundingSphere(IdentityMatrix());
    EXPECT_NEAR(0.7f, pSolid->GetBoundingSphere()->GetCentre().x, 1e-5);

    glColor3f(1, 1, 1);
    pSolid->Draw();
    // The pixel at the strip's moved middle is lit and the one at its unmoved place is not, so
    // Draw applies the motion.
    EXPECT_EQ(255, SquarePixel(0.7f, 0.5f).g);
    EXPECT_EQ(0, SquarePixel(0.1f, 0.5f).g);

    // Clearing first means the pixels checked next come from CullDraw alone.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // CullDraw returns the number of polygons drawn: both of the strip's.
    EXPECT_EQ(2, pSolid->CullDraw(*Frustum::Instance()));
    EXPECT_EQ(255, SquarePixel(0.7f, 0.5f).g);
    EXPECT_EQ(0, SquarePixel(0.1f, 0.5f).g);
}

TEST_F(MovingSolidTest, ClonesShareTheClockOfTheirFunction)
{
    // x = sin(2 pi t): each clone updated once a frame runs at twice the speed.
    SharedPtr<MovingSolid> pBob = Load("bob.move", "strip.leaf\n" + NO_TURN + MoveX(1, 0, 1, 0));
    SharedPtr<MovingSolid> pSingle = Load("bob.move", "strip.leaf\n" + NO_TURN + MoveX(1, 0, 1, 0));
    ASSERT_TRUE(pBob && pSingle);
    SharedPtr<SolidComponent> pA = pBob->Clone();
    SharedPtr<SolidComponent> pB = pBob->Clone();
    // Clones get their own inner solids, so each can be placed apart while the function is shared.
    EXPECT_NE(pBob->GetInnerSolid(), static_cast<MovingSolid*>(pA.GetPtr())->GetInnerSolid());
    for (int frame = 0; frame < 3; ++frame)
    {
        StepFrame(0.04f);
        pA->Update();
        pB->Update();
        pSingle->Update();
    }
    // pSingle was loaded on its own and advanced 3 * 0.04 = 0.12 s. A and B share one clock that
    // each Update advances by 0.04, giving six steps in three frames. B updates last, so it is at
    // 0.24, and A lags one step at 0.20.
    const double PI = 3.14159265359;
    EXPECT_NEAR(std::sin(2 * PI * 0.12), pSingle->GetInnerSolid()->GetOrientation()->x, 1e-4);
    EXPECT_NEAR(std::sin(2 * PI * 0.24), InnerX(pB), 1e-4);
    EXPECT_NEAR(std::sin(2 * PI * 0.20), InnerX(pA), 1e-4);

    // A turning function keeps no clock: clones each turn at the normal speed.
    SharedPtr<MovingSolid> pSpin = Load("spin.move", "strip.leaf\n" + NO_TURN + "rotate\n0\n250\n0\n");
    ASSERT_TRUE(pSpin);
    SharedPtr<SolidComponent> pC = pSpin->Clone();
    SharedPtr<SolidComponent> pD = pSpin->Clone();
    StepFrame(0.04f);
    pC->Update();
    pD->Update();
    // 250 degrees a second * 0.04 s = 10 degrees: D turns 10, not 20, even though C was updated
    // first.
    EXPECT_NEAR(10.0f, static_cast<MovingSolid*>(pD.GetPtr())->GetInnerSolid()->GetOrientation()->yRot, 1e-3);
}

TEST_F(MovingSolidTest, LoadingReportsEachProblemThenTheFailedPlatform)
{
    struct Case
    {
        std::string body;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"", {"Expected moving solid name."}},
        {"missing.leaf\n",
         {"Couldn't open file.", "Failed to load component: missing.leaf", "Failed to load moving solid."}},
        {"strip.leaf\n0\n0\n0\n0\n", {"Expected orientation Y rotation."}},
        {"strip.leaf\n" + NO_TURN, {"Expected moving solid function name."}},
        {"strip.leaf\n" + NO_TURN + "spin\n", {"Bad moving solid function name."}},
        {"strip.leaf\n" + NO_TURN + "rotate\n", {"Function rotate expected x vel"}},
    };
    for (const Case& c : cases)
    {
        // Reports are cleared for each case, so each case's list holds only its own messages.
        m_reports.Clear();
        EXPECT_FALSE(Load("bad.move", c.body)) << c.body;
        std::vector<std::string> messages;
        for (const std::string& line : m_reports.Lines())
        {
            // Lines holding ", Line " are left out so that only the messages are compared, in
            // order.
            if (line.find(", Line ") == std::string::npos)
            {
                messages.push_back(line);
            }
        }
        std::vector<std::string> expected = c.messages;
        // Every failure inside the body ends with these two messages, from the platform and then
        // from the component loader.
        expected.push_back("Failed to load platform.");
        expected.push_back("Failed to load component: bad.move");
        EXPECT_EQ(expected, messages) << c.body;
    }
    m_reports.Clear();
    // A file that cannot be opened never reaches the platform loader, so "Failed to load
    // platform." must not appear.
    EXPECT_FALSE(SolidComponent::LoadSolid("none.move"));
    EXPECT_TRUE(m_reports.Has("Couldn't open file."));
    EXPECT_FALSE(m_reports.Has("Failed to load platform."));
}

// The blocker moves one unit over 0.4 s, so a 0.04 s frame moves it 1 * 0.04 / 0.4 = 0.1.
TEST_F(MovingSolidTest, TheSphereIsTheInnerSolidsAndFollowsTheMotion)
{
    // A blocker sliding one unit along X over 0.4 s moves 0.1 a frame.
    std::string blocker = "blocker\n" + NO_TURN + "1\n0\n0\n0\n0\n0\n0.4\n";
    SharedPtr<MovingSolid> pSlide = Load("slide.move", "strip.leaf\n" + NO_TURN + blocker);
    ASSERT_TRUE(pSlide);
    pSlide->CreateBoundingSphere(IdentityMatrix());
    // The moving solid hands out its inner solid's own sphere, so moving the inner solid moves the
    // sphere read here.
    EXPECT_EQ(pSlide->GetInnerSolid()->GetBoundingSphere(), pSlide->GetBoundingSphere());
    float startX = pSlide->GetBoundingSphere()->GetCentre().x;
    StepFrame(0.04f);
    pSlide->Update();
    pSlide->DrawSphere();
    EXPECT_NEAR(startX + 0.1f, pSlide->GetBoundingSphere()->GetCentre().x, 1e-5);
}

TEST(ScaleRecursive, ScalesSharedMeshesOnceForEveryUse)
{
    SceneFiles files;
    files.Write("unit.leaf", LeafFile(7, "4", 2, FacingSquare(0, 1, 0, 1, 0), false));
    files.Write("other.leaf", LeafFile(7, "4", 2, FacingSquare(0, 1, 0, 1, 0), false));
    files.Write("two.comp", CompositeFile({{"unit.leaf", 0, 0, 0, 0}, {"unit.leaf", 2, 0, 0, 0}}));
    files.Write("glow.attr", "1\nblend\ntwo.comp\n");
    files.Write("spin.move", "1\nother.leaf\n" + NO_TURN + "rotate\n0\n10\n0\n");
    files.Write("tree.comp", CompositeFile({{"glow.attr", 0, 0, 0, 0}, {"spin.move", 0, 0, 0, 0}}));
    SharedPtr<SolidComponent> pTree = SolidComponent::LoadSolid("tree.comp");
    ASSERT_TRUE(pTree);

    // unit.leaf is met twice under glow.attr and is scaled on each visit. other.leaf sits inside
    // the moving solid and is not scaled.
    ScaleRecursive(pTree.GetPtr(), 2, 3, 1);
    // A null root must be accepted without failing.
    ScaleRecursive(0, 2, 2, 2);

    // The mesh met twice (through the decorator) is scaled twice; a leaf
    // loaded afterwards shares it; the moving solid's inner mesh is untouched.
    SharedPtr<SolidComponent> pLater = SolidComponent::LoadSolid("unit.leaf");
    // Vertex 1 is on the bottom edge (y 0), and its x ends at 1 * 2 * 2 = 4 after two visits.
    // Vertex 2's y ends at 1 * 3 * 3 = 9.
    const SceneVertex& corner = static_cast<SolidLeaf*>(pLater.GetPtr())->GetPolygon(0)->GetVertex(1);
    EXPECT_FLOAT_EQ(4.0f, corner.GetRelative().x);
    EXPECT_FLOAT_EQ(0.0f, corner.GetRelative().y);
    const SceneVertex& top = static_cast<SolidLeaf*>(pLater.GetPtr())->GetPolygon(0)->GetVertex(2);
    EXPECT_FLOAT_EQ(9.0f, top.GetRelative().y);
    SharedPtr<SolidComponent> pOther = SolidComponent::LoadSolid("other.leaf");
    // The moving solid's inner mesh keeps its unscaled x of 1.
    EXPECT_FLOAT_EQ(1.0f, static_cast<SolidLeaf*>(pOther.GetPtr())->GetPolygon(0)->GetVertex(1).GetRelative().x);
}

TEST(ScaleRecursive, RebuildsTheDisplayList)
{
    REQUIRE_GL();
    SceneFiles files;
    LeafRenderOpenGL renderer;
    // LeafRenderOpenGL compiles the meshes, so the second Draw shows the new width only if
    // ScaleRecursive rebuilds the compiled mesh.
    ScopedValue<LeafRenderer*> drawWith(&LeafData::s_pLeafRenderer, &renderer);
    files.Write("strip.leaf", LeafFile(7, "4", 2, FacingSquare(0, 0.25f, 0, 1, 0), false));
    SharedPtr<SolidComponent> pStrip = SolidComponent::LoadSolid("strip.leaf");
    ASSERT_TRUE(pStrip);
    UnitSquareView();
    glColor3f(1, 1, 1);
    pStrip->Draw();
    EXPECT_EQ(0, SquarePixel(0.4f, 0.5f).g);
    ScaleRecursive(pStrip.GetPtr(), 2, 1, 1);
    pStrip->Draw();
    // The strip spans 0 to 0.25 before scaling and 0 to 0.5 after, so x 0.4 is lit only after
    // scaling.
    EXPECT_EQ(255, SquarePixel(0.4f, 0.5f).g);
}
