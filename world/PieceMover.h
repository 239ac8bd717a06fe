// Taking, carrying, rotating and dropping crates, shared by the player and
// the rival.
//
// Stand-in until piece carrying is built: nothing is ever carried.
#ifndef TREVALDER_PIECE_MOVER_H
#define TREVALDER_PIECE_MOVER_H

namespace Trevalder
{

class PieceMover
{
public:
    virtual ~PieceMover() {}
    // Draws the carried crate above the character; nothing while none is carried.
    void DrawTakenPiece() {}
    // Clears the flag that lets the last placed crate be rotated.
    void ResetPieceCanRotate() {}
};

} // namespace Trevalder

#endif
