#include "states/ControlStyle.h"

#include "engine/Engine.h"
#include "states/EngineRunning.h"
#include "world/Player.h"

namespace Trevalder
{

EngineRunning* ControlStyle::ER()
{
    static EngineRunning* pRunning = 0;
    if (!pRunning)
    {
        pRunning = Trevalder::ER();
    }
    return pRunning;
}

Player* ControlStyle::GetPlayer()
{
    return Engine::Instance()->GetPlayer();
}

} // namespace Trevalder
