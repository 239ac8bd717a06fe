// A crocodile: a non-player character that hunts chicks.  It idles until a
// chick comes within range, chases the nearest one along a path (a chick it
// touches is lost, and it chooses again at once), and with no chick in
// range runs to the croc home of its room farthest from it, where it idles
// again.  It hurts the player.
//
// Touching the player freezes it (state 19, tinted blue) for a second, once
// per touch; a missile freezes it for three seconds and a second missile
// kills it; dead, it fades and leaves play as every NPC does and rises
// again 12 seconds after its death with its health back.  It takes a new
// state only from the states listed in SetState, and ignores every other
// request; its state picks its behaviour.
//
// Nothing in the game makes one.
#ifndef TREVALDER_CROC_H
#define TREVALDER_CROC_H

#include "game/ChaseBehaviour.h"
#include "game/FrozenBehaviour.h"
#include "game/IdleBehaviour.h"
#include "game/RunHomeBehaviour.h"
#include "world/Npc.h"

namespace Trevalder
{

class Croc : public Npc
{
public:
    static const float START_HEALTH;

    // Idle, with its five behaviours and the chase and home speeds read.
    Croc();

    void SetState(State s) override;
    // Blue while frozen.
    void Draw() override;
    const char* GetTypeName() const override { return "croc"; }
    void HandlePlayerCollision(CharacterGameObject* pPlayer) override;
    // A chick in play that it touches while it can hunt is lost.
    void HandleObjectCollision(GameObject* pOther) override;
    bool IsBad() override { return true; }
    bool HandleMissileCollision(const Missile& missile) override;
    // The chick to chase.
    void SetTarget(GameObject* pTarget) override;
    // The NPC's death, then the rise 12 seconds later.
    void Dead() override;

    // The croc home of its room farthest from it over the ground; null when
    // the room has none.
    SharedPtr<GameObject> GetHome();
    void KillChicks() {}

    IdleBehaviour* GetIdleBehaviour() const { return m_pIdle.GetPtr(); }
    ChaseBehaviour* GetChaseBehaviour() const { return m_pChase.GetPtr(); }
    RunHomeBehaviour* GetRunHomeBehaviour() const { return m_pRunHome.GetPtr(); }
    FrozenBehaviour* GetFrozenBehaviour() const { return m_pFrozen.GetPtr(); }
    CrocTestBehaviour* GetTestBehaviour() const { return m_pTest.GetPtr(); }

private:
    // Sends the crocodile a message to itself.
    void SendSelf(const char* name, float delay, State code);

    SharedPtr<IdleBehaviour> m_pIdle;
    SharedPtr<ChaseBehaviour> m_pChase;
    SharedPtr<RunHomeBehaviour> m_pRunHome;
    SharedPtr<FrozenBehaviour> m_pFrozen;
    SharedPtr<CrocTestBehaviour> m_pTest;
};

} // namespace Trevalder

#endif
