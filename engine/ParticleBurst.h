// The particle burst that the key help (engine/KeymapPrinter.h) plays over
// the keys when one of them is rebound: restarted at a point as often as
// the key help likes, and drawn, a frame further on, after every layout the
// key help draws.
//
// The game's particle bursts implement it (game/KeyHelpExplosion.h), and
// game/ installs the maker that Make calls at start-up.  Without a maker
// there is no burst, and the key help shows its keys alone.
#ifndef TREVALDER_KEY_HELP_BURST_H
#define TREVALDER_KEY_HELP_BURST_H

#include "foundation/SharedPtr.h"
#include "foundation/VertexBase.h"

namespace Trevalder
{

class SolidComponent;

class KeyHelpBurst : public Shareable
{
public:
    // Makes a burst of count particles, each drawn with the particle solid;
    // the speed and the time are the burst's as the key help gives them.
    typedef KeyHelpBurst* (*Maker)(int count, const SharedPtr<SolidComponent>& pParticle, float maxSpeed,
                                   float maxTime);

    // Installs the maker and returns the one installed before.  Null (the
    // start, and after a reset of the process state until the set-ups run
    // again) leaves Make without one.
    static Maker SetMaker(Maker make);
    // A new burst from the maker installed; null without one.
    static KeyHelpBurst* Make(int count, const SharedPtr<SolidComponent>& pParticle, float maxSpeed, float maxTime);

    // Advances the burst a frame and draws what of it is alive.
    virtual void Draw() = 0;
    // Starts the burst again at the point.
    virtual void Reset(const VertexBase& point) = 0;
};

} // namespace Trevalder

#endif
