/*
 * The locator's position lives only in the sphere's centre: SetOrientation writes it, and
 * GetOrientation rebuilds an unrotated orientation from it on every call.
 */
#include "world/Locator.h"

#include "foundation/File.h"
#include "world/CharacterGameObject.h"

namespace Trevalder
{

bool Locator::Load(File* pFile)
{
    // The sphere reports its own failure.
    return pFile->ExpectInteger(&m_reactionId, "Expected locator reaction-object ID.") && m_sphere.Load(pFile) &&
           m_messages.Load(pFile, GetId());
}

void Locator::HandlePlayerCollision(CharacterGameObject* pCharacter)
{
    if (pCharacter)
    {
        HandleObjectCollision(pCharacter);
    }
}

void Locator::HandleObjectCollision(GameObject* pOther)
{
    if (GetState() == OUT_OF_PLAY || !pOther || pOther->GetId() != m_reactionId)
    {
        return;
    }
    SetState(OUT_OF_PLAY);
    SendMessages();
}

void Locator::SetOrientation(const Orientation& o)
{
    m_sphere.SetCentre(o.GetVertex());
}

Orientation* Locator::GetOrientation()
{
    m_orientation = OrientationAt(m_sphere.GetCentre());
    return &m_orientation;
}

} // namespace Trevalder
