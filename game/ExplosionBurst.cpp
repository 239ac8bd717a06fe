/*
 * Adapts ExplosionEffect to the ParticleBurst interface: each ExplosionBurst owns one explosion,
 * initialises it in its constructor and forwards Draw and Reset to it. At start-up InstallMaker
 * registers Make as ParticleBurst's maker, so bursts made through that maker are explosions.
 */
#include "game/ExplosionBurst.h"

#include "foundation/ProcessState.h"

namespace Trevalder
{

namespace
{
void InstallMaker()
{
    ParticleBurst::SetMaker(&ExplosionBurst::Make);
}
// The flag exists only so that the registration runs during static initialisation; nothing reads
// its value.
const bool s_installed = ProcessState::RunAtStartUp(&InstallMaker);
} // namespace

ParticleBurst* ExplosionBurst::Make(int count, const SharedPtr<SolidComponent>& pParticle, float maxSpeed,
                                    float maxTime)
{
    return new ExplosionBurst(count, pParticle, maxSpeed, maxTime);
}

ExplosionBurst::ExplosionBurst(int count, const SharedPtr<SolidComponent>& pParticle, float maxSpeed,
                               float maxTime)
{
    m_explosion.Init(count, pParticle, maxSpeed, maxTime);
}

void ExplosionBurst::Draw()
{
    m_explosion.Draw();
}

void ExplosionBurst::Reset(const VertexBase& point)
{
    m_explosion.Reset(point);
}

} // namespace Trevalder
