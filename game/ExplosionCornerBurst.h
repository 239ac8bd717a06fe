// The crate carrier's corner burst as the game shows it: an explosion
// (game/Effect.h) of small particles flying out from the corner.  Its maker
// is installed at start-up, so every carrier's bursts are explosions.
#ifndef TREVALDER_EXPLOSION_CORNER_BURST_H
#define TREVALDER_EXPLOSION_CORNER_BURST_H

#include "game/Effect.h"
#include "world/CornerBurst.h"

namespace Trevalder
{

class ExplosionCornerBurst : public CornerBurst
{
public:
    // The maker installed at start-up (CornerBurst::Maker).
    static CornerBurst* Make(int count, SharedPtr<SolidComponent> pSolid);

    ExplosionCornerBurst(int count, SharedPtr<SolidComponent> pSolid);

    void Start(const VertexBase& point) override;
    void Draw() override;

    const ExplosionEffect& GetEffect() const { return m_effect; }

private:
    ExplosionEffect m_effect;
};

} // namespace Trevalder

#endif
