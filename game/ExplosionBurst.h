// The key help's burst (engine/KeyHelpBurst.h) as the game draws it: an
// explosion of particles (game/Effect.h) that flies out from the point of
// each restart.  Its maker is installed at start-up, so that the key help
// bursts with the game's particles.
#ifndef TREVALDER_KEY_HELP_EXPLOSION_H
#define TREVALDER_KEY_HELP_EXPLOSION_H

#include "engine/KeyHelpBurst.h"
#include "game/Effect.h"

namespace Trevalder
{

class KeyHelpExplosion : public KeyHelpBurst
{
public:
    // An explosion of count particles drawn with the solid, all finished
    // (so nothing shows until Reset).
    KeyHelpExplosion(int count, const SharedPtr<SolidComponent>& pParticle, float maxSpeed, float maxTime);

    void Draw() override;
    void Reset(const VertexBase& point) override;

    const ExplosionEffect& GetExplosion() const { return m_explosion; }

private:
    ExplosionEffect m_explosion;
};

} // namespace Trevalder

#endif
