#include "game/KeyHelpExplosion.h"

#include "foundation/ProcessState.h"

namespace Trevalder
{

namespace
{
KeyHelpBurst* MakeKeyHelpExplosion(int count, const SharedPtr<SolidComponent>& pParticle, float maxSpeed,
                                   float maxTime)
{
    return new KeyHelpExplosion(count, pParticle, maxSpeed, maxTime);
}

void InstallMaker()
{
    KeyHelpBurst::SetMaker(&MakeKeyHelpExplosion);
}
const bool s_installed = ProcessState::RunAtStartUp(&InstallMaker);
} // namespace

KeyHelpExplosion::KeyHelpExplosion(int count, const SharedPtr<SolidComponent>& pParticle, float maxSpeed,
                                   float maxTime)
{
    m_explosion.Init(count, pParticle, maxSpeed, maxTime);
}

void KeyHelpExplosion::Draw()
{
    m_explosion.Draw();
}

void KeyHelpExplosion::Reset(const VertexBase& point)
{
    m_explosion.Reset(point);
}

} // namespace Trevalder
