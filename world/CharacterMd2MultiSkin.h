// An MD2 character with a list of skins (textures owned by the texture
// cache, shared by every clone).  Its record is the mesh name, the number of
// skins and that many texture blocks; a record with fewer skins than the
// kind draws fails with "Failed to load skin.".
#ifndef TREVALDER_CHARACTER_MD2_MULTI_SKIN_H
#define TREVALDER_CHARACTER_MD2_MULTI_SKIN_H

#include "world/CharacterMd2.h"

#include <vector>

namespace Trevalder
{

class Texture;

class CharacterMd2MultiSkin : public CharacterMd2
{
public:
    // Reads the record, then creates the skins' bindings.
    bool Load(File* pFile) override;
    virtual void CreateSkinBinding() = 0;

    int GetNumSkins() const { return static_cast<int>(m_skins.size()); }
    Texture* GetSkin(int i) const { return m_skins[i]; }

protected:
    // How many skins the kind draws: a record must give at least these.
    virtual int SkinsNeeded() const = 0;
    // Binds skin i.
    void BindSkinNumber(int i);
    void CreateSkinBindings(int count);

    std::vector<Texture*> m_skins;
};

} // namespace Trevalder

#endif
