#include "world/Platform.h"

#include "world/CharacterGameObject.h"

namespace Trevalder
{

void Platform::HandlePlayerCollision(CharacterGameObject* pCharacter)
{
    if (pCharacter)
    {
        pCharacter->SetActivePlatform(this);
    }
}

} // namespace Trevalder
