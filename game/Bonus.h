// A pick-up floating over the ground: when the player touches it, it bursts
// into particles, vanishes and adds time to the level timer; 20 seconds
// later it is back.  Stupids pass through it: it has no collision volume.
//
// It runs its round by messages to itself, each code its next state:
// "bonus explode" at once (BONUS_EXPLODE: the burst shows), "bonus dead"
// after 5 seconds (OUT_OF_PLAY) and "bonus reappear" after 20 seconds
// (ready again, state 0).  Only a ready bonus can be collected, and the
// delayed messages wait while the engine is frozen.
//
// The camera passes through pick-ups: while the eye of the view is inside
// one or so near it that the near plane may cut it, it is not drawn, so no
// sliver of it lies across the view.
//
// Record (level files): the solid's scene file name, the solid's
// orientation, the name of an explosion file.
#ifndef TREVALDER_BONUS_H
#define TREVALDER_BONUS_H

#include "foundation/SharedPtr.h"
#include "game/Effect.h"
#include "scene/MeshShell.h"
#include "world/SolidGameObject.h"

namespace Trevalder
{

// The burst file of bonuses and beans.
extern const char* const BONUS_BURST_FILE; // "melonexplode.txt"

class Bonus : public SolidGameObject
{
public:
    // The burst is read from "melonexplode.txt".
    Bonus();

    bool Load(File* pFile) override;
    // The solid, while ready and not reached by the eye of the current view.
    void Draw() override;
    // The solid's sphere, and its surface kept where it is placed.
    void CreateBoundingSphere(const Matrix& m) override;
    const char* GetTypeName() const override { return "bonus"; }
    // Animates the solid.
    void Update() override;
    // Collected by a player while ready: "wav_extra_time" plays before and
    // after the level timer gains "time_boost" seconds.
    void HandlePlayerCollision(CharacterGameObject* pPlayer) override;
    // The shadow, while ready.
    void DrawShadow() const override;
    // The object when the frustum holds it, then the burst wherever it is.
    void CullDraw(Frustum* pFrustum) override;
    // None: nothing collides with a bonus.
    void RecalcCollisionVol() override {}

    ExplosionEffect* GetBurst() const { return m_pBurst.GetPtr(); }

protected:
    // Takes the burst as it is, reading nothing: a kind of pick-up with a
    // burst of its own reads it once, not the plain one first.
    explicit Bonus(SharedPtr<ExplosionEffect> pBurst);

    // A new, empty burst of this pick-up's kind.
    virtual SharedPtr<ExplosionEffect> NewBurst() const;
    // Queues the round of messages and bursts at the sphere's centre.
    void Burst();

    SharedPtr<ExplosionEffect> m_pBurst;
    // The solid's surface in the world, where it was last placed.
    MeshShell m_shell;
};

} // namespace Trevalder

#endif
