/*
 * Checks billboards: quads that turn to face the viewer, an upright kind that does not tilt toward
 * a viewer above it, and pulsating and expanding kinds whose size changes with frame time.
 * Geometry is checked by capturing the drawn vertices in OpenGL feedback mode as window positions
 * and texture coordinates, then matching them against the expected corners. Billboards load from
 * version-3 files through SolidComponent::LoadSolid, with .bill and .pbil files giving different
 * kinds. For failed loads, the report lines are compared in order.
 */
#include "scene/BillBoard.h"

#include "foundation/Matrix.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"
#include "support/FrameStep.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/TestBitmap.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{
// One vertex as OpenGL delivers it: window position and texture coordinates.
struct Corner
{
    // Only x and y of the window position are kept, together with s and t.
    float x, y, s, t;
};

// The vertices of everything drawn by draw, read back in feedback mode.
template <class F>
std::vector<Corner> Feedback(F draw)
{
    // 1024 floats leave room for fewer than 93 vertices of 11 floats each; if the drawing
    // overflows the buffer, glRenderMode returns a negative count and no corners are read.
    std::vector<GLfloat> buffer(1024);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    int used = glRenderMode(GL_RENDER);
    std::vector<Corner> corners;
    const int VERTEX = 11; // x, y, z, RGBA, STRQ
    for (int i = 0; i < used;)
    {
        // Parsing stops at the first record that is not a polygon, because only the polygon layout
        // is decoded.
        if (buffer[i] != GL_POLYGON_TOKEN)
        {
            break;
        }
        int n = static_cast<int>(buffer[i + 1]);
        for (int v = 0; v < n; ++v)
        {
            const GLfloat* p = &buffer[i + 2 + v * VERTEX];
            // s and t follow the 3 position floats and 4 colour floats, at offsets 7 and 8.
            corners.push_back(Corner{p[0], p[1], p[7], p[8]});
        }
        // Skips the token, the count and n vertices; a triangle takes 2 + 3 × 11 = 35 floats.
        i += 2 + n * VERTEX;
    }
    return corners;
}

bool HasCorner(const std::vector<Corner>& corners, float x, float y, float s, float t)
{
    for (const Corner& c : corners)
    {
        // Window positions must match within half a pixel and texture coordinates to 1e-4.
        if (std::fabs(c.x - x) < 0.5f && std::fabs(c.y - y) < 0.5f && std::fabs(c.s - s) < 1e-4f &&
            std::fabs(c.t - t) < 1e-4f)
        {
            return true;
        }
    }
    return false;
}

class BillBoardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetFrameClock();
        m_files.Write("white.bmp", TestBitmap(4, 4, TestRgb{255, 255, 255}));
    }
    void TearDown() override { TextureServer::Instance()->Clear(); }

    template <class T>
    SharedPtr<T> Load(const std::string& name, const std::string& body)
    {
        m_files.Write(name, "3\n" + body);
        SharedPtr<SolidComponent> node = SolidComponent::LoadSolid(name);
        // A failed load or a node of another kind gives a null pointer, which the tests check with
        // ASSERT_TRUE or EXPECT_FALSE.
        return SharedPtr<T>(dynamic_cast<T*>(node.GetPtr()));
    }

    // With the identity projection a billboard of this size facing the
    // viewer covers the middle half of the window.
    static void ExpectFacingSquare(const std::vector<Corner>& corners)
    {
        // Size 0.5 maps to ±0.5 in normalised coordinates, so with the middle pixel at (320, 240)
        // x runs from 160 to 480 and y from 120 to 360, with texture (0, 0) at the bottom left.
        EXPECT_TRUE(HasCorner(corners, 160, 120, 0, 0));
        EXPECT_TRUE(HasCorner(corners, 480, 120, 1, 0));
        EXPECT_TRUE(HasCorner(corners, 480, 360, 1, 1));
        EXPECT_TRUE(HasCorner(corners, 160, 360, 0, 1));
    }

    SceneFiles m_files;
    ReportCapture m_reports;
};
} // namespace

TEST_F(BillBoardTest, FacesTheViewerWhateverTheNodesTurn)
{
    REQUIRE_GL();
    // The body is the texture name, 0, size 0.5 and vertical flag 2, which gives a billboard that
    // fully faces the viewer.
    SharedPtr<BillBoard> pBill = Load<BillBoard>("b.bill", "white.bmp\n0\n0.5\n2\n");
    ASSERT_TRUE(pBill);
    EXPECT_EQ(2, pBill->GetNumberOfPolygons());
    ExpectFacingSquare(Feedback([&] { pBill->Draw(); }));
    // Turned about Y the corners lie along the node's z axis, so they still
    // face the viewer.
    glRotatef(90, 0, 1, 0);
    ExpectFacingSquare(Feedback([&] { pBill->Draw(); }));
    glLoadIdentity();

    glEnable(GL_TEXTURE_2D);
    glColor3f(1, 1, 0);
    // Yellow times the white texture gives full red and no blue in the middle, while x 100 lies
    // outside the 160 to 480 span and gets no red.
    pBill->Draw();
    GlContext::Rgb middle = GlContext::ReadPixel(320, 240);
    EXPECT_EQ(255, middle.r);
    EXPECT_EQ(0, middle.b);
    EXPECT_EQ(0, GlContext::ReadPixel(100, 240).r);
    EXPECT_FALSE(glIsEnabled(GL_BLEND)); // the enable flags are restored
}

