#include "world/Platform.h"

#include "world/CharacterGameObject.h"

namespace Trevalder
{

int Platform::s_count = 0;

void Platform::HandlePlayerCollision(CharacterGameObject* pCharacter)
{
    if (pCharacter)
    {
        pCharacter->SetActivePlatform(this);
    }
}

} // namespace Trevalder
