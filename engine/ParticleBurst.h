// A burst of particles that a part of the engine or the world starts at a
// point and draws: the key help over a rebound key (engine/KeymapPrinter.h),
// the crate carrier at the corners of a crate it takes or drops
// (world/PieceMover.h).  The part decides where and when a burst starts; the
// burst decides what it looks like.
//
// The game's explosions implement it (game/ExplosionBurst.h), and game/
// installs the maker that Make calls at start-up.  Without a maker there is
// no burst: the key help shows its keys alone, and a carrier bursts nowhere.
#ifndef TREVALDER_PARTICLE_BURST_H
#define TREVALDER_PARTICLE_BURST_H

#include "foundation/SharedPtr.h"
#include "foundation/VertexBase.h"

namespace Trevalder
{

class SolidComponent;

class ParticleBurst : public Shareable
{
public:
    // Makes a burst of count particles, each drawn with the particle solid,
    // none of them shown until the burst is reset at a point; the speed and
    // the time are the burst's as its user gives them.
    typedef ParticleBurst* (*Maker)(int count, const SharedPtr<SolidComponent>& pParticle, float maxSpeed,
                                    float maxTime);

    // Installs the maker and returns the one installed before.  Null (the
    // start, and after a reset of the process state until the set-ups run
    // again) leaves Make without one.
    static Maker SetMaker(Maker make);
    // A new burst from the maker installed; null without one.
    static ParticleBurst* Make(int count, const SharedPtr<SolidComponent>& pParticle, float maxSpeed,
                               float maxTime);

    // Advances the burst a frame and draws what of it is alive.
    virtual void Draw() = 0;
    // Starts the burst again at the point.
    virtual void Reset(const VertexBase& point) = 0;
};

} // namespace Trevalder

#endif
