// The particle burst of the key help and the crate carrier
// (engine/ParticleBurst.h) as the game draws it: an explosion of particles
// (game/Effect.h) that flies out from the point of each reset.  Its maker is
// installed at start-up, so that every burst is an explosion.
#ifndef TREVALDER_EXPLOSION_BURST_H
#define TREVALDER_EXPLOSION_BURST_H

#include "engine/ParticleBurst.h"
#include "game/Effect.h"

namespace Trevalder
{

class ExplosionBurst : public ParticleBurst
{
public:
    // The maker installed at start-up (ParticleBurst::Maker).
    static ParticleBurst* Make(int count, const SharedPtr<SolidComponent>& pParticle, float maxSpeed,
                               float maxTime);

    // An explosion of count particles drawn with the solid, all finished
    // (so nothing shows until Reset).
    ExplosionBurst(int count, const SharedPtr<SolidComponent>& pParticle, float maxSpeed, float maxTime);

    void Draw() override;
    void Reset(const VertexBase& point) override;

    const ExplosionEffect& GetExplosion() const { return m_explosion; }

private:
    ExplosionEffect m_explosion;
};

} // namespace Trevalder

#endif
