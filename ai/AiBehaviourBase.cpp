/*
 * Shared helpers for the crate behaviours. Update forwards to the seek only until m_done is set.
 * The graph comes from the navigation host, and the character is cast to the rival or to the
 * carrier on demand. CreatePathTo swaps the target slot to an approach object for a single search,
 * then restores the crate's state and the slot, so callers still see the crate in m_pTarget.
 * PlaceApproach makes that approach sphere or moves it.
 */
#include "ai/AiBehaviourBase.h"

#include "ai/Ai.h"
#include "ai/NavigationHost.h"
#include "scene/BoundingSphere.h"
#include "world/CharacterGameObject.h"

namespace Trevalder
{

const float AiBehaviourBase::BRAKE = -20.0f;

namespace
{
// The approach sphere: its height above the crate's position and radius.
const float APPROACH_HEIGHT = 1.0f;
const float APPROACH_RADIUS = 1.0f;
} // namespace

void AiBehaviourBase::Update()
{
    if (!m_done)
    {
        SeekBehaviourBase::Update();
    }
}

SharedPtr<VisibilityGraph> AiBehaviourBase::GetVisibilityGraph()
{
    return NavigationHost::GetLiveGraph();
}

Ai* AiBehaviourBase::GetAi() const
{
    return dynamic_cast<Ai*>(m_pCharacter);
}

PieceMover* AiBehaviourBase::GetMover() const
{
    return dynamic_cast<PieceMover*>(m_pCharacter);
}

void AiBehaviourBase::Brake()
{
    m_pCharacter->SetForwardAccel(BRAKE);
    m_pCharacter->SetTurnVel(0);
    m_pCharacter->SetYRotateVel(0);
}

int AiBehaviourBase::CreatePathTo(SharedPtr<GameObject> pApproach)
{
    // Kept aside because the slot is overwritten for the search; with no crate, 1 is returned as a
    // failed search.
    SharedPtr<GameObject> pCrate = m_pTarget;
    if (!pCrate)
    {
        return 1;
    }
    const State state = pCrate->GetState();
    // Out of play so the crate's own volume does not block the way to a point just above it.
    pCrate->SetState(OUT_OF_PLAY);
    m_pTarget = pApproach;
    const int result = CreatePath();
    pCrate->SetState(state);
    m_pTarget = pCrate;
    return result;
}

void AiBehaviourBase::PlaceApproach(SharedPtr<Target>* ppApproach, GameObject* pCrate)
{
    // The Target is created only once per behaviour and then only moved, so repeated activations
    // reuse the same object.
    if (!*ppApproach)
    {
        *ppApproach = new Target;
    }
    VertexBase centre = pCrate->GetPosition();
    centre.y += APPROACH_HEIGHT;
    (*ppApproach)->SetSphere(BoundingSphere(centre, APPROACH_RADIUS));
}

} // namespace Trevalder
