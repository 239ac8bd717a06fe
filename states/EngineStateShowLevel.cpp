#include "states/EngineStateShowLevel.h"

#include "engine/Engine.h"
#include "foundation/ReportError.h"

namespace Trevalder
{

std::string EngineStateShowLevel::Name = "showlevel";

namespace
{
bool registered = Engine::Instance()->RegisterEngineState(EngineStateShowLevel::Name, new EngineStateShowLevel);
}

bool EngineStateShowLevel::Load()
{
    ReportError("The level announcement is not built yet.");
    return false;
}

} // namespace Trevalder
