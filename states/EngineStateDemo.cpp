#include "states/EngineStateDemo.h"

#include "engine/Engine.h"
#include "foundation/ReportError.h"

namespace Trevalder
{

std::string EngineStateDemo::Name = "demo";

namespace
{
bool registered = Engine::Instance()->RegisterEngineState(EngineStateDemo::Name, new EngineStateDemo);
}

bool EngineStateDemo::Load()
{
    ReportError("The demo is not built yet.");
    return false;
}

} // namespace Trevalder
