#include "scene/AttribDecorator.h"

#include "foundation/Matrix.h"
#include "scene/Frustum.h"
#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "support/FrameStep.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/ScopedValue.h"
#include "support/UnitSquareView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{
// Counts how often it is switched on and back.
class CountingAttrib : public Attrib
{
public:
    CountingAttrib() : drawn(0), restored(0) {}
    // Draw and Restore only count, so tests can see the attribute switched on and back, even when
    // no polygon is drawn.
    void Draw() override { ++drawn; }
    void Restore() override { ++restored; }
    bool Load(File*) override { return true; }
    SharedPtr<Attrib> Clone() const override { return new CountingAttrib(*this); }
    const char* GetTypeName() const override { return "counting"; }
    int drawn;
    int restored;
};

class AttribDecoratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The frame clock starts at zero, so the one step of 0.04 in ACloneScrollsOnItsOwn is the
        // whole time the clone sees.
        ResetFrameClock();
        // An untextured square over the left half of the unit square.
        m_files.Write("half.leaf", LeafFile(7, "4", 2, FacingSquare(0, 0.5f, 0, 1, 0), false));
    }

    // The dynamic_cast yields null when loading fails, so tests can use the result directly as a
    // pass or fail.
    SharedPtr<AttribDecorator> Load(const std::string& body)
    {
        m_files.Write("d.attr", "1\n" + body);
        return SharedPtr<AttribDecorator>(dynamic_cast<AttribDecorator*>(SolidComponent::LoadSolid("d.attr").GetPtr()));
    }

    SceneFiles m_files;
    ReportCapture m_reports;
};
} // namespace

TEST_F(AttribDecoratorTest, LoadingReportsEachProblemWithItsOwnLine)
{
    struct Case
    {
        std::string body;
        std::vector<std::string> lines; // after the file-and-line prefix of each
    };
    // Keywords are matched exactly, so "Colour" is rejected. The depth case shows one failure
    // producing a chain of three lines, from the missing integer up to the attribute.
    const Case cases[] = {
        {"", {"Expected attribute name."}},
        {"Colour\n1\n0\n0\n1\nhalf.leaf\n", {"Bad attribute name."}},
        {"depth\n",
         {"Unexpected end of file, wanted integer.", "Expected depth buffer flag.", "Failed to load attribute."}},
        {"depth\n3\nhalf.leaf\n", {"Bad depth test flag.", "Failed to load attribute."}},
        {"light\n1\n", {"Expected composite name."}},
        {"light\n1\nmissing.leaf\n",
         {"Couldn't open file.", "Failed to load component: missing.leaf", "Failed to load composite."}},
    };
    for (const Case& c : cases)
    {
        m_reports.Clear();
        EXPECT_FALSE(Load(c.body)) << c.body;
        std::vector<std::string> messages;
        for (const std::string& line : m_reports.Lines())
        {
            // Lines carrying the file-and-line prefix are dropped, so only the message lines are
            // compared.
            if (line.find(", Line ") == std::string::npos)
            {
                messages.push_back(line);
            }
        }
        std::vector<std::string> expected = c.lines;
        // Every failed load ends with the report naming d.attr itself.
        expected.push_back("Failed to load component: d.attr");
        EXPECT_EQ(expected, messages) << c.body;
    }
}

TEST_F(AttribDecoratorTest, MissingFileIsReported)
{
    EXPECT_FALSE(SolidComponent::LoadSolid("none.attr"));
    EXPECT_TRUE(m_reports.Has("Couldn't open file."));
}

TEST_F(AttribDecoratorTest, KeywordsMakeTheirAttributes)
{
    const char* keywords[] = {"depth", "light", "colour", "blend", "texrotate", "texscroll", "texmethod"};
    for (const char* keyword : keywords)
    {
        SharedPtr<Attrib> pAttrib = AttribDecorator::CreateAttrib(keyword);
        ASSERT_TRUE(pAttrib) << keyword;
        // Each attribute's type name is the keyword that made it.
        EXPECT_STREQ(keyword, pAttrib->GetTypeName());
    }
    // Matching is case-sensitive, and an empty keyword makes nothing.
    EXPECT_FALSE(AttribDecorator::CreateAttrib("DEPTH"));
    EXPECT_FALSE(AttribDecorator::CreateAttrib(""));

    // Blend and texrotate read nothing: version, keyword and child only.
    SharedPtr<AttribDecorator> pBlend = Load("blend\nhalf.leaf\n");
    ASSERT_TRUE(pBlend);
    EXPECT_EQ("blend", pBlend->GetAttribName());
    EXPECT_EQ(1, pBlend->GetNumChildren());
    // The decorator reports its child's polygons: the 2 of half.leaf.
    EXPECT_EQ(2, pBlend->GetNumberOfPolygons());
    EXPECT_TRUE(Load("texrotate\nhalf.leaf\n"));

    AttribDecorator decorator;
    decorator.SetAttrib(new ColourAttrib);
    // The decorator's attribute name is its attribute's type name.
    EXPECT_EQ("colour", decorator.GetAttribName());
}

