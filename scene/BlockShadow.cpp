/*
 * Builds a block shadow from a solid caster's collision volume and draws it as a set of pieces.
 * SetCaster makes one piece per wall triangle and then one per walkable triangle, each remembering
 * only its index. Each piece reads its triangle back from the volume whenever its corners are
 * recalculated. The list calls forward to every piece in order, and all pieces bind one shared
 * texture that Init loads.
 */
#include "scene/BlockShadow.h"

#include "engine/Engine.h"
#include "foundation/ProcessState.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"
#include "world/HeightServer.h"
#include "world/SolidGameObject.h"

namespace Trevalder
{

Texture* BlockShadow::BlockShadowImpl::s_pBlockTexture = 0;
const bool s_startValueRegistered = RegisterStartValue(&BlockShadow::BlockShadowImpl::s_pBlockTexture);

bool BlockShadow::BlockShadowImpl::Init()
{
    Engine* pEngine = Engine::Instance();
    // Both names are config values; without a texture Init fails and BindBlockTexture then binds
    // nothing.
    s_pBlockTexture = TextureServer::Instance()->Get(pEngine->GetConfigValue("block_shadow"),
                                                     pEngine->GetConfigValue("block_shadow_alpha"));
    if (!s_pBlockTexture)
    {
        return false;
    }
    s_pBlockTexture->CreateBinding(Texture::NO_GENERATION, true);
    return true;
}

// Index -1 keeps a piece without corners until SetIndex gives it a triangle.
BlockShadow::BlockShadowImpl::BlockShadowImpl() : m_pCaster(0), m_index(-1), m_isWall(false) {}

void BlockShadow::BlockShadowImpl::SetIndex(int index, bool isWall)
{
    m_index = index;
    m_isWall = isWall;
}

void BlockShadow::BlockShadowImpl::SetCaster(VisibleGameObject* pCaster)
{
    m_pCaster = dynamic_cast<SolidGameObject*>(pCaster);
}

void BlockShadow::BlockShadowImpl::BindBlockTexture()
{
    if (s_pBlockTexture)
    {
        s_pBlockTexture->Bind();
    }
}

void BlockShadow::BlockShadowImpl::RecalculateVerts(float, float, float)
{
    m_corners.clear();
    // A caster that is not a SolidGameObject was cast to null in SetCaster, so it stops here with
    // no corners.
    const HeightServer* pVolume = m_pCaster ? m_pCaster->GetCollisionVol() : 0;
    if (!pVolume)
    {
        return;
    }
    // The volume may have changed since the pieces were made: an index it
    // no longer holds gives no corners rather than a read past its list.
    int count = m_isWall ? pVolume->GetNumWallPolys() : pVolume->GetNumHeightPolys();
    if (m_index < 0 || m_index >= count)
    {
        return;
    }
    if (m_isWall)
    {
        m_plane = pVolume->GetWallPoly(m_index);
    }
    else
    {
        m_plane = pVolume->GetHeightPoly(m_index);
    }
    float yMin = pVolume->GetBoundingBox().ymin;
    for (unsigned i = 0; i < 3; ++i)
    {
        const VertexBase& v = m_plane.GetVertex(i);
        // Vertex (3, 5, 2) with a lowest y of 1 shifts by 4 to corner (7, 6).
        float shift = v.y - yMin;
        m_corners.push_back(std::make_pair(v.x + shift, v.z + shift));
    }
}

// The block texture is sampled at its (0, 0) corner only, wherever the corner lies.
void BlockShadow::BlockShadowImpl::MapST(float, float, float, float, float, float* pS, float* pT)
{
    *pS = 0;
    *pT = 0;
}

bool BlockShadow::Init()
{
    return BlockShadowImpl::Init();
}

BlockShadow::BlockShadow() : m_pCaster(0) {}

void BlockShadow::SetCaster(VisibleGameObject* pCaster)
{
    m_pCaster = dynamic_cast<SolidGameObject*>(pCaster);
    m_pieces.clear();
    const HeightServer* pVolume = m_pCaster ? m_pCaster->GetCollisionVol() : 0;
    if (!pVolume)
    {
        return;
    }
    for (int pass = 0; pass < 2; ++pass)
    {
        bool isWall = pass == 0;
        int count = isWall ? pVolume->GetNumWallPolys() : pVolume->GetNumHeightPolys();
        for (int i = 0; i < count; ++i)
        {
            BlockShadowImpl* pPiece = new BlockShadowImpl;
            // The vector owns the piece from here; walls come first, so list index i is wall i for
            // every i below the wall count.
            m_pieces.push_back(SharedPtr<Shadow>(pPiece));
            pPiece->SetIndex(i, isWall);
            pPiece->SetCaster(pCaster);
        }
    }
}

void BlockShadow::Draw(float x, float y, float z, float size, const HeightServer& heightServer)
{
    Engine* pEngine = Engine::Instance();
    // An alpha of 0.25 on the colour stack makes every piece a quarter as opaque as the colour
    // around it.
    pEngine->PushColour(1, 1, 1, 0.25f);
    Shadow::Draw(x, y, z, size, heightServer);
    pEngine->PopColour();
}

void BlockShadow::RecalculateList(float x, float y, float z, float size, const HeightServer& heightServer)
{
    for (SharedPtr<Shadow>& pPiece : m_pieces)
    {
        pPiece->RecalculateList(x, y, z, size, heightServer);
    }
}

void BlockShadow::DrawList()
{
    for (SharedPtr<Shadow>& pPiece : m_pieces)
    {
        pPiece->DrawList();
    }
}

void BlockShadow::BindTexture()
{
    BlockShadowImpl::BindBlockTexture();
}

} // namespace Trevalder
