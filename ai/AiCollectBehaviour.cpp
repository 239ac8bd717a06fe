/*
 * A collect runs in three phases. OnActivated resets the flags and places the approach sphere. The
 * next Update spends its whole frame on ContinueActivating, which searches the path. Later Updates
 * seek the target, watch for contact, and take the crate through ReachedTarget. After the take,
 * m_done stops the seek and every following frame brakes.
 */
#include "ai/AiCollectBehaviour.h"

#include "ai/Ai.h"
#include "ai/SingleNotifier.h"
#include "world/CharacterGameObject.h"
#include "world/Takeable.h"

namespace Trevalder
{

const float AiCollectBehaviour::SPEED = 10.0f;

void AiCollectBehaviour::OnActivated()
{
    if (!m_pTarget)
    {
        return;
    }
    m_done = false;
    m_speed = SPEED;
    m_activating = true;
    // Skipped when there is no target, so m_activating stays as it was and no search is run.
    PlaceApproach(&m_pApproach, m_pTarget.GetPtr());
}

void AiCollectBehaviour::ContinueActivating()
{
    // With no path the old one stays (none for a fresh behaviour), so the
    // character heads straight for the crate.
    CreatePathTo(SharedPtr<GameObject>(m_pApproach.GetPtr()));
    m_activating = false;
}

void AiCollectBehaviour::Update()
{
    if (m_activating)
    {
        ContinueActivating();
        return;
    }
    AiBehaviourBase::Update();
    if (!m_pCharacter || !m_pTarget)
    {
        return;
    }
    if (m_done)
    {
        Brake();
        return;
    }
    // ReachedTarget returns early once m_done is set, so contact in several frames takes the crate
    // only once.
    if (m_pTarget->Intersects(*m_pCharacter))
    {
        ReachedTarget();
    }
    else if (m_pTarget->GetState() != UNKNOWN)
    {
        if (Ai* pAi = GetAi())
        {
            pAi->Failed();
        }
    }
}

void AiCollectBehaviour::ReachedTarget()
{
    if (m_done)
    {
        return;
    }
    m_done = true;
    Takeable* pCrate = dynamic_cast<Takeable*>(m_pTarget.GetPtr());
    PieceMover* pMover = GetMover();
    // The notifier hears of the take only when ActionTakePiece succeeded and the crate's state
    // really became TAKEN.
    if (pCrate && pMover && pMover->ActionTakePiece(pCrate) && pCrate->GetState() == TAKEN)
    {
        Singleton<SingleNotifier>::Instance()->NotifyPieceTaken(pCrate, pMover);
    }
}

} // namespace Trevalder
