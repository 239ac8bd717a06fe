// An MD2 character with one skin (type "md2" in the character list).
#ifndef TREVALDER_CHARACTER_MD2_REGULAR_H
#define TREVALDER_CHARACTER_MD2_REGULAR_H

#include "world/CharacterMd2MultiSkin.h"

namespace Trevalder
{

class CharacterMd2Regular : public CharacterMd2MultiSkin
{
public:
    SharedPtr<Character> Clone() const override;
    // Binds skin 0.
    void BindSkin() override { BindSkinNumber(0); }
    void CreateSkinBinding() override { CreateSkinBindings(1); }

protected:
    int SkinsNeeded() const override { return 1; }
};

} // namespace Trevalder

#endif
