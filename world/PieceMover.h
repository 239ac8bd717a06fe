// Taking, carrying, rotating and dropping crates, shared by the player and
// the rival.  The carrier sets itself as the mover's character right after
// construction; LoadExplosion prepares the four bursts that mark a moved
// crate's corners, from the configuration keys "piece_particle" and
// "piece_num_particles".
//
// The notifications (taken, dropped, rotated) tell a mover about every crate
// move; the flag is true for the mover that acted.  They do nothing here.
//
// Stand-in until piece carrying is built: nothing is ever carried, so the
// footprint is never evaluated, nothing is drawn and the flags stay clear.
#ifndef TREVALDER_PIECE_MOVER_H
#define TREVALDER_PIECE_MOVER_H

#include "game/Effect.h"

namespace Trevalder
{

class CharacterGameObject;
class Takeable;

class PieceMover
{
public:
    static const int NUM_BURSTS = 4;

    PieceMover() : m_pCharacter(0) {}
    virtual ~PieceMover() {}

    virtual void NotifyPieceTaken(Takeable*, bool) {}
    virtual void NotifyPieceDropped(Takeable*, bool) {}
    virtual void NotifyPieceRotated(Takeable*, bool) {}

    void SetPMCharacter(CharacterGameObject* pCharacter) { m_pCharacter = pCharacter; }
    CharacterGameObject* GetPMCharacter() { return m_pCharacter; }

    // The particle solid and count from the configuration; false after
    // "Bad particle name for piece." when the solid cannot be loaded, and
    // false without a message when the count is 0.  A second call starts the
    // bursts afresh.
    bool LoadExplosion();
    const ExplosionEffect& GetBurst(int i) const { return m_bursts[i]; }

    bool IsCarryingPiece() const { return false; }
    // Re-evaluates where a carried crate would land; nothing is carried yet.
    void UpdatePieceFootprint() {}
    // Draws the carried crate above the character; nothing while none is carried.
    void DrawTakenPiece() {}
    // Clears the flag that lets the last placed crate be rotated.
    void ResetPieceCanRotate() {}

private:
    CharacterGameObject* m_pCharacter;
    ExplosionEffect m_bursts[NUM_BURSTS];
};

} // namespace Trevalder

#endif
