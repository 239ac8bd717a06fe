#include "states/EngineStateTitle.h"

#include "engine/Engine.h"
#include "foundation/ReportError.h"

namespace Trevalder
{

std::string EngineStateTitle::Name = "title";

namespace
{
bool registered = Engine::Instance()->RegisterEngineState(EngineStateTitle::Name, new EngineStateTitle);
}

bool EngineStateTitle::Load()
{
    ReportError("The title screen is not built yet.");
    return false;
}

} // namespace Trevalder
