#include "engine/KeyHelpBurst.h"

#include "foundation/ProcessState.h"

namespace Trevalder
{

namespace
{
KeyHelpBurst::Maker s_maker = 0;

// A reset empties the hook whatever it held when this file's statics were
// initialised (game/ may have installed its maker before that); the
// installing set-up then runs again.
void ForgetMaker()
{
    s_maker = 0;
}
const bool s_resetRegistered = ProcessState::Register(&ForgetMaker);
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
