#include "engine/EngineStatePick.h"

#include "engine/Engine.h"

namespace Trevalder
{

std::string EngineStatePick::Name = "pick";

namespace
{
bool registered = Engine::Instance()->RegisterEngineState(EngineStatePick::Name, new EngineStatePick);
}

void EngineStatePick::SetActive(bool active)
{
    GetEngine()->Freeze(active);
}

} // namespace Trevalder