TEST_F(BillBoardTest, UprightBillboardSeenFromAboveIsEdgeOn)
{
    REQUIRE_GL();
    // Flag 1 gives an upright billboard, which IsVertical reports.
    SharedPtr<BillBoard> pUpright = Load<BillBoard>("u.bill", "white.bmp\n0\n0.5\n1\n");
    SharedPtr<BillBoard> pFacing = Load<BillBoard>("f.bill", "white.bmp\n0\n0.5\n2\n");
    ASSERT_TRUE(pUpright && pFacing);
    EXPECT_TRUE(pUpright->IsVertical());
    glRotatef(90, 1, 0, 0); // looking straight down
    // Seen from straight above, the upright quad projects to a line, so every corner lands on the
    // middle row, y 240.
    std::vector<Corner> corners = Feedback([&] { pUpright->Draw(); });
    ASSERT_FALSE(corners.empty());
    for (const Corner& c : corners)
    {
        EXPECT_NEAR(240, c.y, 0.5f);
    }
    // From the same view, the fully facing billboard still turns to the viewer.
    ExpectFacingSquare(Feedback([&] { pFacing->Draw(); }));
}

TEST_F(BillBoardTest, StaysParallelToTheScreenInPerspective)
{
    REQUIRE_GL();
    SharedPtr<BillBoard> pBill = Load<BillBoard>("b.bill", "white.bmp\n0\n0.5\n2\n");
    ASSERT_TRUE(pBill);
    glMatrixMode(GL_PROJECTION);
    gluPerspective(60, 4.0 / 3.0, 0.1, 100);
    glMatrixMode(GL_MODELVIEW);
    // An oblique eye with the billboard off centre, so any tilt out of the screen plane would show
    // as an outline that is not a rectangle.
    gluLookAt(3, 2, 5, 0, 0, 0, 0, 1, 0);
    glTranslatef(0.5f, 0, -1);
    std::vector<Corner> corners = Feedback([&] { pBill->Draw(); });
    ASSERT_GE(corners.size(), 4u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Corner& c : corners)
    {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // Every corner sits on the edges of one screen-aligned square.
    for (const Corner& c : corners)
    {
        bool onX = std::fabs(c.x - minX) < 0.5f || std::fabs(c.x - maxX) < 0.5f;
        bool onY = std::fabs(c.y - minY) < 0.5f || std::fabs(c.y - maxY) < 0.5f;
        EXPECT_TRUE(onX && onY) << c.x << ", " << c.y;
    }
    // The outline must be square within a pixel and wider than 10 pixels, so a collapsed quad
    // cannot pass.
    EXPECT_NEAR(maxX - minX, maxY - minY, 1.0f);
    EXPECT_GT(maxX - minX, 10.0f);
}

TEST_F(BillBoardTest, SphereRadiusIsTheSize)
{
    REQUIRE_GL();
    SharedPtr<BillBoard> pBill = Load<BillBoard>("b.bill", "white.bmp\n0\n2\n2\n");
    ASSERT_TRUE(pBill);
    Matrix m;
    m.translate(1, 2, 3);
    pBill->CreateBoundingSphere(m);
    // The sphere is centred on the matrix's translation, with a radius equal to the size 2.
    EXPECT_EQ(BoundingSphere(VertexBase(1, 2, 3), 2), *pBill->GetBoundingSphere());
    // LineIntersects reports false even for this segment through the sphere's centre.
    EXPECT_FALSE(pBill->LineIntersects(VertexBase(1, -5, 3), VertexBase(1, 5, 3), 1));
}

TEST_F(BillBoardTest, FilesReportTheFirstBadValue)
{
    REQUIRE_GL();
    struct Case
    {
        const char* name;
        std::string body;
        std::vector<std::string> messages;
    };
    // Each body stops one value short of a valid file, and some failures add a message from the
    // generic reader before the billboard's own. The .pbil files also need an expansion velocity
    // and a period after the vertical flag.
    const Case cases[] = {
        {"a.bill", "", {"Expected texture filename.", "Expected billboard texture."}},
        {"a.bill", "white.bmp\n0\n", {"Expected billboard size."}},
        {"a.bill", "white.bmp\n0\n1\n", {"Unexpected end of file, wanted integer.", "Expected billboard vertical flag."}},
        {"a.bill", "white.bmp\n0\n1\n0\n", {"Bad billboard vertical flag."}},
        {"a.bill", "white.bmp\n0\n1\n3\n", {"Bad billboard vertical flag."}},
        {"a.pbil", "white.bmp\n0\n1\n2\n", {"Expected expansion vel."}},
        {"a.pbil", "white.bmp\n0\n1\n2\n3\n", {"Expected period."}},
    };
    for (const Case& c : cases)
    {
        m_reports.Clear();
        EXPECT_FALSE(Load<BillBoard>(c.name, c.body)) << c.body;
        std::vector<std::string> messages;
        for (const std::string& line : m_reports.Lines())
        {
            // Lines naming a file position are dropped, so only the message texts are compared.
            if (line.find(", Line ") == std::string::npos)
            {
                messages.push_back(line);
            }
        }
        std::vector<std::string> expected = c.messages;
        // Every failed load ends with this line naming the file.
        expected.push_back(std::string("Failed to load component: ") + c.name);
        EXPECT_EQ(expected, messages) << c.body;
    }
    m_reports.Clear();
    // A missing file fails at the open and raises its own message.
    EXPECT_FALSE(SolidComponent::LoadSolid("none.pbil"));
    EXPECT_TRUE(m_reports.Has("Couldn't open billboard file."));
}

TEST_F(BillBoardTest, PulsatingBillboardSnapsBackEachPeriod)
{
    REQUIRE_GL();
    // Size 1 growing 10 a second, period 0.1 s, drawn every 0.04 s: every
    // third draw passes the period, snaps back to 1 and grows in that draw.
    SharedPtr<PulsatingBillboard> pPulse = Load<PulsatingBillboard>("p.pbil", "white.bmp\n0\n1\n2\n10\n0.1\n");
    ASSERT_TRUE(pPulse);
    std::vector<float> sizes;
    for (int i = 0; i < 6; ++i)
    {
        StepFrame(0.04f);
        pPulse->Draw();
        sizes.push_back(pPulse->GetSize());
    }
    // Draws 1 and 2 grow to 1.4 and 1.8; draw 3 passes 0.1 s, snaps to 1 and grows to 1.4. The
    // count then restarts from zero, so draws 4 and 5 reach 1.8 and 2.2, and draw 6, 0.12 s after
    // the snap, snaps again.
    const float expected[] = {1.4f, 1.8f, 1.4f, 1.8f, 2.2f, 1.4f};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_NEAR(expected[i], sizes[i], 1e-4) << i;
    }
    // Stopped, it goes back to its first size and grows on without snapping.
    pPulse->Stop();
    for (int i = 0; i < 4; ++i)
    {
        StepFrame(0.04f);
        pPulse->Draw();
    }
    // Stop restores size 1, and four draws of 0.4 each give 2.6.
    EXPECT_NEAR(2.6f, pPulse->GetSize(), 1e-4);
}

