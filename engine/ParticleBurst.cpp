#include "engine/KeyHelpBurst.h"

#include "foundation/ProcessState.h"

namespace Trevalder
{

namespace
{
// Empty after a reset, whatever it held as this file's statics were
// initialised (game/ may have installed its maker before); the installing
// set-up then runs again.
KeyHelpBurst::Maker s_maker = 0;
const bool s_resetRegistered = RegisterEmptyStart(&s_maker);
} // namespace

KeyHelpBurst::Maker KeyHelpBurst::SetMaker(Maker make)
{
    Maker before = s_maker;
    s_maker = make;
    return before;
}

KeyHelpBurst* KeyHelpBurst::Make(int count, const SharedPtr<SolidComponent>& pParticle, float maxSpeed,
                                 float maxTime)
{
    return s_maker ? s_maker(count, pParticle, maxSpeed, maxTime) : 0;
}

} // namespace Trevalder
