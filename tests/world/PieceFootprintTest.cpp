#include "world/PieceFootprint.h"

#include "scene/Polygon.h"
#include "scene/PolyDrawer.h"
#include "scene/Texture.h"
#include "support/GlContext.h"
#include "support/ScopedValue.h"
#include "support/TestPlane.h"
#include "world/HeightServer.h"
#include "world/Takeable.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

// A piece whose collision volume is the box given, with no solid.
class BoxPiece : public Takeable
{
public:
    BoxPiece(float x0, float x1, float y0, float y1, float z0, float z1)
    {
        // Two ground triangles over the top and one wall triangle down to
        // the bottom make the volume's box.
        m_collisionVol.InsertPoly(TestPlane(VertexBase(x0, y1, z0), VertexBase(x0, y1, z1), VertexBase(x1, y1, z1)));
        m_collisionVol.InsertPoly(TestPlane(VertexBase(x0, y1, z0), VertexBase(x1, y1, z1), VertexBase(x1, y1, z0)));
        m_collisionVol.InsertPoly(TestPlane(VertexBase(x0, y0, z0), VertexBase(x1, y0, z0), VertexBase(x1, y1, z0)));
    }
    const char* GetTypeName() const override { return "box"; }
    void Use() override {}
};

} // namespace

TEST(PieceFootprint, MarksEveryWholeCellOfThePieceAtItsFoot)
{
    const HeightServer ground;
    struct Case
    {
        float xSize, zSize;
        size_t squares;
    };
    // A side within 0.00005 of a whole number is that many cells.
    const Case cases[] = {{2, 1, 2}, {1.99996f, 1, 2}, {1.00004f, 1, 1}, {2, 2, 4}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.xSize);
        BoxPiece piece(3, 3 + c.xSize, 1, 3, -4, -4 + c.zSize);
        PieceFootprint footprint;
        footprint.SetPiece(&piece);
        footprint.SetHeightServer(&ground);
        footprint.BuildList();
        EXPECT_EQ(footprint.GetSquares().size(), c.squares);
    }

    // A piece two wide and one deep: x outer, z inner; corners counter-
    // clockwise seen from above, 0.01 above the foot, facing up.
    BoxPiece piece(3, 5, 1, 3, -4, -3);
    PieceFootprint footprint;
    footprint.SetPiece(&piece);
    footprint.SetHeightServer(&ground);
    footprint.BuildList();
    ASSERT_EQ(footprint.GetSquares().size(), 2u);
    const float corners[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int s = 0; s < 2; ++s)
    {
        const Polygon& square = footprint.GetSquares()[s];
        ASSERT_EQ(square.GetNumVertices(), 4);
        ASSERT_EQ(square.GetNumTexVertices(), 4);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(square.GetVertex(i).GetRelative(), VertexBase(3 + s + corners[i][0], 1.01f, -4 + corners[i][1]))
                << s << " " << i;
            EXPECT_FLOAT_EQ(square.GetTexVertex(i).s, corners[i][0]);
            EXPECT_FLOAT_EQ(square.GetTexVertex(i).t, corners[i][1]);
            EXPECT_EQ(square.GetVertex(i).GetNormal(), VertexBase(0, 1, 0));
        }
    }

    // A rebuild replaces the squares; without a piece or a ground there are
    // none.
    footprint.BuildList();
    EXPECT_EQ(footprint.GetSquares().size(), 2u);
    footprint.SetHeightServer(0);
    footprint.BuildList();
    EXPECT_TRUE(footprint.GetSquares().empty());
    footprint.SetHeightServer(&ground);
    footprint.SetPiece(0);
    footprint.BuildList();
    EXPECT_TRUE(footprint.GetSquares().empty());
}

TEST(PieceFootprint, DrawsWithTheSharedTextureOrWithoutOne)
{
    REQUIRE_GL();
    PolyDrawOpenGL drawer;
    ScopedValue<PolyDrawer*> drawWith(&Polygon::s_polyDrawer, &drawer);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 4, 0, 4, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(90, 1, 0, 0); // look down onto x-z: z becomes y on screen
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    BoxPiece piece(1, 3, 0, 1, -3, -1);
    HeightServer ground;
    PieceFootprint footprint;
    footprint.SetPiece(&piece);
    footprint.SetHeightServer(&ground);
    footprint.BuildList();

    // No texture (a missing picture): nothing is bound and nothing breaks.
    PieceFootprint::SetTexture(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    footprint.Draw();
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);

    // A red picture is bound for wrapping and drawn over the squares; the
    // scrolling leaves the texture matrix as it found it.
    Texture red;
    ASSERT_TRUE(red.Alloc(4, 4, 24));
    for (unsigned i = 0; i < 16; ++i)
    {
        red.GetPixels()[i * 3] = 255;
        red.GetPixels()[i * 3 + 1] = 0;
        red.GetPixels()[i * 3 + 2] = 0;
    }
    PieceFootprint::SetTexture(&red);
    EXPECT_EQ(PieceFootprint::GetTexture(), &red);
    EXPECT_TRUE(red.IsBound());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
    glEnable(GL_TEXTURE_2D);
    footprint.Draw();
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, static_cast<GLint>(red.GetGlName()));
    GLfloat textureMatrix[16];
    glGetFloatv(GL_TEXTURE_MATRIX, textureMatrix);
    EXPECT_FLOAT_EQ(textureMatrix[12], 0);
    GlContext::Point inside = GlContext::Project(2, 0, -2);
    GlContext::Point outside = GlContext::Project(0.5f, 0, -2);
    GlContext::Rgb marked = GlContext::ReadPixel(inside.x, inside.y);
    EXPECT_GT(marked.r, 200);
    EXPECT_LT(marked.g, 50);
    EXPECT_EQ(GlContext::ReadPixel(outside.x, outside.y).r, 0);
    PieceFootprint::SetTexture(0);
}
