#include "states/EngineStateTextGameOver.h"

#include "engine/Engine.h"
#include "foundation/ReportError.h"

namespace Trevalder
{

std::string EngineStateTextGameOver::Name = "textgameover";

namespace
{
bool registered = Engine::Instance()->RegisterEngineState(EngineStateTextGameOver::Name, new EngineStateTextGameOver);
}

bool EngineStateTextGameOver::Load()
{
    ReportError("The game-over text is not built yet.");
    return false;
}

} // namespace Trevalder
