/*
 * A blinking MD2 character: clones reset their animation state, and the skin it binds depends on
 * the frame of the stand animation.
 */
#include "world/CharacterMd2Chicken.h"

namespace Trevalder
{

SharedPtr<Character> CharacterMd2Chicken::Clone() const
{
    CharacterMd2Chicken* pClone = new CharacterMd2Chicken(*this);
    pClone->ResetForClone();
    return pClone;
}

void CharacterMd2Chicken::BindSkin()
{
    // Standing at frame 8 binds skin 0; frame 9, or any other action, binds skin 1.
    bool blink = GetCurrentAction() == Md2Model::STAND && (GetFrame() == 8 || GetFrame() == 15);
    BindSkinNumber(blink ? 0 : 1);
}

} // namespace Trevalder
