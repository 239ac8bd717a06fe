/*
 * A chick is driven by three behaviours it owns. SetState calls Decide, which runs the shed
 * behaviour when a path reaches the nearest croc home and otherwise the follow behaviour aimed at
 * the player. Leaving play asks the chick's egg, found by m_eggId, to regenerate. A start-up hook
 * installs the player's touch handler, which calls Win.
 */
#include "game/Chick.h"

#include "engine/Engine.h"
#include "foundation/ProcessState.h"
#include "game/CrocHome.h"
#include "game/Egg.h"
#include "world/Message.h"
#include "world/Player.h"

namespace Trevalder
{

// The square root of 99999 is about 316.2 units.
const float Chick::FARTHEST_HOME_SQUARED = 99999.0f;

namespace
{
// A chick's egg is back this long after the chick left play.
const float REGENERATE_DELAY = 10.0f;
const float SPHERE_RADIUS = 0.3f;
const float SPHERE_HEIGHT = 0.6f;

// The player's touch saves a chick that takes part.
void SaveTouchedChick(GameObject* pOther)
{
    Chick* pChick = dynamic_cast<Chick*>(pOther);
    // Just-hatched chicks and chicks out of play are ignored, so a chick is never saved twice.
    if (pChick && pChick->GetState() != JUST_HATCHED && pChick->GetState() != OUT_OF_PLAY)
    {
        pChick->Win();
    }
}

void InstallTouch()
{
    Player::SetObjectTouch(&SaveTouchedChick);
}
// Registering at start-up installs the touch handler before play begins.
const bool registered = ProcessState::RunAtStartUp(&InstallTouch);

void PlaySound(const char* key)
{
    Engine* pEngine = Engine::Instance();
    pEngine->PlayWav(pEngine->GetConfigValue(key), 1.0f);
}
} // namespace

Chick::Chick()
    : m_pFollow(new ChickBehaviour), m_pShed(new ChickShedBehaviour), m_pCaptured(new ChickCapturedBehaviour),
      m_eggId(0)
{
    m_pFollow->SetCharacter(this);
    m_pShed->SetCharacter(this);
    m_pCaptured->SetCharacter(this);
    SetShadowSize(Engine::Instance()->GetConfigFloat("chick_shadow"));
    SetSphereParams(SPHERE_RADIUS, 0, SPHERE_HEIGHT, 0);
    m_pCaptured->SetHeight(0);
}

void Chick::SetState(State s)
{
    // A repeated state does nothing: no second Decide and no second regenerate message.
    if (s == GetState())
    {
        return;
    }
    Npc::SetState(s);
    if (s == JUST_HATCHED)
    {
        return;
    }
    if (s != OUT_OF_PLAY)
    {
        Decide();
        return;
    }
    Egg* pEgg = dynamic_cast<Egg*>(Engine::Instance()->GetGameObject(m_eggId).GetPtr());
    // When no egg has that id, or the egg cannot regenerate, nothing is sent.
    if (pEgg && pEgg->CanRegenerate())
    {
        Engine::Instance()->SendGameMessage(new Message("egg regenerate", REGENERATE_DELAY, GetId(), m_eggId, UNKNOWN));
    }
}

SharedPtr<GameObject> Chick::FindShed()
{
    // The strict comparison keeps the first home found when two are equally near.
    return ChooseCrocHome(GetLevel(), GetPosition(), FARTHEST_HOME_SQUARED,
                          [](float squared, float best) { return squared < best; });
}

void Chick::Decide()
{
    if (SharedPtr<GameObject> pHome = FindShed())
    {
        m_pShed->SetTarget(pHome);
        // Only a result of 0 selects the shed behaviour; any other result falls back to following
        // the player.
        if (m_pShed->CreatePath() == 0)
        {
            SetBehaviour(m_pShed.GetPtr());
            return;
        }
    }
    m_pFollow->SetTarget(Engine::Instance()->GetPlayer());
    SetBehaviour(m_pFollow.GetPtr());
}

void Chick::HandlePlayerCollision(CharacterGameObject* pPlayer)
{
    if (GetState() != DEAD && GetState() != FADING)
    {
        // A null player records that the player is not touching the chick.
        SetTouchingPlayer(pPlayer != 0);
    }
}

void Chick::DrawShadow() const
{
    if (GetState() != CAPTURED)
    {
        Npc::DrawShadow();
    }
}

void Chick::Win()
{
    PlaySound("wav_chick_safe");
    SetState(OUT_OF_PLAY);
}

void Chick::Lose()
{
    PlaySound("wav_dead_chick");
    SetState(OUT_OF_PLAY);
}

} // namespace Trevalder
