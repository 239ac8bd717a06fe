/*
 * Defines the two seek behaviours a crocodile uses: chasing a chick and running home. Both steer
 * with the same look-ahead and turn rate and take their speed from configuration when activated.
 * After each seek step, each runs its own decision (every 2 seconds while chasing, every 3 while
 * running home), and that decision may switch the croc's state by message.
 */
#include "game/ChaseBehaviour.h"
#include "foundation/ProcessState.h"
#include "game/RunHomeBehaviour.h"

#include "engine/Engine.h"
#include "world/CharacterGameObject.h"
#include "world/Message.h"

namespace Trevalder
{

namespace
{
const float LOOK_AHEAD = 4.0f;
const float TURN_RATE = 90.0f;
const float CHASE_DECIDE_PERIOD = 2.0f;
const float HOME_DECIDE_PERIOD = 3.0f;

// The choice runs for the seek's character on the seek's target.
void Decide(CrocDecideBehaviour* pDecide, const Behaviour& seek)
{
    // The decision is pointed at the seek's current character and target every frame, so it
    // follows any later SetTarget.
    pDecide->SetCharacter(seek.GetCharacter());
    pDecide->SetTarget(seek.GetTarget());
    pDecide->Update();
}
} // namespace

float ChaseBehaviour::s_runVel = 0;
float RunHomeBehaviour::s_runHomeVel = 0;
const bool s_startValuesRegistered =
    RegisterStartValue(&ChaseBehaviour::s_runVel) && RegisterStartValue(&RunHomeBehaviour::s_runHomeVel);

void ChaseBehaviour::Init()
{
    // Until Init runs, the speed stays at its start value of 0.
    s_runVel = Engine::Instance()->GetConfigFloat("croc_run_vel");
}

ChaseBehaviour::ChaseBehaviour()
{
    CrocDecideBehaviour::Init();
    m_decide.SetUpdatePeriod(CHASE_DECIDE_PERIOD);
    m_lookAhead = LOOK_AHEAD;
    m_turnRate = TURN_RATE;
}

void ChaseBehaviour::OnActivated()
{
    // The speed is read at activation, so a later Init takes effect on the next activation; the
    // path is rebuilt each time.
    m_speed = s_runVel;
    CreatePath();
}

void ChaseBehaviour::Update()
{
    SeekBehaviourBase::Update();
    Decide(&m_decide, *this);
}

void ChaseBehaviour::ForceDecision()
{
    m_decide.SetCharacter(m_pCharacter);
    m_decide.SetTarget(m_pTarget);
    // ForceUpdate decides within this call, without waiting for the period to pass.
    m_decide.ForceUpdate();
}

void RunHomeBehaviour::Init()
{
    s_runHomeVel = Engine::Instance()->GetConfigFloat("croc_run_home_vel");
}

RunHomeBehaviour::RunHomeBehaviour()
{
    CrocDecideBehaviour::Init();
    m_decide.SetUpdatePeriod(HOME_DECIDE_PERIOD);
    m_lookAhead = LOOK_AHEAD;
    m_turnRate = TURN_RATE;
}

void RunHomeBehaviour::OnActivated()
{
    m_speed = s_runHomeVel;
    CreatePath();
}

void RunHomeBehaviour::Update()
{
    SeekBehaviourBase::Update();
    Decide(&m_decide, *this);
}

void RunHomeBehaviour::ReachedTarget()
{
    if (m_pCharacter)
    {
        const int id = m_pCharacter->GetId();
        // Reaching home sends "idle" with no delay, asking for UNKNOWN, which Croc::SetState
        // accepts from RUN_HOME.
        Engine::Instance()->SendGameMessage(new Message("idle", 0, id, id, UNKNOWN));
    }
}

} // namespace Trevalder
