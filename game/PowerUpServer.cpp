#include "game/PowerUpServer.h"

#include "engine/EngineConfig.h"
#include "foundation/File.h"
#include "world/Message.h"

namespace Trevalder
{

void PowerUpServer::ReceiveMessage(const Message& m)
{
    m_guage.SetPowerTime(static_cast<float>(m.GetCode()));
}

void PowerUpServer::DrawOverlays()
{
    m_guage.Draw();
}

bool PowerUpServer::Load()
{
    // A file that does not open fails the gauge's first read, which reports.
    File file;
    file.OpenRead(ConfigValue("powertimer"));
    return m_guage.Load(&file);
}

} // namespace Trevalder
