/*
 * Placing runs in two phases. OnActivated swaps the target slot for a new small sphere at the
 * rival's chosen piece position. ContinueActivating searches the path there. Then each Update
 * seeks it and checks whether a sphere 1.0 above the character's feet meets it; if so, the
 * character's state becomes AI_ROTATE.
 */
#include "ai/AiPlaceBehaviour.h"

#include "ai/Ai.h"
#include "scene/BoundingSphere.h"
#include "world/CharacterGameObject.h"

namespace Trevalder
{

const float AiPlaceBehaviour::SPEED = 10.0f;

namespace
{
const float PLACE_RADIUS = 0.1f;
// The character's point that must reach the place: this far above its feet.
const float ARRIVAL_HEIGHT = 1.0f;
} // namespace

void AiPlaceBehaviour::OnActivated()
{
    m_speed = SPEED;
    m_activating = true;
    Ai* pAi = GetAi();
    if (!pAi)
    {
        // Without a rival there is no piece position; the empty target makes every Update return
        // after the base seek.
        m_pTarget = SharedPtr<GameObject>();
        return;
    }
    SharedPtr<Target> pPlace(new Target);
    pPlace->SetSphere(BoundingSphere(pAi->GetPiecePos(), PLACE_RADIUS));
    // From here the target slot holds the place sphere, not the crate.
    m_pTarget = SharedPtr<GameObject>(pPlace.GetPtr());
}

void AiPlaceBehaviour::ContinueActivating()
{
    const int result = CreatePath();
    m_activating = false;
    // A nonzero result means no path; m_activating is already cleared, so the search is not
    // retried.
    if (result != 0)
    {
        if (Ai* pAi = GetAi())
        {
            pAi->Failed();
        }
    }
}

void AiPlaceBehaviour::Update()
{
    AiBehaviourBase::Update();
    if (!m_pCharacter || !m_pTarget || !m_pTarget->GetBoundingSphere())
    {
        return;
    }
    VertexBase centre = m_pCharacter->GetPosition();
    centre.y += ARRIVAL_HEIGHT;
    // Checked every frame; the state is set again on each frame the spheres meet.
    if (BoundingSphere(centre, PLACE_RADIUS).Intersects(*m_pTarget->GetBoundingSphere()))
    {
        m_pCharacter->SetState(AI_ROTATE);
    }
}

} // namespace Trevalder
