#include "engine/ParticleBurst.h"

#include "foundation/ProcessState.h"

namespace Trevalder
{

namespace
{
// Empty after a reset, whatever it held as this file's statics were
// initialised (game/ may have installed its maker before); the installing
// set-up then runs again.
ParticleBurst::Maker s_maker = 0;
const bool s_resetRegistered = RegisterEmptyStart(&s_maker);
} // namespace

ParticleBurst::Maker ParticleBurst::SetMaker(Maker make)
{
    Maker before = s_maker;
    s_maker = make;
    return before;
}

ParticleBurst* ParticleBurst::Make(int count, const SharedPtr<SolidComponent>& pParticle, float maxSpeed,
                                   float maxTime)
{
    return s_maker ? s_maker(count, pParticle, maxSpeed, maxTime) : 0;
}

} // namespace Trevalder
