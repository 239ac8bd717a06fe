#include "scene/LeafRenderer.h"

#include "scene/LeafData.h"
#include "scene/LeafServer.h"
#include "scene/SolidLeaf.h"
#include "scene/TextureMethod.h"
#include "scene/TextureServer.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ScopedValue.h"
#include "support/TestBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Trevalder;

namespace
{

// A 4 x 4 picture of one colour; with alphaGrey a grey alpha picture too,
// which makes the texture translucent (32 bits).
void WritePicture(const SceneFiles& files, const std::string& name, TestRgb colour)
{
    files.Write(name, TestBitmap(4, 4, colour));
}

// A mesh whose (null) texture method carries the given texture.
std::unique_ptr<LeafData> MeshWith(Texture* pTexture, const std::string& name)
{
    std::unique_ptr<LeafData> mesh(new LeafData(name));
    mesh->SetTextureMethod(new TexMethodNull);
    mesh->SetTexture(pTexture);
    return mesh;
}

// The order in which the sorted renderer replays draws of these meshes.
std::vector<LeafData*> ReplayOrder(const std::vector<LeafData*>& arrivals)
{
    std::vector<LeafRenderOglSorted::DisplayListItem> items;
    Matrix m;
    for (LeafData* pMesh : arrivals)
    {
        items.push_back(LeafRenderOglSorted::DisplayListItem(pMesh, m));
    }
    std::stable_sort(items.begin(), items.end(), &LeafRenderOglSorted::Before);
    std::vector<LeafData*> order;
    for (const LeafRenderOglSorted::DisplayListItem& item : items)
    {
        order.push_back(item.m_pMesh);
    }
    return order;
}

void OrthoView()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-4, 4, -3, 3, 0, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

TEST(LeafRenderer, SortedOrderGroupsByTextureTranslucentLast)
{
    REQUIRE_GL();
    SceneFiles files;
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp", "x.bmp", "xy.bmp"})
    {
        WritePicture(files, name, TestRgb{200, 100, 50});
    }
    WritePicture(files, "grey.bmp", TestRgb{128, 128, 128});
    WritePicture(files, "y.bmp", TestRgb{128, 128, 128});
    TextureServer* pCache = TextureServer::Instance();
    Texture* pA = pCache->Get("a.bmp", "");
    Texture* pB = pCache->Get("b.bmp", "");
    Texture* pC = pCache->Get("c.bmp", "");
    Texture* pAT = pCache->Get("a.bmp", "grey.bmp");
    Texture* pBT = pCache->Get("b.bmp", "grey.bmp");
    Texture* pCT = pCache->Get("c.bmp", "grey.bmp");
    ASSERT_TRUE(pA && pB && pC && pAT && pBT && pCT);

    // A, B (translucent), A, C arrive: A, A, C, B are replayed.
    auto a1 = MeshWith(pA, "1"), b = MeshWith(pBT, "2"), a2 = MeshWith(pA, "3"), c = MeshWith(pC, "4");
    EXPECT_EQ(ReplayOrder({a1.get(), b.get(), a2.get(), c.get()}),
              (std::vector<LeafData*>{a1.get(), a2.get(), c.get(), b.get()}));

    // A and C translucent, B opaque: B, A, A, C.
    auto ta1 = MeshWith(pAT, "5"), ob = MeshWith(pB, "6"), ta2 = MeshWith(pAT, "7"), tc = MeshWith(pCT, "8");
    EXPECT_EQ(ReplayOrder({ta1.get(), ob.get(), ta2.get(), tc.get()}),
              (std::vector<LeafData*>{ob.get(), ta1.get(), ta2.get(), tc.get()}));

    // One image with two alpha files makes two groups; "x" with alpha "y"
    // and "xy" without alpha have equal keys, so arrival decides between them.
    Texture* pXY = pCache->Get("x.bmp", "y.bmp");
    Texture* pXG = pCache->Get("x.bmp", "grey.bmp");
    ASSERT_TRUE(pXY && pXG);
    auto xy = MeshWith(pXY, "9"), xg = MeshWith(pXG, "10"), xy2 = MeshWith(pXY, "11");
    EXPECT_EQ(ReplayOrder({xy.get(), xg.get(), xy2.get()}),
              (std::vector<LeafData*>{xg.get(), xy.get(), xy2.get()}));
}

// Meshes whose method has no texture (the "none" method) have a place in
// the order too: first, in arrival order.
TEST(LeafRenderer, UntexturedMeshesSortFirst)
{
    REQUIRE_GL();
    SceneFiles files;
    WritePicture(files, "a.bmp", TestRgb{1, 2, 3});
    Texture* pA = TextureServer::Instance()->Get("a.bmp", "");
    ASSERT_NE(pA, nullptr);
    auto n1 = MeshWith(0, "n1"), a = MeshWith(pA, "a"), n2 = MeshWith(0, "n2");
    EXPECT_EQ(ReplayOrder({a.get(), n1.get(), n2.get()}),
              (std::vector<LeafData*>{n1.get(), n2.get(), a.get()}));

    // A mesh with no method at all is never recorded.
    LeafRenderOglSorted sorted;
    LeafData bare("bare");
    sorted.Draw(&bare);
    sorted.Draw(n1.get());
    EXPECT_EQ(sorted.GetNumRecorded(), 1);
    sorted.DrawList();
    EXPECT_EQ(sorted.GetNumRecorded(), 0);
}

// Drawn through the sorted renderer: a translucent red square recorded in
// front of an opaque blue one is still blended over it, and a draw
// recorded inside a moved matrix is replayed where it was recorded.
TEST(LeafRenderer, SortedReplayBlendsTranslucentOverOpaqueAtRecordedPlaces)
{
    REQUIRE_GL();
    SceneFiles files;
    WritePicture(files, "red.bmp", TestRgb{255, 0, 0});
    WritePicture(files, "blue.bmp", TestRgb{0, 0, 255});
    WritePicture(files, "half.bmp", TestRgb{128, 128, 128});
    files.Write("glass.leaf", LeafFile(7, "1\nred.bmp\n1\nhalf.bmp", 2, FacingSquare(-1, 1, -1, 1, -2), true));
    files.Write("back.leaf", LeafFile(7, "1\nblue.bmp\n0", 2, FacingSquare(-1, 1, -1, 1, -5), true));
    LeafRenderOglSorted sorted;
    ScopedValue<LeafRenderer*> drawWith(&LeafData::s_pLeafRenderer, &sorted);
    SolidLeaf glass, back;
    ASSERT_TRUE(glass.Load("glass.leaf"));
    ASSERT_TRUE(back.Load("back.leaf"));

    OrthoView();
    glass.Draw();
    back.Draw();
    glPushMatrix();
    glTranslatef(2.5f, 0, 0);
    back.Draw();
    glPopMatrix();
    EXPECT_EQ(sorted.GetNumRecorded(), 3);
    // Nothing is drawn before the flush.
    EXPECT_EQ(GlContext::ReadPixel(320, 240).b, 0);
    sorted.DrawList();

    GlContext::Rgb middle = GlContext::ReadPixel(320, 240);
    EXPECT_NEAR(middle.r, 128, 8);
    EXPECT_NEAR(middle.b, 127, 8);
    GlContext::Rgb moved = GlContext::ReadPixel(320 + 200, 240); // 2.5 units at 80 pixels a unit
    EXPECT_EQ(moved.r, 0);
    EXPECT_GT(moved.b, 240);
}

TEST(LeafRenderer, ImmediateRendererDrawsAtOnce)
{
    REQUIRE_GL();
    SceneFiles files;
    WritePicture(files, "blue.bmp", TestRgb{0, 0, 255});
    files.Write("back.leaf", LeafFile(7, "1\nblue.bmp\n0", 2, FacingSquare(-1, 1, -1, 1, -5), true));
    LeafRenderOpenGL immediate;
    ScopedValue<LeafRenderer*> drawWith(&LeafData::s_pLeafRenderer, &immediate);
    SolidLeaf back;
    ASSERT_TRUE(back.Load("back.leaf"));
    EXPECT_NE(back.GetLeafData()->GetDisplayList(), -1);
    OrthoView();
    back.Draw();
    EXPECT_GT(GlContext::ReadPixel(320, 240).b, 240);
    immediate.DrawList(); // nothing to flush
}

TEST(LeafRenderer, DebugRendererColoursMeshesInTurn)
{
    REQUIRE_GL();
    SceneFiles files;
    files.Write("plain.leaf", LeafFile(7, "4", 2, FacingSquare(-1, 1, -1, 1, -5), false));
    LeafRenderNoList debug;
    ScopedValue<LeafRenderer*> drawWith(&LeafData::s_pLeafRenderer, &debug);
    SolidLeaf plain;
    ASSERT_TRUE(plain.Load("plain.leaf"));
    OrthoView();
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST); // each draw covers the one before
    plain.Draw(); // first mesh: green
    GlContext::Rgb first = GlContext::ReadPixel(320, 240);
    EXPECT_EQ(first.g, 255);
    EXPECT_EQ(first.r, 0);
    for (int i = 0; i < 5; ++i)
    {
        plain.Draw(); // the sixth: red
    }
    GlContext::Rgb sixth = GlContext::ReadPixel(320, 240);
    EXPECT_EQ(sixth.r, 255);
    EXPECT_EQ(sixth.g, 0);
}
