/*
 * Checks the block shadow, which makes one shadow piece per triangle of a solid object's collision
 * volume and lays the pieces on a ground volume. SetCaster sizes the piece list from the caster's
 * triangles, and RecalculateList then fills each piece by pushing its triangle across the ground
 * according to the triangle's height. A character caster gets no pieces at all.
 */
#include "scene/BlockShadow.h"

#include "engine/ConfigHack.h"
#include "support/CollisionShapes.h"
#include "world/CharacterGameObject.h"
#include "world/SolidGameObject.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

// A solid object whose collision volume a test fills.
class Block : public SolidGameObject
{
public:
    const char* GetTypeName() const override { return "block"; }
    const HeightServer* GetCollisionVol() const override { return &volume; }
    // GetCollisionVol hands the shadow this same volume, so changes made after SetCaster are seen
    // by RecalculateList.
    HeightServer volume;
};

class BlockShadowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ConfigHack runs before Shadow::Init, and the test stops if Init fails.
        ConfigHack();
        ASSERT_TRUE(Shadow::Init());
        // A block 1 high: its top (two walkable triangles) and one side.
        AddFloor(&m_pBlock->volume, 1, 0, 1, 0, 1);
        AddWall(&m_pBlock->volume, 0, 0, 1, 0, 0, 1);
        // A 20 × 20 ground at height 0 for the pieces to land on.
        AddFloor(&m_ground, 0, -10, 10, -10, 10);
    }

    SharedPtr<Block> m_pBlock = new Block;
    HeightServer m_ground;
    BlockShadow m_shadow;
};

} // namespace

TEST_F(BlockShadowTest, MakesOnePiecePerTriangleOfASolidCaster)
{
    SharedPtr<CharacterGameObject> pCharacter = new CharacterGameObject;
    m_shadow.SetCaster(pCharacter.GetPtr());
    EXPECT_EQ(0, m_shadow.GetNumPieces());
    m_shadow.SetCaster(m_pBlock.GetPtr());
    // Two top triangles and two from the side make four pieces.
    EXPECT_EQ(4, m_shadow.GetNumPieces());
}

TEST_F(BlockShadowTest, EachPieceIsItsTrianglePushedAlongByItsHeight)
{
    m_shadow.SetCaster(m_pBlock.GetPtr());
    m_shadow.RecalculateList(0.5f, 1, 0.5f, 2, m_ground);
    // The pieces come walls first: piece 2 is the top's first triangle,
    // (0, 1, 0), (0, 1, 1), (1, 1, 1), pushed by its height 1 above the
    // volume's lowest point.
    BasicShadow* pTop = dynamic_cast<BasicShadow*>(m_shadow.GetPiece(2));
    ASSERT_TRUE(pTop);
    ASSERT_EQ(3, pTop->GetNumShadowVerts());
    // The first vertex (0, 1, 0) lands at x 1, z 1 and the third (1, 1, 1) at 2, 2, so each is
    // moved by 1 in x and z for its height of 1.
    EXPECT_FLOAT_EQ(1, pTop->GetShadowX(0));
    EXPECT_FLOAT_EQ(1, pTop->GetShadowZ(0));
    EXPECT_FLOAT_EQ(2, pTop->GetShadowX(2));
    EXPECT_FLOAT_EQ(2, pTop->GetShadowZ(2));
    ASSERT_EQ(1u, pTop->GetPolygons().size());
    // The projected polygon lies on the ground at y 0, raised by Shadow::OFFSET.
    EXPECT_NEAR(Shadow::OFFSET, pTop->GetPolygons()[0].GetVertex(0).y, 1e-6);
}

TEST_F(BlockShadowTest, AVolumeThatLostTrianglesGivesThosePiecesNothing)
{
    m_shadow.SetCaster(m_pBlock.GetPtr());
    // Cleared after SetCaster, so the piece count stays at four from the old volume.
    m_pBlock->volume.Clear();
    AddFloor(&m_pBlock->volume, 1, 0, 1, 0, 1); // the side is gone
    m_shadow.RecalculateList(0.5f, 1, 0.5f, 2, m_ground);
    for (int i = 0; i < m_shadow.GetNumPieces(); ++i)
    {
        BasicShadow* pPiece = dynamic_cast<BasicShadow*>(m_shadow.GetPiece(i));
        ASSERT_TRUE(pPiece);
        // Pieces 0 and 1 held the side's triangles and now get no vertices or polygons, while
        // pieces 2 and 3 keep the top's triangles.
        EXPECT_EQ(i < 2 ? 0 : 3, pPiece->GetNumShadowVerts()) << i;
        EXPECT_EQ(i < 2, pPiece->GetPolygons().empty()) << i;
    }
}
