#include "states/EngineStateLevelCompleted.h"

#include "engine/Engine.h"
#include "foundation/ReportError.h"

namespace Trevalder
{

std::string EngineStateLevelCompleted::Name = "level_comp";

namespace
{
bool registered = Engine::Instance()->RegisterEngineState(EngineStateLevelCompleted::Name, new EngineStateLevelCompleted);
}

bool EngineStateLevelCompleted::Load()
{
    ReportError("The level-completed state is not built yet.");
    return false;
}

} // namespace Trevalder
