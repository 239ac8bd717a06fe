/*
 * Reads an MD2 character's skins after its mesh name and creates their bindings. Subclasses give
 * the required skin count through SkinsNeeded and how many skins get bindings through
 * CreateSkinBinding.
 */
#include "world/CharacterMd2MultiSkin.h"

#include "foundation/File.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"

namespace Trevalder
{

bool CharacterMd2MultiSkin::Load(File* pFile)
{
    if (!CharacterMd2::Load(pFile))
    {
        return false;
    }
    int count = 0;
    if (!pFile->ExpectInteger(&count, "Expected number of skins."))
    {
        return false;
    }
    // Cleared so that loading twice into the same object does not append to the old list.
    m_skins.clear();
    for (int i = 0; i < count; ++i)
    {
        Texture* pSkin = TextureServer::Instance()->Get(pFile);
        if (!pSkin)
        {
            pFile->ReportError("Failed to load skin.");
            return false;
        }
        m_skins.push_back(pSkin);
    }
    // For example, a chicken record that gives one skin fails here, because that kind needs two.
    if (GetNumSkins() < SkinsNeeded())
    {
        // Drawing would bind a skin the record never gave.
        pFile->ReportError("Failed to load skin.");
        return false;
    }
    CreateSkinBinding();
    return true;
}

void CharacterMd2MultiSkin::BindSkinNumber(int i)
{
    // An index past the list binds nothing and leaves the earlier binding in place.
    if (i < GetNumSkins())
    {
        m_skins[i]->Bind();
    }
}

void CharacterMd2MultiSkin::CreateSkinBindings(int count)
{
    // Bindings stop at the skins that exist, even when count asks for more.
    for (int i = 0; i < count && i < GetNumSkins(); ++i)
    {
        m_skins[i]->CreateBinding(Texture::NO_GENERATION, true);
    }
}

} // namespace Trevalder
