// The particles of a crate carrier's corner burst as the game makes it (an
// explosion, game/ExplosionBurst.h), for tests that check where and
// how large the bursts are.
#ifndef TREVALDER_TEST_CARRIER_BURSTS_H
#define TREVALDER_TEST_CARRIER_BURSTS_H

#include "game/ExplosionBurst.h"
#include "world/PieceMover.h"

#include <vector>

namespace Trevalder
{

// Burst i's particles; none when the carrier has no such burst, or one that
// is no explosion.
inline std::vector<ExplosionParticle> BurstParticles(const PieceMover& mover, int i)
{
    const ExplosionBurst* pBurst = dynamic_cast<const ExplosionBurst*>(mover.GetBurst(i));
    return pBurst ? pBurst->GetExplosion().GetParticles() : std::vector<ExplosionParticle>();
}

} // namespace Trevalder

#endif
