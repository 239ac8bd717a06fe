#include "game/Stupid.h"

#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "foundation/File.h"
#include "foundation/ReportError.h"
#include "foundation/StringUtils.h"
#include "game/CrocHome.h"
#include "game/LevelSession.h"
#include "game/StupidBehaviour.h"
#include "scene/BoundingSphere.h"
#include "scene/Earthquake.h"
#include "scene/Frustum.h"
#include "world/GameObjectFactory.h"
#include "world/Level.h"
#include "world/Message.h"

#include <cmath>

namespace Trevalder
{

// Hand-made level files name a stupid "stupid" (world/GameObjectFactory.h).
const bool s_typeRegistered = GameObjectFactory::RegisterType<Stupid>("stupid");

namespace
{
// The burst's particles: speed and lifetime are given as the explosion
// files give them, though the burst fixes both itself.
const float PARTICLE_SPEED = 10.0f;
const float PARTICLE_TIME = 10.0f;
// How long waking shakes the view.
const float WAKE_QUAKE = 0.5f;

} // namespace

Stupid::Stupid() : m_initialDirection(0), m_turnDirection(0), m_appearanceDelay(0)
{
    SetBehaviour(new StupidBehaviour);
}

bool Stupid::Load(File* pFile)
{
    if (!Npc::Load(pFile) || !pFile->ExpectFloat(&m_initialDirection, "Expected initial direction.") ||
        !pFile->ExpectFloat(&m_turnDirection, "Expected turn direction.") ||
        !pFile->ExpectFloat(&m_appearanceDelay, "Expected appearance delay."))
    {
        return false;
    }
    SharedPtr<SolidComponent> pParticle =
        SolidComponent::LoadSolid(Engine::Instance()->GetConfigValue("stupid_particle"));
    if (!pParticle)
    {
        pFile->ReportError("Bad particle name.");
        return false;
    }
    float count = ConfigFloat("stupid_num_particles");
    if (count == 0)
    {
        return false;
    }
    // A configuration value: anything may stand there, but the burst holds
    // one body per particle.
    if (!(count > 0 && count <= ExplosionEffect::MAX_PARTICLES))
    {
        ReportError("Bad stupid_num_particles.");
        return false;
    }
    m_burst.Init(static_cast<int>(count), pParticle, PARTICLE_SPEED, PARTICLE_TIME);
    return true;
}

void Stupid::SetState(State s)
{
    Npc::SetState(s);
    if (s != UNKNOWN)
    {
        return;
    }
    m_burst.Reset(GetBoundingSphere()->GetCentre());
    Engine::Instance()->GetEarthquake()->SetActive(WAKE_QUAKE, ConfigFloat("quake_severity"));
}

void Stupid::OnRoomEntry()
{
    Npc::OnRoomEntry();
    Orientation o = *GetOrientation();
    o.SetYRot(m_initialDirection);
    SetOrientation(o);
    SetState(OUT_OF_PLAY);
    // Its code, 0, becomes the state when it arrives: the stupid wakes.
    Engine::Instance()->SendGameMessage(new Message("wake up stupid", m_appearanceDelay, GetId(), GetId(), UNKNOWN));
}

void Stupid::Draw()
{
    Npc::Draw();
    m_burst.Draw();
}

void Stupid::CullDraw(Frustum* pFrustum)
{
    // Not VisibleGameObject::CullDraw, which draws through Draw: the burst,
    // which moves on each time it is drawn, would go twice as fast while
    // the stupid is in view.
    const BoundingSphere* pSphere = GetBoundingSphere();
    if (!pSphere || !pFrustum || pFrustum->Contains(*pSphere))
    {
        Npc::Draw();
    }
    m_burst.Draw();
}

int Stupid::HomePoints()
{
    return TruncateToInt(ConfigFloat("home_score")) +
           TruncateToInt(GetOrientation()->y) * TruncateToInt(ConfigFloat("home_score_mult"));
}

bool Stupid::AnyStupidWalking()
{
    Level* pLevel = GetLevel();
    if (!pLevel)
    {
        return false;
    }
    for (const auto& entry : Engine::Instance()->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId()))
    {
        const Stupid* pStupid = dynamic_cast<const Stupid*>(entry.second.GetPtr());
        if (pStupid && pStupid->GetState() == UNKNOWN)
        {
            return true;
        }
    }
    return false;
}

void Stupid::HandleObjectCollision(GameObject* pOther)
{
    const State state = GetState();
    if (!dynamic_cast<CrocHome*>(pOther) || state == OUT_OF_PLAY || state == DEAD || state == FADING)
    {
        return;
    }
    Engine* pEngine = Engine::Instance();
    pEngine->PlayWav(pEngine->GetConfigValue("wav_home"), 1.0f);
    SetState(UNKNOWN); // the burst
    SetState(OUT_OF_PLAY);
    SetForwardVel(0);
    SetForwardAccel(0);
    LevelSession* pSession = LevelSession::Find();
    // The demo's stupids walk for show: one at home there scores nothing and
    // completes no level, which would count the level reached one up and
    // save it without play.
    if (pSession && !pSession->IsPlayCounted())
    {
        return;
    }
    if (pSession)
    {
        pSession->IncreaseScore(HomePoints());
        pSession->IncreaseLevelTime(ConfigFloat("time_boost"));
    }
    if (!AnyStupidWalking())
    {
        pEngine->LevelCompleted();
    }
}

} // namespace Trevalder
