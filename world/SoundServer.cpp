/*
 * Plays the wav named by each received message through the engine, at full volume.
 */
#include "world/SoundServer.h"

#include "engine/Engine.h"
#include "world/Message.h"

namespace Trevalder
{

void SoundServer::ReceiveMessage(const Message& m)
{
    Engine::Instance()->PlayWav(m.GetName(), 1.0f);
}

} // namespace Trevalder
