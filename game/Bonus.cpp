/*
 * A collectable bonus with its own burst effect. Collection passes through Burst, which queues
 * three messages the bonus sends to itself to step its state through exploding, out of play and
 * ready again. The burst also restarts at the bounding sphere. CreateBoundingSphere rebuilds
 * m_shell from the placed solid, and Draw consults it to hide the solid when the view eye reaches
 * it. Load replaces the burst; subclasses pick its type through NewBurst.
 */
#include "game/Bonus.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "game/LevelSession.h"
#include "scene/BoundingSphere.h"
#include "scene/ViewEye.h"
#include "world/GameObjectFactory.h"
#include "world/Message.h"

#include <string>

namespace Trevalder
{

// Hand-made level files name a bonus "bonus" (world/GameObjectFactory.h).
const bool s_typeRegistered = GameObjectFactory::RegisterType<Bonus>("bonus");

const char* const BONUS_BURST_FILE = "melonexplode.txt";

namespace
{

// Plays the sound file named by a config key at full volume.
void PlaySound(const char* key)
{
    Engine* pEngine = Engine::Instance();
    pEngine->PlayWav(pEngine->GetConfigValue(key), 1.0f);
}
} // namespace

Bonus::Bonus() : m_pBurst(new ExplosionEffect)
{
    m_pBurst->Load(BONUS_BURST_FILE);
}

Bonus::Bonus(SharedPtr<ExplosionEffect> pBurst) : m_pBurst(pBurst)
{
}

SharedPtr<ExplosionEffect> Bonus::NewBurst() const
{
    return new ExplosionEffect;
}

bool Bonus::Load(File* pFile)
{
    std::string name;
    if (!pFile->ExpectDataLine(&name, "Expected Solid name."))
    {
        return false;
    }
    // The solid name string is reused below for the explosion file name.
    m_pSolid = SolidComponent::LoadSolid(name);
    if (!m_pSolid)
    {
        pFile->ReportError("Failed to load Bonus Solid.");
        return false;
    }
    if (!m_pSolid->GetOrientation()->Load(pFile))
    {
        pFile->ReportError("Failed to load Bonus orientation.");
        return false;
    }
    if (!pFile->ExpectDataLine(&name, "Expected explosion file name."))
    {
        return false;
    }
    // The record's burst replaces the one read at construction.
    SharedPtr<ExplosionEffect> pBurst = NewBurst();
    if (!pBurst->Load(name))
    {
        pFile->ReportError("Failed to load explosion effect.");
        return false;
    }
    // The burst is replaced only once the new one has loaded; on failure the previous burst stays.
    m_pBurst = pBurst;
    return true;
}

void Bonus::Draw()
{
    if (GetState() != UNKNOWN)
    {
        return;
    }
    ViewEye eye;
    // When the current eye cannot be read, the solid is drawn.
    if (eye.ReadCurrent() && m_shell.Reaches(eye.GetPosition(), eye.GetReach()))
    {
        return;
    }
    SolidGameObject::Draw();
}

void Bonus::CreateBoundingSphere(const Matrix& m)
{
    SolidGameObject::CreateBoundingSphere(m);
    // The solid's meshes are shared with the other pick-ups: their world
    // positions are this one's only now.
    m_shell = MeshShell();
    // The shell is emptied first, so it never keeps a previous placement's surface.
    if (m_pSolid)
    {
        m_shell.AddSolid(m_pSolid.GetPtr());
    }
}

void Bonus::DrawShadow() const
{
    if (GetState() == UNKNOWN)
    {
        SolidGameObject::DrawShadow();
    }
}

void Bonus::Update()
{
    if (m_pSolid)
    {
        m_pSolid->Update();
    }
}

void Bonus::CullDraw(Frustum* pFrustum)
{
    SolidGameObject::CullDraw(pFrustum);
    // The burst draws every frame, whether or not the solid was culled or the bonus is out of
    // play.
    m_pBurst->Draw();
}

void Bonus::Burst()
{
    Engine* pEngine = Engine::Instance();
    int id = GetId();
    pEngine->SendGameMessage(new Message("bonus explode", 0, id, id, BONUS_EXPLODE));
    pEngine->SendGameMessage(new Message("bonus dead", 5, id, id, OUT_OF_PLAY));
    pEngine->SendGameMessage(new Message("bonus reappear", 20, id, id, UNKNOWN));
    const BoundingSphere* pSphere = GetBoundingSphere();
    // Without a sphere, the burst starts at a default-built point.
    m_pBurst->Reset(pSphere ? pSphere->GetCentre() : VertexBase());
}

void Bonus::HandlePlayerCollision(CharacterGameObject* pPlayer)
{
    if (!pPlayer || GetState() != UNKNOWN)
    {
        return;
    }
    PlaySound("wav_extra_time");
    Burst();
    if (LevelSession* pSession = LevelSession::Find())
    {
        // Without a level session, the sound and burst still happen, but no time is added.
        pSession->IncreaseLevelTime(Engine::Instance()->GetConfigFloat("time_boost"));
    }
    PlaySound("wav_extra_time");
}

} // namespace Trevalder
