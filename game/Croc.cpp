/*
 * Runs the crocodile's state machine. SetState accepts a change only from the listed earlier
 * states and installs the matching behaviour. Collisions and death drive it by setting states and
 * by sending the croc timed messages to itself; each message carries a name, a delay, the croc's
 * id as both sender and receiver, and the state to take later. Before freezing, the croc's
 * messages are cleared by its id.
 */
#include "game/Croc.h"

#include "engine/Engine.h"
#include "game/Chick.h"
#include "game/CrocHome.h"
#include "world/Message.h"

namespace Trevalder
{

const float Croc::START_HEALTH = 1.0f;

namespace
{
const float UNFREEZE_DELAY = 3.0f;
const float COLLIDE_DELAY = 1.0f;
const float RISE_DELAY = 12.0f;
} // namespace

// Each behaviour is told its character before the idle one is installed; the chase and run-home
// speeds are read again on every construction.
Croc::Croc()
    : m_pIdle(new IdleBehaviour), m_pChase(new ChaseBehaviour), m_pRunHome(new RunHomeBehaviour),
      m_pFrozen(new FrozenBehaviour), m_pTest(new CrocTestBehaviour)
{
    m_pIdle->SetCharacter(this);
    m_pChase->SetCharacter(this);
    m_pRunHome->SetCharacter(this);
    m_pFrozen->SetCharacter(this);
    m_pTest->SetCharacter(this);
    ChaseBehaviour::Init();
    RunHomeBehaviour::Init();
    SetBehaviour(m_pIdle.GetPtr());
    SetHealth(START_HEALTH);
}

void Croc::SendSelf(const char* name, float delay, State code)
{
    Engine::Instance()->SendGameMessage(new Message(name, delay, GetId(), GetId(), code));
}

void Croc::SetState(State s)
{
    const State current = GetState();
    // Asking for the current state again is ignored, so the behaviour is not set a second time.
    if (s == current)
    {
        return;
    }
    switch (s)
    {
    // Only from OUT_OF_PLAY: the state is stored, health restored and room entry handled, then the
    // nested call to UNKNOWN, which is allowed from RISE_FROM_DEAD, installs the idle behaviour.
    case RISE_FROM_DEAD:
        if (current == OUT_OF_PLAY)
        {
            CharacterGameObject::SetState(s);
            SetHealth(START_HEALTH);
            OnRoomEntry();
            SetState(UNKNOWN);
            SetActionIdle();
        }
        break;
    case CHASE:
        if (current == UNKNOWN || current == RUN_HOME)
        {
            CharacterGameObject::SetState(s);
            SetBehaviour(m_pChase.GetPtr());
        }
        break;
    case FROZEN:
        if (current == UNKNOWN || current == RUN_HOME || current == CHASE)
        {
            CharacterGameObject::SetState(s);
            SetBehaviour(m_pFrozen.GetPtr());
        }
        break;
    case UNKNOWN:
        if (current == RUN_HOME || current == CHASE || current == FROZEN || current == RISE_FROM_DEAD)
        {
            CharacterGameObject::SetState(s);
            SetBehaviour(m_pIdle.GetPtr());
        }
        break;
    case RUN_HOME:
        if (current == UNKNOWN || current == CHASE)
        {
            // The target is set before the behaviour is installed; GetHome gives null when the
            // room has no croc home.
            m_pRunHome->SetTarget(GetHome());
            CharacterGameObject::SetState(s);
            SetBehaviour(m_pRunHome.GetPtr());
        }
        break;
    // These three states are taken from any state and leave the current behaviour in place.
    case DEAD:
    case FADING:
    case OUT_OF_PLAY:
        CharacterGameObject::SetState(s);
        break;
    default:
        break;
    }
}

SharedPtr<GameObject> Croc::GetHome()
{
    // Starting from 0 with a strictly-greater test, the farthest home wins. A home at distance 0
    // cannot win, and of two homes at equal distance the one found first is kept.
    return ChooseCrocHome(GetLevel(), GetPosition(), 0, [](float squared, float best) { return squared > best; });
}

void Croc::HandlePlayerCollision(CharacterGameObject* pPlayer)
{
    // A dead or fading croc ignores the player completely, including the end of a touch.
    if (GetState() == DEAD || GetState() == FADING)
    {
        return;
    }
    // A null player means contact has ended; clearing the flag lets the next touch count again.
    if (!pPlayer)
    {
        SetTouchingPlayer(false);
        return;
    }
    // Only the first call of a touch freezes the croc; later calls while it is still touching
    // return here.
    if (IsTouchingPlayer())
    {
        return;
    }
    SetTouchingPlayer(true);
    Engine::Instance()->ClearMessages(GetId());
    SetState(FROZEN);
    // After COLLIDE_DELAY, 1 second, the croc is sent "npc collide" asking for UNKNOWN, which
    // SetState accepts from FROZEN.
    SendSelf("npc collide", COLLIDE_DELAY, UNKNOWN);
    pPlayer->SetActionPain();
}

void Croc::HandleObjectCollision(GameObject* pOther)
{
    Chick* pChick = dynamic_cast<Chick*>(pOther);
    if (!pChick)
    {
        return;
    }
    const State chickState = pChick->GetState();
    // Chicks that are just hatched, captured or out of play cannot be lost to the croc.
    if (chickState == JUST_HATCHED || chickState == CAPTURED || chickState == OUT_OF_PLAY)
    {
        return;
    }
    const State state = GetState();
    if (state == FROZEN || state == DEAD || state == FADING || state == RISE_FROM_DEAD || state == OUT_OF_PLAY)
    {
        return;
    }
    pChick->Lose();
    m_pChase->ForceDecision();
}

bool Croc::HandleMissileCollision(const Missile&)
{
    // If health stays above 0, the croc freezes for UNFREEZE_DELAY, 3 seconds; at 0 or below it
    // dies.
    SetHealth(GetHealth() - MISSILE_DAMAGE);
    if (GetHealth() > 0)
    {
        Engine::Instance()->ClearMessages(GetId());
        SetState(FROZEN);
        SendSelf("croc unfreeze", UNFREEZE_DELAY, UNKNOWN);
    }
    else
    {
        Dead();
    }
    // Every missile is reported as handled, in both branches.
    return true;
}

void Croc::SetTarget(GameObject* pTarget)
{
    m_pChase->SetTarget(pTarget);
}

void Croc::Dead()
{
    Npc::Dead();
    // The RISE_FROM_DEAD request 12 seconds later is accepted only if the croc is OUT_OF_PLAY by
    // then.
    SendSelf("npc rise from dead", RISE_DELAY, RISE_FROM_DEAD);
}

void Croc::Draw()
{
    if (GetState() != FROZEN)
    {
        Npc::Draw();
        return;
    }
    // The tint is pushed and popped around the draw, so objects drawn afterwards keep their
    // colour.
    Engine::Instance()->PushColour(0.5f, 0.5f, 1, 1);
    Npc::Draw();
    Engine::Instance()->PopColour();
}

} // namespace Trevalder
