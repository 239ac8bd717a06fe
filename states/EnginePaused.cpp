#include "states/EnginePaused.h"

#include "engine/Engine.h"
#include "foundation/ReportError.h"

namespace Trevalder
{

std::string EnginePaused::Name = "paused";

namespace
{
bool registered = Engine::Instance()->RegisterEngineState(EnginePaused::Name, new EnginePaused);
}

bool EnginePaused::Load()
{
    ReportError("The pause screen is not built yet.");
    return false;
}

} // namespace Trevalder
