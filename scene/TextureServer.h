// The process-wide texture cache.
//
// Users ask for a texture by image file name and alpha file name (or by a
// texture block read from a data file) and get a plain pointer to the one
// shared Texture for that pair; the cache owns every texture and deletes them
// in Clear and at exit.  Names compare exactly (case matters).  A lookup that
// fails caches nothing, so a later lookup reads the files again.
//
// Texture block in a data file:
//   image file name                  (always)
//   alpha flag, 0 = no alpha layer   (only from file version 3 on)
//   alpha file name                  (only when the flag is not 0)
#ifndef TREVALDER_TEXTURE_SERVER_H
#define TREVALDER_TEXTURE_SERVER_H

#include <map>
#include <string>

namespace Trevalder
{

class File;
class Texture;

class TextureServer
{
public:
    static TextureServer* Instance();

    virtual ~TextureServer();

    // The texture for the pair, read on first use; null on failure.
    Texture* Get(const std::string& imageFile, const std::string& alphaFile);
    // Reads a texture block and returns the texture it names.
    Texture* Get(File* pFile);
    // Writes a texture block (the version 3 form) for the texture; false
    // without a texture or when a write fails.
    bool Save(File* pFile, Texture* pTexture);

    bool LoadAlphaData(Texture* pTexture, const std::string& alphaFile);
    // The texture under the key exactly as given, made empty when absent.
    Texture* CreateNewTexture(const std::string& key, const std::string& alphaFile);

    void Clear();
    void ReloadAll();

    TextureServer() {}

private:
    TextureServer(const TextureServer&);
    TextureServer& operator=(const TextureServer&);

    typedef std::map<std::string, Texture*> TextureMap;
    TextureMap m_textures;
};

} // namespace Trevalder

#endif
