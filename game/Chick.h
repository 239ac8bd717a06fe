// A chick: a small non-player character hatched from an egg, which follows
// the player or runs to a croc home, is safe when it gets there or the
// player touches it (Win), and is lost when a crocodile touches it (Lose).
//
// Stand-in until chicks are built: it has no behaviours and chooses none
// (Decide does nothing, FindShed finds no home), makes no sounds, and
// winning or losing only puts it out of play.
#ifndef TREVALDER_CHICK_H
#define TREVALDER_CHICK_H

#include "world/Npc.h"

namespace Trevalder
{

class Chick : public Npc
{
public:
    Chick() : m_eggId(0) {}

    // A chick is never put back on room entry.
    void OnRoomEntry() override {}

    void Decide() {}
    GameObject* FindShed() { return 0; }
    // Out of play.
    void Win() { SetState(OUT_OF_PLAY); }
    void Lose() { SetState(OUT_OF_PLAY); }
    void SetEgg(int id) { m_eggId = id; }
    int GetEgg() const { return m_eggId; }
    void Hatch() {}

private:
    int m_eggId;
};

} // namespace Trevalder

#endif
