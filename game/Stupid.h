// The wandering characters the player steers home.  A stupid is out of play
// when its room is entered; after its appearance delay it wakes with a
// burst and a short shake of the view and walks straight ahead, turning by
// its turn direction (a quarter turn either way) when it is blocked or the
// ground drops away ahead (StupidBehaviour).
//
// Touching a home target while walking takes it home: a sound, a burst, out
// of play for the rest of the level, "home_score" points plus
// "home_score_mult" for every unit of height it reached, and "time_boost"
// seconds on the level timer.  When no stupid of its room is left walking,
// the level is completed.  In the demo, which plays for show, getting home
// neither scores nor completes anything.
//
// Record ("stupid1.txt"): the NPC record, then the initial direction, the
// turn direction and the appearance delay.  The burst's particle is the
// solid "stupid_particle", "stupid_num_particles" of them.
#ifndef TREVALDER_STUPID_H
#define TREVALDER_STUPID_H

#include "game/Effect.h"
#include "world/Npc.h"

namespace Trevalder
{

class Stupid : public Npc
{
public:
    // Runs a StupidBehaviour.
    Stupid();

    // The NPC record, the three directions and delay, then the burst.  A
    // particle count of 0 fails without a message; one beyond what an
    // explosion may hold fails with "Bad stupid_num_particles.".
    bool Load(File* pFile) override;
    // Waking (state 0) bursts and shakes the view.
    void SetState(State s) override;
    // The character, then its burst.
    void Draw() override;
    const char* GetTypeName() const override { return "stupid"; }
    // A home target met while walking takes the stupid home.
    void HandleObjectCollision(GameObject* pOther) override;
    // Back to the record's start, facing the initial direction, out of play
    // until the wake-up message arrives after the appearance delay.
    void OnRoomEntry() override;
    // The character when the frustum holds it; the burst in any case.
    void CullDraw(Frustum* pFrustum) override;

    void SetAppearanceDelay(float seconds) { m_appearanceDelay = seconds; }
    float GetAppearanceDelay() const { return m_appearanceDelay; }
    void SetInitialDirection(float degrees) { m_initialDirection = degrees; }
    float GetInitialDirection() const { return m_initialDirection; }
    void SetTurnDirection(float degrees) { m_turnDirection = degrees; }
    float GetTurnDirection() const { return m_turnDirection; }

    const ExplosionEffect& GetBurst() const { return m_burst; }

private:
    // The points of getting home at this height.
    int HomePoints();
    // Whether a stupid of the level's current room still walks.
    bool AnyStupidWalking();

    float m_initialDirection;
    float m_turnDirection;
    float m_appearanceDelay;
    ExplosionEffect m_burst;
};

} // namespace Trevalder

#endif
