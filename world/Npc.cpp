/*
 * Runs an NPC frame by frame: Update first meets the room's objects, then lets the behaviour steer
 * unless the NPC is dead or fading, then moves it and judges whether it was blocked. Missile hits
 * wear down its health, and Dead queues messages to itself that carry FADING and OUT_OF_PLAY as
 * codes. Draw reads the FADING state to lower the alpha a little each frame.
 */
#include "world/Npc.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "world/CharacterControl.h"
#include "world/Level.h"
#include "world/Message.h"
#include "world/Missile.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Trevalder
{

const float Npc::START_HEALTH = 10.0f;
const float Npc::MISSILE_DAMAGE = 0.5f;

namespace
{
const float FADE_RATE = 0.2f;
const float FADE_DELAY = 5.0f;
const float OUT_OF_PLAY_DELAY = 10.0f;
// A missile's knock: speed and braking.
const float KNOCK_SPEED = 10.0f;
const float KNOCK_BRAKE = -10.0f;
} // namespace

Npc::Npc() : m_playerDamage(0), m_touchingPlayer(false), m_health(START_HEALTH), m_fadeAlpha(1.0f) {}

bool Npc::Load(File* pFile)
{
    if (!CharacterGameObject::Load(pFile))
    {
        return false;
    }
    Orientation start;
    if (!start.Load(pFile))
    {
        pFile->ReportError("Failed to load NPC orientation.");
        return false;
    }
    // The loaded orientation is both where the NPC stands now and where OnRoomEntry puts it back.
    SetOrientation(start);
    m_startOrientation = start;
    int state = 0;
    if (!pFile->ExpectInteger(&state, "Expected NPC initial state."))
    {
        return false;
    }
    SetState(static_cast<State>(state));
    if (!pFile->ExpectFloat(&m_playerDamage, "Expected NPC player damage.") || !LoadCollisionVolume(pFile) ||
        !LoadBoundingSpheres(pFile))
    {
        return false;
    }
    float shadowRadius = 0;
    if (!pFile->ExpectFloat(&shadowRadius, "Expected shadow radius."))
    {
        return false;
    }
    SetShadowSize(shadowRadius);
    return true;
}

void Npc::SetBehaviour(Behaviour* pBehaviour)
{
    m_pBehaviour = pBehaviour;
    if (m_pBehaviour)
    {
        m_pBehaviour->OnActivated();
    }
}

void Npc::Update()
{
    CheckCharacterCollisions();
    if (GetState() == DEAD || GetState() == FADING)
    {
        // Both velocities are zeroed every frame while dead or fading, whatever the behaviour or a
        // knock set before.
        SetForwardVel(0);
        SetYRotateVel(0);
    }
    else if (m_pBehaviour)
    {
        // Held while it runs: the behaviour may switch to another.
        SharedPtr<Behaviour> pBehaviour = m_pBehaviour;
        pBehaviour->SetCharacter(this);
        pBehaviour->Update();
    }
    const float x0 = m_orientation.x;
    const float z0 = m_orientation.z;
    CharacterControl::UpdateCharacter(this, CharacterControl::s_stepHeight);
    // Example: a forward speed of 4 and a step of 0.5 seconds ask for 2 units. A move of 0.8 gives
    // 2 > 1.6, so the NPC is blocked; a move of 1.2 gives 2 < 2.4, so it is not.
    const float dx = m_orientation.x - x0;
    const float dz = m_orientation.z - z0;
    // Less than half the distance the speed asked for: blocked.
    SetBlocked(GetForwardVel() * Engine::Instance()->GetDeltaTime() > 2 * std::sqrt(dx * dx + dz * dz));
    // The ground is gathered after the move, so the next behaviour update probes around the new
    // position.
    RefreshHeightServer();
}

void Npc::CheckCharacterCollisions()
{
    Level* pLevel = GetLevel();
    if (!pLevel)
    {
        return;
    }
    // A copy: a handler may add or move objects.
    const Engine::GameObjectMap& room = Engine::Instance()->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId());
    std::vector<SharedPtr<GameObject>> objects;
    objects.reserve(room.size());
    for (const auto& entry : room)
    {
        objects.push_back(entry.second);
    }
    for (const SharedPtr<GameObject>& pOther : objects)
    {
        // Skips itself, objects out of play and those it does not meet; a dead or fading NPC still
        // takes part.
        if (pOther.GetPtr() == this || pOther->GetState() == OUT_OF_PLAY || !Intersects(*pOther))
        {
            continue;
        }
        // Both sides are told, so each meeting gives two calls, and another NPC's own check may
        // repeat them.
        HandleObjectCollision(pOther.GetPtr());
        pOther->HandleObjectCollision(this);
    }
}

void Npc::HandlePlayerCollision(CharacterGameObject* pPlayer)
{
    const State state = GetState();
    if (state == DEAD || state == FADING || state == OUT_OF_PLAY || state == FROZEN)
    {
        return;
    }
    // A null player means no touch this frame, which lets the next touch hurt again.
    if (!pPlayer)
    {
        m_touchingPlayer = false;
        return;
    }
    if (!m_touchingPlayer)
    {
        // Each new touch hurts once.
        m_touchingPlayer = true;
        pPlayer->SetActionPain();
    }
}

bool Npc::HandleMissileCollision(const Missile& missile)
{
    if (GetState() == DEAD || GetState() == FADING)
    {
        // Every path returns true; a dead or fading NPC takes no damage.
        return true;
    }
    m_health -= MISSILE_DAMAGE;
    // Example: from 10 at 0.5 a hit, the twentieth missile brings health to 0 and kills; the
    // nineteen before it only knock the NPC back.
    if (m_health <= 0)
    {
        Dead();
        return true;
    }
    // Knocked along the missile's path, braking to a stop.
    SetForwardVector(missile.GetVecX(), missile.GetVecZ());
    SetForwardVel(KNOCK_SPEED);
    SetForwardAccel(KNOCK_BRAKE);
    SetActionPain();
    SetColourTimer(1, 1, 0, 0);
    return true;
}

void Npc::Dead()
{
    Engine* pEngine = Engine::Instance();
    // This runs before the two new messages are sent, so only those stay queued for the NPC and no
    // earlier delayed state can overwrite DEAD.
    pEngine->ClearMessages(GetId());
    SetActionDead();
    SetState(DEAD);
    m_fadeAlpha = 1.0f;
    pEngine->SendGameMessage(new Message("npc dead fade", FADE_DELAY, GetId(), GetId(), FADING));
    pEngine->SendGameMessage(new Message("npc dead oop", OUT_OF_PLAY_DELAY, GetId(), GetId(), OUT_OF_PLAY));
}

void Npc::Draw()
{
    if (GetState() != FADING)
    {
        CharacterGameObject::Draw();
        return;
    }
    // At 0.2 a second the alpha falls from 1 to 0 in about 5 seconds, clamped at 0, which is about
    // when OUT_OF_PLAY arrives.
    m_fadeAlpha = std::max(0.0f, m_fadeAlpha - FADE_RATE * Engine::Instance()->GetDeltaTime());
    Engine::Instance()->PushColour(1, 1, 1, m_fadeAlpha);
    CharacterGameObject::Draw();
    Engine::Instance()->PopColour();
}

void Npc::OnRoomEntry()
{
    SetOrientation(m_startOrientation);
    // Its ground gathered at the start: until its first update it would
    // otherwise keep the ground of where it was (or none, if it never moved),
    // and the first probe of its behaviour would find a drop all round.
    RefreshHeightServer();
    m_fadeAlpha = 1.0f;
    SetBlocked(false);
}

} // namespace Trevalder