TEST_F(AttribDecoratorTest, DrawsItsChildUnderTheAttribute)
{
    REQUIRE_GL();
    LeafRenderNoList renderer;
    // The no-list renderer is swapped in only for this test; ScopedValue restores the previous
    // renderer when the test ends.
    ScopedValue<LeafRenderer*> drawWith(&LeafData::s_pLeafRenderer, &renderer);
    UnitSquareView();
    SharedPtr<AttribDecorator> pDecorator = Load("colour\n0\n1\n0\n1\nhalf.leaf\n");
    ASSERT_TRUE(pDecorator);
    // Red is current before drawing, so a green left half proves the decorator's colour replaced
    // it.
    glColor3f(1, 0, 0);
    pDecorator->Draw();
    GlContext::Rgb inside = SquarePixel(0.25f, 0.5f);
    EXPECT_EQ(0, inside.r);
    EXPECT_EQ(255, inside.g);
    // The right half has no green, so the colour reached only the child's polygons.
    EXPECT_EQ(0, SquarePixel(0.75f, 0.5f).g);
    float c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_FLOAT_EQ(1.0f, c[0]); // the colour stack is empty again: white
}

TEST_F(AttribDecoratorTest, CullingTheChildStillSwitchesTheAttribute)
{
    REQUIRE_GL();
    UnitSquareView();
    Frustum::Instance()->Create();
    SharedPtr<AttribDecorator> pDecorator = Load("light\n2\nhalf.leaf\n");
    ASSERT_TRUE(pDecorator);
    CountingAttrib* pCounting = new CountingAttrib;
    pDecorator->SetAttrib(pCounting);
    Matrix far;
    far.translate(50, 0, 0); // well outside the view
    // A sphere moved 50 units along x lies outside the frustum, so CullDraw draws nothing and
    // returns 0, yet the attribute is still switched on and restored once.
    pDecorator->CreateBoundingSphere(far);
    EXPECT_EQ(0, pDecorator->CullDraw(*Frustum::Instance()));
    EXPECT_EQ(1, pCounting->drawn);
    EXPECT_EQ(1, pCounting->restored);

    Matrix identity;
    identity.identity();
    pDecorator->CreateBoundingSphere(identity);
    // Back at the identity, the child is drawn and CullDraw returns 2, the polygon count of
    // half.leaf; the attribute is restored a second time.
    EXPECT_EQ(2, pDecorator->CullDraw(*Frustum::Instance()));
    EXPECT_EQ(2, pCounting->restored);
}

TEST_F(AttribDecoratorTest, ACloneScrollsOnItsOwn)
{
    REQUIRE_GL();
    SharedPtr<AttribDecorator> pDecorator = Load("texscroll\n0.5\n0\n0\nhalf.leaf\n");
    ASSERT_TRUE(pDecorator);
    SharedPtr<SolidComponent> pClone = pDecorator->Clone();
    AttribDecorator* pCopy = dynamic_cast<AttribDecorator*>(pClone.GetPtr());
    ASSERT_TRUE(pCopy);
    EXPECT_EQ(1, pCopy->GetNumChildren());
    // The clone's child is a separate object, not the original's.
    EXPECT_NE(pDecorator->GetChild(0), pCopy->GetChild(0));
    StepFrame(0.04f);
    pCopy->Draw();
    // Only the copy was drawn after the 0.04 s step, so only its scroll time advanced; the
    // original's attribute stays at 0.
    EXPECT_FLOAT_EQ(0.04f, static_cast<TextureScrollAttrib*>(pCopy->GetAttrib().GetPtr())->GetTime());
    EXPECT_FLOAT_EQ(0.0f, static_cast<TextureScrollAttrib*>(pDecorator->GetAttrib().GetPtr())->GetTime());
}
