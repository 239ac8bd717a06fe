/*
 * Registers the pick state at start-up. Becoming active freezes the engine, and leaving passes
 * false to Freeze.
 */
#include "engine/EngineStatePick.h"

#include "engine/Engine.h"
#include "engine/StateRegistration.h"

namespace Trevalder
{

std::string EngineStatePick::Name = "pick";

namespace
{
bool registered = RegisterStartUpState<EngineStatePick>();
}

void EngineStatePick::SetActive(bool active)
{
    GetEngine()->Freeze(active);
}

} // namespace Trevalder
