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

EngineRunning::EngineRunning() : m_pLevelTimer(new PowerGuage)
{
    m_showControls = 1;
}

bool EngineRunning::Load()
{
    ReportError("The running state is not built yet.");
    return false;
}

EngineRunning* ER()
{
    return dynamic_cast<EngineRunning*>(Engine::Instance()->GetEngineState(EngineRunning::Name).GetPtr());
}

void EngineRunning::IncreaseScore(int points)
{
    m_score.Set(m_score.Get() + points);
}

void EngineRunning::IncreaseLevelTime(float seconds)
{
    m_pLevelTimer->IncreaseTime(seconds);
}

} // namespace Trevalder
