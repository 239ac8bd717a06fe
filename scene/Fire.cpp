/*
 * Loads a fire's radius from its file and fetches the shared fire texture, then draws one animated
 * frame of it each call as an upright billboard added to what lies behind it.
 */
#include "scene/Fire.h"

#include "foundation/File.h"
#include "foundation/ReportError.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"

#include <GL/gl.h>

namespace Trevalder
{

Fire::Fire() : m_fire(0)
{
    // Marks the billboard upright (BillBoard's m_vertical).
    m_vertical = true;
}

SharedPtr<SolidComponent> Fire::Clone() const
{
    return SharedPtr<SolidComponent>(new Fire(*this));
}

void Fire::Draw()
{
    // The texture is known only after Load, so it is handed to the animation on every frame before
    // stepping it.
    m_fire.SetTexture(m_pTexture);
    m_fire.Update();
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_BLEND);
    BillBoard::Draw();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPopAttrib();
}

bool Fire::Load(const std::string& fileName)
{
    File file(true, true);
    if (!file.OpenRead(fileName))
    {
        file.ReportError("Couldn't open file.");
        return false;
    }
    if (!file.ExpectFloat(&m_size, "Expected fire radius."))
    {
        return false;
    }
    m_pTexture = TextureServer::Instance()->Get("fire32.bmp", "fire32_a.bmp");
    if (!m_pTexture)
    {
        ReportError("Bad fire texture.");
        return false;
    }
    m_pTexture->CreateBinding(Texture::NO_GENERATION, true);
    return true;
}

} // namespace Trevalder
