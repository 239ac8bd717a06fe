#include "states/EngineRunning.h"

#include "engine/Engine.h"
#include "foundation/ReportError.h"

namespace Trevalder
{

std::string EngineRunning::Name = "running";

namespace
{
bool registered = Engine::Instance()->RegisterEngineState(EngineRunning::Name, new EngineRunning);
}

EngineRunning::EngineRunning()
{
    m_showControls = 1;
}

bool EngineRunning::Load()
{
    ReportError("The running state is not built yet.");
    return false;
}

} // namespace Trevalder
