#include "game/PowerUpRecipients.h"

#include "states/EngineRunning.h"
#include "world/Message.h"

namespace Trevalder
{

void PowerUpSpeed::ReceiveMessage(const Message& m)
{
    EngineRunning* pRunning = ER();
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
