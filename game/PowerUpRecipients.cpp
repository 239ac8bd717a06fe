#include "game/PowerUpRecipients.h"

#include "engine/Engine.h"
#include "engine/EngineState.h"
#include "states/EngineRunning.h"
#include "world/Message.h"

namespace Trevalder
{

void PowerUpSpeed::ReceiveMessage(const Message& m)
{
    EngineRunning* pRunning =
        dynamic_cast<EngineRunning*>(Engine::Instance()->GetEngineState(EngineRunning::Name).GetPtr());
    if (!pRunning)
    {
        return;
    }
    if (m.GetCode() != 0)
    {
        pRunning->MultPlayerSpeed((float)m.GetCode() / 100.0f);
    }
    else
    {
        pRunning->RestorePlayerSpeed();
    }
}

} // namespace Trevalder
