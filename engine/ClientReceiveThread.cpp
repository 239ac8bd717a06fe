/*
 * Runs on the receive thread and passes each message to the engine.
 */
#include "engine/ClientReceiveThread.h"

#include "engine/Engine.h"

namespace Trevalder
{

void ClientReceiveThread::ProcessMessage(SharedPtr<Message> pMessage)
{
    Engine::Instance()->NetworkReceiveMessage(pMessage);
}

} // namespace Trevalder
