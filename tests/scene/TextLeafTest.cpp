#include "scene/TextLeaf.h"

#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "foundation/File.h"
#include "scene/Frustum.h"
#include "scene/SolidComposite.h"
#include "scene/TextFactory.h"
#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "support/GlContext.h"
#include "support/LetterFiles.h"
#include "support/ReportCapture.h"
#include "support/ScopedValue.h"
#include "support/UnitSquareView.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

class TextLeafTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConfigHack();
        Singleton<SingleTextFactory>::Instance()->Init();
    }
    void TearDown() override { Engine::Instance()->SetConfigValue("language", "english"); }

    SceneFiles m_files;
};

typedef TextLeafTest Text3dLeafTest;

} // namespace

TEST_F(TextLeafTest, SceneFileIsReadUnderTheLanguagePrefix)
{
    REQUIRE_GL(); // drawing prints through the engine's writer
    m_files.Write("english-caption.text", "1\n3.5\n7\n  hit space  to start \n");
    SharedPtr<SolidComponent> node = SolidComponent::LoadSolid("caption.text");
    TextLeaf* pText = dynamic_cast<TextLeaf*>(node.GetPtr());
    ASSERT_TRUE(pText);
    EXPECT_EQ(3.5f, pText->GetX());
    EXPECT_EQ(7.0f, pText->GetY());
    EXPECT_EQ("hit space  to start", pText->GetText());

    // No polygons, and no frustum hides it.
    EXPECT_EQ(0, pText->CullDraw(*Frustum::Instance()));
    EXPECT_EQ(0, pText->GetNumberOfPolygons());

    SharedPtr<SolidComponent> copy = pText->Clone();
    TextLeaf* pCopy = dynamic_cast<TextLeaf*>(copy.GetPtr());
    ASSERT_TRUE(pCopy);
    EXPECT_EQ(3.5f, pCopy->GetX());
    EXPECT_EQ(pText->GetText(), pCopy->GetText());
}

TEST_F(TextLeafTest, EachMissingValueIsReported)
{
    struct Case
    {
        const char* body;
        const char* message;
    } cases[] = {
        {"1\n", "Expected text X coord."},
        {"1\n2\n", "Expected text Y coord."},
        {"1\n2\n3\n", "Expected text."},
    };
    for (const Case& c : cases)
    {
        m_files.Write("english-bad.text", c.body);
        ReportCapture reports;
        TextLeaf text;
        EXPECT_FALSE(text.Load("bad.text")) << c.message;
        EXPECT_TRUE(reports.Has(c.message)) << c.message;
    }
    // The file without the prefix is not the one read.
    m_files.Write("plain.text", "1\n2\n3\nplain\n");
    ReportCapture reports;
    TextLeaf text;
    EXPECT_FALSE(text.Load("plain.text"));
    EXPECT_TRUE(reports.Has("Couldn't open file."));
}

TEST_F(Text3dLeafTest, TextComesFromTheLanguageFileAndMakesCentredLetters)
{
    WriteSquareLetter(m_files, 'a', 0.6f);
    WriteSquareLetter(m_files, 'b', 0.8f);
    Engine::Instance()->SetConfigValue("language", "french");
    m_files.Write("english-menu.tex3", "1\nbb\n");
    m_files.Write("french-menu.tex3", "1\nab\n");
    SharedPtr<SolidComponent> node = SolidComponent::LoadSolid("menu.tex3");
    Text3dLeaf* pText = dynamic_cast<Text3dLeaf*>(node.GetPtr());
    ASSERT_TRUE(pText);
    EXPECT_EQ("ab", pText->GetText());
    SolidComposite* pLetters = dynamic_cast<SolidComposite*>(pText->GetLetters().GetPtr());
    ASSERT_TRUE(pLetters);
    ASSERT_EQ(2, pLetters->GetNumChildren());
    EXPECT_NEAR(-0.7f, pLetters->GetChild(0)->GetOrientation()->x, 1e-5);
    EXPECT_EQ(4, pText->GetNumberOfPolygons());
    EXPECT_FALSE(pText->IsLeaf());
    EXPECT_FALSE(pText->Save(true));

    // A copy keeps the node's own values and shares its letters.
    pText->SetX(4);
    SharedPtr<SolidComponent> copy = pText->Clone();
    Text3dLeaf* pCopy = dynamic_cast<Text3dLeaf*>(copy.GetPtr());
    ASSERT_TRUE(pCopy);
    EXPECT_EQ(pText->GetLetters(), pCopy->GetLetters());
    EXPECT_EQ(4.0f, pCopy->GetX());
    EXPECT_EQ(pText->GetText(), pCopy->GetText());
    EXPECT_EQ(pText->GetNumberOfPolygons(), pCopy->GetNumberOfPolygons());

    // An empty file is reported; no column or row is read.
    m_files.Write("french-empty.tex3", "1\n");
    ReportCapture reports;
    EXPECT_FALSE(SolidComponent::LoadSolid("empty.tex3"));
    EXPECT_TRUE(reports.Has("Expected text."));

    // A text given in code is built at once.
    Text3dLeaf direct("ba");
    EXPECT_EQ(4, direct.GetNumberOfPolygons());
    Text3dLeaf none;
    EXPECT_EQ(0, none.GetNumberOfPolygons());
    none.Draw(); // no letters: nothing to draw, nothing breaks
}

TEST_F(Text3dLeafTest, DrawStandsTheLettersUpAndCullDrawLeavesThemLying)
{
    REQUIRE_GL();
    LeafRenderOpenGL renderer; // before loading: it compiles the meshes
    ScopedValue<LeafRenderer*> drawWith(&LeafData::s_pLeafRenderer, &renderer);
    // A letter 0.5 wide and 0.5 high; the text "a" is centred on x = 0.
    WriteSquareLetter(m_files, 'a', 0.5f, 0.5f);
    Text3dLeaf text("a");
    Matrix identity;
    identity.identity();
    text.CreateBoundingSphere(identity);

    UnitSquareView();
    glTranslatef(0.5f, 0.25f, 0);
    glEnable(GL_CULL_FACE);
    glClearColor(0, 0, 0, 1);
    glColor3f(1, 1, 1);

    // Stood up, the letter faces the viewer and covers x 0.25..0.75 and
    // y 0.25..0.75 of the square.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    text.Draw();
    EXPECT_EQ(255, SquarePixel(0.5f, 0.5f).r);
    EXPECT_EQ(0, SquarePixel(0.5f, 0.85f).r);
    EXPECT_EQ(0, SquarePixel(0.15f, 0.5f).r);

    // Lying flat it is seen edge on: nothing shows.  (A frustum around
    // everything, so that culling passes the letters.)
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-100, 100, -100, 100, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    Frustum& everything = *Frustum::Instance();
    everything.Create();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    EXPECT_EQ(2, text.CullDraw(everything));
    EXPECT_EQ(0, SquarePixel(0.5f, 0.5f).r);
    EXPECT_EQ(0, SquarePixel(0.5f, 0.4f).r);
    glDisable(GL_CULL_FACE);
}
