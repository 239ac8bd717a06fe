/*
 * Turns a speed power-up message into a change of the running session's player speed.
 */
#include "game/PowerUpRecipients.h"

#include "game/LevelSession.h"
#include "world/Message.h"

namespace Trevalder
{

void PowerUpSpeed::ReceiveMessage(const Message& m)
{
    LevelSession* pSession = LevelSession::Find();
    if (!pSession)
    {
        return;
    }
    if (m.GetCode() != 0)
    {
        // For example, code 150 multiplies the speed by 1.5 and code 50 halves it.
        pSession->MultPlayerSpeed((float)m.GetCode() / 100.0f);
    }
    else
    {
        pSession->RestorePlayerSpeed();
    }
}

} // namespace Trevalder
