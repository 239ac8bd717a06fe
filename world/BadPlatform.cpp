/*
 * Extends the platform record with a damage value, and adds hurting to the platform's handling of
 * player contact.
 */
#include "world/BadPlatform.h"

#include "foundation/File.h"

namespace Trevalder
{

bool BadPlatform::Load(File* pFile)
{
    // The damage is read only after the platform record loads.
    return Platform::Load(pFile) && pFile->ExpectFloat(&m_playerDamage, "Expected player damage.");
}

void BadPlatform::HandlePlayerCollision(CharacterGameObject* pCharacter)
{
    m_hurt.Touch(pCharacter);
    Platform::HandlePlayerCollision(pCharacter);
}

} // namespace Trevalder
