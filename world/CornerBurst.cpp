/*
 * Keeps one process-wide maker pointer; Make forwards its arguments to that maker and gives null
 * while none has been set.
 */
#include "world/CornerBurst.h"

#include "foundation/ProcessState.h"
#include "scene/SolidComponent.h"

namespace Trevalder
{

CornerBurst::Maker CornerBurst::s_maker = 0;
const bool CornerBurst::s_startRegistered = RegisterEmptyStart(&s_maker);

void CornerBurst::SetMaker(Maker maker)
{
    s_maker = maker;
}

CornerBurst* CornerBurst::Make(int count, SharedPtr<SolidComponent> pSolid)
{
    return s_maker ? s_maker(count, pSolid) : 0;
}

} // namespace Trevalder