TEST_F(BillBoardTest, ExpandingBillboardShrinksThroughZero)
{
    REQUIRE_GL();
    ExpandingBillboard bill;
    bill.SetSize(0.04f);
    bill.SetExpansionVel(-2);
    StepFrame(0.04f);
    bill.Draw();
    // 0.04 − 2 × 0.04 = −0.04: the size is not held at zero and goes negative.
    EXPECT_NEAR(-0.04f, bill.GetSize(), 1e-6);
}

TEST_F(BillBoardTest, ClonesKeepTheirKindAndPicture)
{
    REQUIRE_GL();
    SharedPtr<BillBoard> pBill = Load<BillBoard>("b.bill", "white.bmp\n0\n0.75\n1\n");
    SharedPtr<PulsatingBillboard> pPulse = Load<PulsatingBillboard>("p.pbil", "white.bmp\n0\n1\n2\n10\n0.1\n");
    ASSERT_TRUE(pBill && pPulse);
    SharedPtr<SolidComponent> pCopy = pBill->Clone();
    BillBoard* pBillCopy = dynamic_cast<BillBoard*>(pCopy.GetPtr());
    ASSERT_TRUE(pBillCopy);
    // The copy shares the same texture object and keeps the size 0.75 and the upright flag.
    EXPECT_EQ(pBill->GetTexture(), pBillCopy->GetTexture());
    EXPECT_FLOAT_EQ(0.75f, pBillCopy->GetSize());
    EXPECT_TRUE(pBillCopy->IsVertical());

    SharedPtr<SolidComponent> pPulseCopy = pPulse->Clone();
    PulsatingBillboard* pPulsating = dynamic_cast<PulsatingBillboard*>(pPulseCopy.GetPtr());
    ASSERT_TRUE(pPulsating);
    // The pulsating copy keeps its kind and its expansion velocity of 10.
    EXPECT_FLOAT_EQ(10.0f, pPulsating->GetExpansionVel());
    EXPECT_EQ(pPulse->GetTexture(), pPulsating->GetTexture());
}
