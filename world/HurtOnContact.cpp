/*
 * Sets pain only when a touch begins; m_touching records whether this frame had one.
 */
#include "world/HurtOnContact.h"

#include "world/CharacterGameObject.h"

namespace Trevalder
{

void HurtOnContact::Touch(CharacterGameObject* pCharacter)
{
    if (pCharacter && !m_touching)
    {
        pCharacter->SetActionPain();
    }
    m_touching = pCharacter != 0;
}

} // namespace Trevalder
