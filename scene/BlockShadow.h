// The block shadow: one shadow piece per triangle of a solid object's
// collision volume, each the triangle's outline pushed along (+x, +z) by its
// height above the volume's lowest point and cut to the ground beneath it,
// drawn with the block texture at a quarter of the current colour's alpha.
// Only SolidGameObject casters give pieces.
//
// Nothing in the game makes one; its Init runs in the data load.
#ifndef TREVALDER_BLOCK_SHADOW_H
#define TREVALDER_BLOCK_SHADOW_H

#include "scene/Shadow.h"
#include "world/Plane.h"

#include <vector>

namespace Trevalder
{

class SolidGameObject;

class BlockShadow : public Shadow
{
public:
    // The shadow of one triangle of the caster's collision volume.
    class BlockShadowImpl : public BasicShadow
    {
    public:
        // The piece texture: image "block_shadow", alpha "block_shadow_alpha".
        static Texture* s_pBlockTexture;
        static bool Init();

        BlockShadowImpl();

        void SetIndex(int index, bool isWall);
        void SetPlane(const Plane& plane) { m_plane = plane; }
        void SetCaster(VisibleGameObject* pCaster) override;
        void BindTexture() override { BindBlockTexture(); }
        // Drawn with the block texture: never in a batch of blob shadows.
        bool JoinsBatch() const override { return false; }
        static void BindBlockTexture();
        // The corners: the triangle's three corners, each moved by its height
        // above the volume's lowest y along x and along z.  No corners
        // without a caster, a collision volume or a triangle at the index.
        void RecalculateVerts(float x, float z, float h) override;
        void MapST(float cx, float cz, float x, float z, float h, float* pS, float* pT) override;

    private:
        SolidGameObject* m_pCaster;
        Plane m_plane;
        int m_index;
        bool m_isWall;
    };

    static bool Init();

    BlockShadow();

    // Takes the caster when it is a SolidGameObject (otherwise none) and
    // makes one piece per wall triangle, then one per walkable triangle.
    void SetCaster(VisibleGameObject* pCaster) override;
    // Shadow::Draw inside the colour (1, 1, 1, 0.25).
    void Draw(float x, float y, float z, float size, const HeightServer& heightServer) override;
    void RecalculateList(float x, float y, float z, float size, const HeightServer& heightServer) override;
    void DrawList() override;
    void BindTexture() override;

    int GetNumPieces() const { return static_cast<int>(m_pieces.size()); }
    Shadow* GetPiece(int i) const { return m_pieces[i].GetPtr(); }

private:
    SolidGameObject* m_pCaster;
    std::vector<SharedPtr<Shadow> > m_pieces;
};

} // namespace Trevalder

#endif
