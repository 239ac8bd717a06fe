/*
 * Keeps one process-wide cache of textures keyed by image and alpha file names, and owns every
 * texture in it. Get reads a picture on the first request for a key, turns its channels into RGB
 * and, when an alpha file is named, adds an alpha layer from that file's grey levels. Later
 * requests for the key return the same object. Save writes the texture block that Get(File*)
 * reads. Clear deletes every cached texture and is also registered with ProcessState.
 */
#include "scene/TextureServer.h"

#include "foundation/File.h"
#include "foundation/ProcessState.h"
#include "foundation/ReportError.h"
#include "scene/Texture.h"

#include <memory>

namespace Trevalder
{

TextureServer* TextureServer::Instance()
{
    // The single instance is built on first use and destroyed at program exit, which calls Clear.
    static TextureServer s_server;
    return &s_server;
}

namespace
{
// Holding no texture, as the program starts (foundation/ProcessState.h).
void Empty()
{
    TextureServer::Instance()->Clear();
}
// Registration happens during static initialisation of this file.
const bool s_resetRegistered = ProcessState::Register(&Empty);
} // namespace

TextureServer::~TextureServer()
{
    Clear();
}

Texture* TextureServer::Get(const std::string& imageFile, const std::string& alphaFile)
{
    const std::string key = imageFile + "@" + alphaFile;
    TextureMap::iterator it = m_textures.find(key);
    if (it != m_textures.end())
    {
        return it->second;
    }

    // Held until it is cached, so a failed read leaves nothing behind.
    std::unique_ptr<Texture> pTexture(new Texture);
    pTexture->SetFileName(imageFile);
    pTexture->SetAlphaFileName(alphaFile);
    // A failed picture is not cached, so a later request for the same key reads the file again.
    if (!pTexture->ReadFile(imageFile.c_str()))
    {
        return 0;
    }
    pTexture->BGRtoRGB();
    if (!alphaFile.empty())
    {
        // The picture becomes 32-bit with opaque alpha, which LoadAlphaData then overwrites from
        // the grey levels.
        if (!pTexture->AddAlphaLayer(255) || !LoadAlphaData(pTexture.get(), alphaFile))
        {
            return 0;
        }
    }
    Texture* pResult = pTexture.release();
    m_textures[key] = pResult;
    return pResult;
}

Texture* TextureServer::Get(File* pFile)
{
    std::string image;
    if (!pFile->ExpectDataLine(&image, "Expected texture filename."))
    {
        return 0;
    }
    // Files of version 2 or older have no alpha flag after the name.
    if (pFile->GetVersion() <= 2)
    {
        return Get(image, "");
    }
    int alphaFlag = 0;
    if (!pFile->ExpectInteger(&alphaFlag, "Expected alpha layer flag."))
    {
        return 0;
    }
    // Any nonzero flag means an alpha file name follows.
    if (alphaFlag == 0)
    {
        return Get(image, "");
    }
    std::string alpha;
    if (!pFile->ExpectDataLine(&alpha, "Expected alpha layer filename."))
    {
        return 0;
    }
    return Get(image, alpha);
}

bool TextureServer::Save(File* pFile, Texture* pTexture)
{
    if (!pTexture)
    {
        return false;
    }
    const bool hasAlpha = !pTexture->GetAlphaFileName().empty();
    if (!pFile->WriteComment("// Texture file name") || !pFile->Write(pTexture->GetFileName()) ||
        !pFile->WriteComment("// Use alpha layer (1) or no alpha layer (0)") || !pFile->WriteInteger(hasAlpha ? 1 : 0))
    {
        return false;
    }
    return !hasAlpha ||
           (pFile->WriteComment("// Alpha layer filename") && pFile->Write(pTexture->GetAlphaFileName()));
}

bool TextureServer::LoadAlphaData(Texture* pTexture, const std::string& alphaFile)
{
    // This temporary picture reserves and releases a GL name, so it needs the GL context as well.
    Texture alphaImage;
    if (!alphaImage.ReadFile(alphaFile.c_str()))
    {
        return false;
    }
    if (!pTexture->SameSize(&alphaImage))
    {
        ReportError("Bad texture: alpha file is wrong size: " + alphaFile);
        return false;
    }
    return pTexture->PutAlpha(&alphaImage);
}

Texture* TextureServer::CreateNewTexture(const std::string& key, const std::string& alphaFile)
{
    // An existing entry is reused, and only its alpha name changes. A new one starts with no
    // pixels.
    Texture*& pTexture = m_textures[key];
    if (!pTexture)
    {
        pTexture = new Texture;
    }
    pTexture->SetAlphaFileName(alphaFile);
    return pTexture;
}

void TextureServer::Clear()
{
    for (TextureMap::iterator it = m_textures.begin(); it != m_textures.end(); ++it)
    {
        // Every texture handed out by Get is deleted here, so pointers held by texture methods
        // must not be used after Clear.
        delete it->second;
    }
    m_textures.clear();
}

void TextureServer::ReloadAll()
{
    // Textures are read once and kept for the whole run; nothing to refresh.
}

} // namespace Trevalder
