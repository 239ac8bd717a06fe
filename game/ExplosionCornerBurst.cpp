/*
 * The same adapter for CornerBurst: Make builds an ExplosionCornerBurst, whose explosion is
 * initialised once, restarted from a point by Start and drawn by Draw. InstallMaker registers Make
 * with CornerBurst at start-up.
 */
#include "game/ExplosionCornerBurst.h"

#include "foundation/ProcessState.h"

namespace Trevalder
{

namespace
{
void InstallMaker()
{
    CornerBurst::SetMaker(&ExplosionCornerBurst::Make);
}
const bool registered = ProcessState::RunAtStartUp(&InstallMaker);
} // namespace

CornerBurst* ExplosionCornerBurst::Make(int count, SharedPtr<SolidComponent> pSolid)
{
    return new ExplosionCornerBurst(count, pSolid);
}

ExplosionCornerBurst::ExplosionCornerBurst(int count, SharedPtr<SolidComponent> pSolid)
{
    // The two limits are not used by an explosion.
    m_effect.Init(count, pSolid, 10.0f, 10.0f);
}

void ExplosionCornerBurst::Start(const VertexBase& point)
{
    m_effect.Reset(point);
}

void ExplosionCornerBurst::Draw()
{
    m_effect.Draw();
}

} // namespace Trevalder
