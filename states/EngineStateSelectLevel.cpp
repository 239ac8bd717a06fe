#include "states/EngineStateSelectLevel.h"

#include "engine/Engine.h"
#include "foundation/ReportError.h"

namespace Trevalder
{

std::string EngineStateSelectLevel::Name = "selectlevel";

namespace
{
bool registered = Engine::Instance()->RegisterEngineState(EngineStateSelectLevel::Name, new EngineStateSelectLevel);
}

bool EngineStateSelectLevel::Load()
{
    ReportError("The level-select screen is not built yet.");
    return false;
}

} // namespace Trevalder
