// An MD2 character that blinks (types "md2blinkeyes" and "md2chicken" in
// the character list): skin 0 has the eyes shut and shows on frames 8 and
// 15 of the stand animation, skin 1 shows otherwise.  Needs two skins.
#ifndef TREVALDER_CHARACTER_MD2_CHICKEN_H
#define TREVALDER_CHARACTER_MD2_CHICKEN_H

#include "world/CharacterMd2MultiSkin.h"

namespace Trevalder
{

class CharacterMd2Chicken : public CharacterMd2MultiSkin
{
public:
    SharedPtr<Character> Clone() const override;
    void BindSkin() override;
    void CreateSkinBinding() override { CreateSkinBindings(2); }

protected:
    int SkinsNeeded() const override { return 2; }
};

} // namespace Trevalder

#endif
