// The marker on the ground where a carried piece would land: one textured
// unit square per cell of the piece's ground area, 0.01 above the bottom of
// the piece's collision volume, with the texture scrolling while it draws.
//
// The carrier places the piece at the drop target, sets the piece, the
// target and its own ground, and builds the squares; without a piece or a
// ground nothing is built.  A box extent within 0.00005 of a whole number
// counts as that many cells.
//
// Every footprint draws with one texture, set once by the running state
// ("diag.bmp"); without it a footprint binds nothing and draws its squares
// with whatever texture is bound.
#ifndef TREVALDER_PIECE_FOOTPRINT_H
#define TREVALDER_PIECE_FOOTPRINT_H

#include "foundation/Orientation.h"
#include "foundation/SharedPtr.h"
#include "scene/Polygon.h"

#include <vector>

namespace Trevalder
{

class Attrib;
class HeightServer;
class Takeable;
class Texture;

class PieceFootprint
{
public:
    // The squares' height above the bottom of the piece.
    static const float LIFT;

    PieceFootprint();
    ~PieceFootprint();

    // The texture of every footprint, bound for wrapping without coordinate
    // generation; null leaves footprints without a texture.
    static void SetTexture(Texture* pTexture);
    static Texture* GetTexture() { return s_pTexture; }

    void SetOrientation(const Orientation& o) { m_orientation = o; }
    void SetPiece(Takeable* pPiece) { m_pPiece = pPiece; }
    void SetHeightServer(const HeightServer* pHeightServer) { m_pHeightServer = pHeightServer; }
    const Orientation& GetOrientation() const { return m_orientation; }

    // The squares over the piece's collision volume as it is placed now.
    void BuildList();
    // The texture, the scrolling, then every square.
    void Draw();

    // A unit square from (x, z) towards +x and +z at height y, its corners
    // textured (0, 0), (0, 1), (1, 1), (1, 0).
    void BuildSquare(float x, float z, float y);
    void BuildVertex(Polygon* pPolygon, float u, float v, float x, float y, float z);

    const std::vector<Polygon>& GetSquares() const { return m_squares; }

private:
    std::vector<Polygon> m_squares;
    Takeable* m_pPiece;
    Orientation m_orientation;
    const HeightServer* m_pHeightServer;
    SharedPtr<Attrib> m_pAttrib;

    static Texture* s_pTexture;
    // Registers the start of the class-wide values (foundation/ProcessState.h).
    static const bool s_startRegistered;
};

} // namespace Trevalder

#endif
