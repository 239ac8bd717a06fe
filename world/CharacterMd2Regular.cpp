/*
 * Clone copies the prototype, sharing its mesh and skin pointers, then resets the animation to
 * stand.
 */
#include "world/CharacterMd2Regular.h"

namespace Trevalder
{

SharedPtr<Character> CharacterMd2Regular::Clone() const
{
    CharacterMd2Regular* pClone = new CharacterMd2Regular(*this);
    pClone->ResetForClone();
    return pClone;
}

} // namespace Trevalder
