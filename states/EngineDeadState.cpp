#include "states/EngineDeadState.h"

#include "engine/Engine.h"
#include "foundation/ReportError.h"

namespace Trevalder
{

std::string EngineDeadState::Name = "dead";

namespace
{
bool registered = Engine::Instance()->RegisterEngineState(EngineDeadState::Name, new EngineDeadState);
}

bool EngineDeadState::Load()
{
    ReportError("The dead state is not built yet.");
    return false;
}

} // namespace Trevalder
