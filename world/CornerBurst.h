// One burst of particles that a crate carrier starts at a corner of a crate
// it takes or drops (or at a point it is given) and draws before the crate's
// footprint.  The carrier decides where and when a burst starts; the burst
// decides what it looks like.
//
// The game's explosions implement it (game/ExplosionCornerBurst.h), and
// game/ installs their maker at start-up.  Without a maker Make gives
// nothing: a carrier then has no bursts, and nothing shows where they would.
#ifndef TREVALDER_CORNER_BURST_H
#define TREVALDER_CORNER_BURST_H

#include "foundation/SharedPtr.h"
#include "foundation/VertexBase.h"

namespace Trevalder
{

class SolidComponent;

class CornerBurst
{
public:
    // A new burst of count particles, each drawn with the solid, none of
    // them shown until the burst starts.
    typedef CornerBurst* (*Maker)(int count, SharedPtr<SolidComponent> pSolid);
    static void SetMaker(Maker maker);
    // Null without a maker.
    static CornerBurst* Make(int count, SharedPtr<SolidComponent> pSolid);

    virtual ~CornerBurst() {}

    // Starts every particle afresh at the point.
    virtual void Start(const VertexBase& point) = 0;
    // Advances and draws every particle still live.
    virtual void Draw() = 0;

private:
    static Maker s_maker;
    static const bool s_startRegistered;
};

} // namespace Trevalder

#endif
