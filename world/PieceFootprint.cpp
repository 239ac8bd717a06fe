/*
 * Builds and draws the ground marker for a carried piece. BuildList walks the bounding box of the
 * piece's collision volume in unit steps along x and z, making one textured square per cell just
 * above the box bottom. Draw binds the class-wide texture, applies the scrolling attribute, draws
 * every square and restores the attribute.
 */
#include "world/PieceFootprint.h"

#include "foundation/ProcessState.h"
#include "scene/Attrib.h"
#include "scene/Texture.h"
#include "world/HeightServer.h"
#include "world/Takeable.h"

namespace Trevalder
{

const float PieceFootprint::LIFT = 0.01f;

Texture* PieceFootprint::s_pTexture = 0;
const bool PieceFootprint::s_startRegistered = RegisterStartValue(&s_pTexture);

namespace
{
// A box side short of a whole cell by no more than this still fills it.
const float CELL_MARGIN = 0.00005f;
} // namespace

PieceFootprint::PieceFootprint()
    : m_pPiece(0), m_pHeightServer(0), m_pAttrib(new TextureScrollAttrib(1.0f, 1.0f, 1.0f))
{
}

PieceFootprint::~PieceFootprint() {}

void PieceFootprint::SetTexture(Texture* pTexture)
{
    s_pTexture = pTexture;
    if (s_pTexture)
    {
        s_pTexture->CreateBinding(Texture::NO_GENERATION, true);
    }
}

void PieceFootprint::BuildList()
{
    // Cleared first, so a missing piece, ground or volume leaves no squares rather than the
    // previous ones.
    m_squares.clear();
    if (!m_pPiece || !m_pHeightServer)
    {
        return;
    }
    const HeightServer* pVolume = m_pPiece->GetCollisionVol();
    if (!pVolume)
    {
        return;
    }
    const BoundingBox& box = pVolume->GetBoundingBox();
    // The margin stops a hair of extra extent from adding a cell: from xmin 0 to xmax 3.00004, x =
    // 3 fails 3 < 2.99999 and gives three cells, where without the margin it would give four.
    for (float x = box.xmin; x < box.xmax - CELL_MARGIN; x += 1.0f)
    {
        for (float z = box.zmin; z < box.zmax - CELL_MARGIN; z += 1.0f)
        {
            BuildSquare(x, z, box.ymin + LIFT);
        }
    }
}

void PieceFootprint::BuildSquare(float x, float z, float y)
{
    Polygon square;
    BuildVertex(&square, 0, 0, x, y, z);
    BuildVertex(&square, 0, 1, x, y, z + 1);
    BuildVertex(&square, 1, 1, x + 1, y, z + 1);
    BuildVertex(&square, 1, 0, x + 1, y, z);
    square.SetPerpendicularNormals();
    m_squares.push_back(square);
}

void PieceFootprint::BuildVertex(Polygon* pPolygon, float u, float v, float x, float y, float z)
{
    pPolygon->AddVertex(SceneVertex(x, y, z));
    pPolygon->AddTexVertex(TexVertex(u, v));
}

void PieceFootprint::Draw()
{
    if (s_pTexture)
    {
        s_pTexture->Bind();
    }
    m_pAttrib->Draw();
    for (Polygon& square : m_squares)
    {
        square.Draw();
    }
    m_pAttrib->Restore();
}

} // namespace Trevalder
