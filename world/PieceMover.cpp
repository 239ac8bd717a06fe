#include "world/PieceMover.h"

#include "engine/Engine.h"
#include "scene/SolidComponent.h"

namespace Trevalder
{

bool PieceMover::LoadExplosion()
{
    Engine* pEngine = Engine::Instance();
    SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(pEngine->GetConfigValue("piece_particle"));
    if (!pSolid)
    {
        pEngine->ReportError("Bad particle name for piece.");
        return false;
    }
    int count = static_cast<int>(pEngine->GetConfigFloat("piece_num_particles"));
    if (count == 0)
    {
        return false;
    }
    for (ExplosionEffect& burst : m_bursts)
    {
        burst = ExplosionEffect();
        burst.Init(count, pSolid, 10.0f, 10.0f);
    }
    return true;
}

} // namespace Trevalder
