/*
 * Reads, writes and applies each leaf texture method. TextureMethodFactory::Create reads the flag
 * and builds the matching class. Its Load then fetches the texture through the TextureServer cache
 * and binds it once with the method's wrap and generation mode. Save writes the same flag and
 * texture block back in the same order, followed by eight plane coefficients for the automatic
 * method. The automatic and environment methods turn generation of s and t on in BeginDisplayList
 * and off in EndDisplayList. SetTexGenMode sets the generation mode outside the display list.
 */
#include "scene/TextureMethod.h"

#include "foundation/File.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"

#include <GL/gl.h>

namespace Trevalder
{

namespace
{

// The comment comes before the integer, matching what Create's ExpectInteger reads back.
bool WriteFlag(File* pFile, int flag)
{
    return pFile->WriteComment("// TextureMethod") && pFile->WriteInteger(flag);
}

// Reads the texture block and binds the texture; false when the block or
// the picture is bad (the cache has reported).
bool LoadAndBind(File* pFile, Texture** ppTexture, Texture::BindType type, bool wrap)
{
    *ppTexture = TextureServer::Instance()->Get(pFile);
    // The cache returns null for a bad block or picture. The method then keeps a null texture and
    // binds nothing.
    if (!*ppTexture)
    {
        return false;
    }
    (*ppTexture)->CreateBinding(type, wrap);
    return true;
}

// s and t are always switched together.
void SetGeneration(bool on)
{
    if (on)
    {
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
    }
    else
    {
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
    }
}

void SetGenerationMode(GLint mode)
{
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, mode);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, mode);
}

} // namespace

void TextureMethod::Bind()
{
    if (m_pTexture)
    {
        m_pTexture->Bind();
    }
}

bool TextureMethod::SaveWithTexture(File* pFile, int flag)
{
    // A method whose texture is null fails to save, because the cache's Save refuses a null
    // texture.
    return WriteFlag(pFile, flag) && TextureServer::Instance()->Save(pFile, m_pTexture);
}

bool TexMethodRegular::Load(File* pFile)
{
    // Binding with NO_GENERATION turns generation off, so the mesh's stored coordinates are used.
    // m_wrap is false only in the clamped subclass.
    return LoadAndBind(pFile, &m_pTexture, Texture::NO_GENERATION, m_wrap);
}

bool TexMethodRegular::Save(File* pFile)
{
    return SaveWithTexture(pFile, FLAG_REGULAR);
}

bool TexMethodRegularClamp::Save(File* pFile)
{
    // Loading is inherited from the regular method. The flag is the only difference on disk.
    return SaveWithTexture(pFile, FLAG_REGULAR_CLAMP);
}

TexMethodAuto::TexMethodAuto()
    : m_sA(1), m_sB(0), m_sC(0), m_sD(0), m_tA(0), m_tB(1), m_tC(0), m_tD(0)
{
}

bool TexMethodAuto::Load(File* pFile)
{
    if (!LoadNoBinding(pFile))
    {
        return false;
    }
    // The automatic method always binds with repeat.
    m_pTexture->CreateBinding(Texture::OBJECT_LINEAR, true);
    return true;
}

bool TexMethodAuto::LoadNoBinding(File* pFile)
{
    m_pTexture = TextureServer::Instance()->Get(pFile);
    if (!m_pTexture)
    {
        return false;
    }
    // The texture has already been fetched and cached, and it stays set in m_pTexture when the
    // file is refused.
    if (pFile->GetVersion() <= 5)
    {
        pFile->ReportError("Old format auto texture.");
        return false;
    }
    // The read order sA, sB, sC, sD, tA, tB, tC, tD must match the order that Save writes.
    float* coefficients[] = {&m_sA, &m_sB, &m_sC, &m_sD, &m_tA, &m_tB, &m_tC, &m_tD};
    for (float* pCoefficient : coefficients)
    {
        if (!pFile->ExpectFloat(pCoefficient, "Bad coefficients for texture coord generation."))
        {
            return false;
        }
    }
    return true;
}

bool TexMethodAuto::Save(File* pFile)
{
    if (!SaveWithTexture(pFile, FLAG_AUTO))
    {
        return false;
    }
    if (!pFile->WriteComment("// Coeffs. for texture coord generation follow."))
    {
        return false;
    }
    const float coefficients[] = {m_sA, m_sB, m_sC, m_sD, m_tA, m_tB, m_tC, m_tD};
    for (float coefficient : coefficients)
    {
        if (!pFile->WriteFloat(coefficient))
        {
            return false;
        }
    }
    return true;
}

void TexMethodAuto::BeginDisplayList(LeafData*)
{
    SetGeneration(true);
    // These calls go into the leaf's display list, so the planes are recorded with it.
    const GLfloat sPlane[] = {m_sA, m_sB, m_sC, m_sD};
    const GLfloat tPlane[] = {m_tA, m_tB, m_tC, m_tD};
    glTexGenfv(GL_S, GL_OBJECT_PLANE, sPlane);
    glTexGenfv(GL_T, GL_OBJECT_PLANE, tPlane);
}

void TexMethodAuto::EndDisplayList(LeafData*)
{
    SetGeneration(false);
}

void TexMethodAuto::SetTexGenMode() const
{
    SetGenerationMode(GL_OBJECT_LINEAR);
}

bool TexMethodEnv::Load(File* pFile)
{
    // The binding selects eye-linear generation. SetTexGenMode later replaces that with sphere
    // mapping before the list is drawn.
    return LoadAndBind(pFile, &m_pTexture, Texture::EYE_LINEAR, true);
}

bool TexMethodEnv::Save(File* pFile)
{
    return SaveWithTexture(pFile, FLAG_ENV);
}

void TexMethodEnv::BeginDisplayList(LeafData*)
{
    SetGeneration(true);
}

void TexMethodEnv::EndDisplayList(LeafData*)
{
    SetGeneration(false);
}

void TexMethodEnv::SetTexGenMode() const
{
    SetGenerationMode(GL_SPHERE_MAP);
}

// There is nothing to read. m_pTexture stays null, so Bind does nothing.
bool TexMethodNull::Load(File*)
{
    return true;
}

bool TexMethodNull::Save(File* pFile)
{
    return WriteFlag(pFile, FLAG_NULL);
}

TextureMethod* TextureMethodFactory::Create(File* pFile)
{
    int flag = 0;
    if (!pFile->ExpectInteger(&flag, "Expected leaf texture method flag."))
    {
        return 0;
    }
    switch (flag)
    {
    case TextureMethod::FLAG_REGULAR:
        return new TexMethodRegular;
    case TextureMethod::FLAG_AUTO:
        return new TexMethodAuto;
    case TextureMethod::FLAG_ENV:
        return new TexMethodEnv;
    case TextureMethod::FLAG_NULL:
        return new TexMethodNull;
    case TextureMethod::FLAG_REGULAR_CLAMP:
        return new TexMethodRegularClamp;
    default:
        // Any other value, such as 0 or 6, is reported and produces no method.
        pFile->ReportError("Bad leaf texture method flag.");
        return 0;
    }
}

} // namespace Trevalder
