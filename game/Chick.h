// A chick: a small non-player character hatched from an egg.  Once it takes
// part it runs along a path to the nearest croc home of its room (within
// about 316 units) when one can be reached, and otherwise follows the
// player.  A chick that gets home, or that the player touches, is safe
// (Win: the sound "wav_chick_safe"); one that a crocodile touches is lost
// (Lose: "wav_dead_chick"); either way it leaves play, and an egg that
// regenerates comes back ten seconds later.
//
// It chooses what to do (Decide) on every change of state but to just
// hatched and out of play.  It never hurts the player, casts no shadow
// while captured, is not put back on room entry and collides with nothing
// itself.  Its shadow is "chick_shadow" across, its sphere 0.3 in radius,
// 0.6 above its feet.
#ifndef TREVALDER_CHICK_H
#define TREVALDER_CHICK_H

#include "game/ChickBehaviour.h"
#include "game/ChickCapturedBehaviour.h"
#include "game/ChickShedBehaviour.h"
#include "world/Npc.h"

namespace Trevalder
{

class Chick : public Npc
{
public:
    // Croc homes farther than the square root of this (over the ground) are
    // never chosen.
    static const float FARTHEST_HOME_SQUARED;

    Chick();

    // A new state only; see above for what follows it.
    void SetState(State s) override;
    // Notes whether the player touches it, unless it is dead or fading.
    void HandlePlayerCollision(CharacterGameObject* pPlayer) override;
    void HandleObjectCollision(GameObject*) override {}
    void OnRoomEntry() override {}
    void DrawShadow() const override;

    // Runs home when a path reaches the nearest home, else follows the
    // player.
    void Decide();
    // The croc home of its room nearest to it over the ground, or null.
    SharedPtr<GameObject> FindShed();
    void Win();
    void Lose();
    void SetEgg(int id) { m_eggId = id; }
    int GetEgg() const { return m_eggId; }
    void Hatch() {}

    ChickBehaviour* GetFollowBehaviour() const { return m_pFollow.GetPtr(); }
    ChickShedBehaviour* GetShedBehaviour() const { return m_pShed.GetPtr(); }
    ChickCapturedBehaviour* GetCapturedBehaviour() const { return m_pCaptured.GetPtr(); }

private:
    SharedPtr<ChickBehaviour> m_pFollow;
    SharedPtr<ChickShedBehaviour> m_pShed;
    SharedPtr<ChickCapturedBehaviour> m_pCaptured;
    int m_eggId;
};

} // namespace Trevalder

#endif
