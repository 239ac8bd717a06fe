/*
 * OnActivated marks the behaviour done at once when there is no target, otherwise it asks for a
 * search. ContinueActivating repeats the search until it succeeds and only then sets the speed.
 * ReachedTarget reports success once, and Update brakes every frame after that.
 */
#include "ai/AiRunToBehaviour.h"

#include "ai/Ai.h"

namespace Trevalder
{

const float AiRunToBehaviour::SPEED = 5.0f;

void AiRunToBehaviour::OnActivated()
{
    m_done = false;
    if (m_pTarget)
    {
        m_activating = true;
    }
    else
    {
        m_done = true;
    }
}

void AiRunToBehaviour::ContinueActivating()
{
    // On failure m_activating stays set, so the search is tried again in the next frame and the
    // rival fails again.
    if (CreatePath() == 0)
    {
        m_activating = false;
        m_speed = SPEED;
    }
    else if (Ai* pAi = GetAi())
    {
        pAi->Failed();
    }
}

void AiRunToBehaviour::ReachedTarget()
{
    if (m_done)
    {
        return;
    }
    // Done first: the success may start the next run at once.
    m_done = true;
    if (Ai* pAi = GetAi())
    {
        pAi->Succeeded();
    }
}

void AiRunToBehaviour::Update()
{
    AiBehaviourBase::Update();
    if (m_done && m_pCharacter)
    {
        // Braking repeats every frame while done, including when there was no target.
        Brake();
    }
}

} // namespace Trevalder
