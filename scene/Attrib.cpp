/*
 * Implements the render attributes' Draw and Restore pairs. The depth, lighting and blend
 * attributes push GL enable bits that only their own Restore pops. The colour attribute pushes and
 * pops the engine's colour stack. The texture attributes add the frame step to their own time in
 * Draw and set the texture matrix from it, and the method attribute forwards to its shared texture
 * method.
 */
#include "scene/Attrib.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "scene/TextureMethod.h"

#include <GL/gl.h>

namespace Trevalder
{

const char* const DepthAttrib::TypeName = "depth";
const char* const LightAttrib::TypeName = "light";
const char* const ColourAttrib::TypeName = "colour";
const char* const BlendAttrib::TypeName = "blend";
const char* const TextureRotateAttrib::TypeName = "texrotate";
const char* const TextureScrollAttrib::TypeName = "texscroll";
const char* const TextureMethodAttrib::TypeName = "texmethod";

namespace
{
// Leaves one GL_ENABLE_BIT entry on the attribute stack whether the capability goes on or off, so
// the caller's Restore must pop exactly one.
void SetCapability(GLenum capability, bool on)
{
    glPushAttrib(GL_ENABLE_BIT);
    if (on)
    {
        glEnable(capability);
    }
    else
    {
        glDisable(capability);
    }
}

void ResetTextureMatrix()
{
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

float FrameStep()
{
    // The engine's delta time for the current frame; each Draw of a texture attribute adds it
    // once.
    return Engine::Instance()->GetDeltaTime();
}
} // namespace

void DepthAttrib::Draw()
{
    SetCapability(GL_DEPTH_TEST, m_on);
}

void DepthAttrib::Restore()
{
    glPopAttrib();
}

bool DepthAttrib::Load(File* pFile)
{
    return pFile->ExpectFlag(&m_on, "Expected depth buffer flag.", "Bad depth test flag.");
}

void LightAttrib::Draw()
{
    SetCapability(GL_LIGHTING, m_on);
}

void LightAttrib::Restore()
{
    glPopAttrib();
}

bool LightAttrib::Load(File* pFile)
{
    return pFile->ExpectFlag(&m_on, "Expected lighting flag.", "Bad lighting flag.");
}

void ColourAttrib::Draw()
{
    Engine::Instance()->PushColour(m_r, m_g, m_b, m_a);
}

void ColourAttrib::Restore()
{
    Engine::Instance()->PopColour();
}

bool ColourAttrib::Load(File* pFile)
{
    // Reads four floats in the order red, green, blue, alpha; the constructor's (1, 1, 1, 1)
    // leaves the multiplied colour as it was.
    return pFile->ExpectFloats({{&m_r, "Expected red colour attrib decorator."},
                                {&m_g, "Expected green colour attrib decorator."},
                                {&m_b, "Expected blue colour attrib decorator."},
                                {&m_a, "Expected alpha colour attrib decorator."}});
}

void ColourAttrib::Set(float r, float g, float b, float a)
{
    m_r = r;
    m_g = g;
    m_b = b;
    m_a = a;
}

void BlendAttrib::Draw()
{
    // Two enable-bit entries are pushed, one around blending and one around lighting, and Restore
    // pops both; the blend function is not on that stack, so Restore sets it explicitly.
    glPushAttrib(GL_ENABLE_BIT);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_BLEND);
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
}

void BlendAttrib::Restore()
{
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPopAttrib();
    glPopAttrib();
}

void TextureRotateAttrib::Draw()
{
    m_time += FrameStep();
    // Reduced by one turn only: past 12 seconds the angle passed exceeds 360,
    // which turns the same.
    float angle = m_time * 60.0f;
    if (angle >= 360.0f)
    {
        angle -= 360.0f;
    }
    glMatrixMode(GL_TEXTURE);
    glRotated(angle, 0, 0, 1);
    glMatrixMode(GL_MODELVIEW);
}

void TextureRotateAttrib::Restore()
{
    ResetTextureMatrix();
}

void TextureScrollAttrib::Draw()
{
    m_time += FrameStep();
    glMatrixMode(GL_TEXTURE);
    // The offset grows with the total drawn time and is never wrapped: with x velocity 0.5, after
    // 3 seconds of drawing the texture is shifted by 1.5 units.
    glTranslatef(m_time * m_x, m_time * m_y, m_time * m_z);
    glMatrixMode(GL_MODELVIEW);
}

void TextureScrollAttrib::Restore()
{
    ResetTextureMatrix();
}

bool TextureScrollAttrib::Load(File* pFile)
{
    return pFile->ExpectFloats({{&m_x, "Expected x vel. for scrolling texture."},
                                {&m_y, "Expected y vel. for scrolling texture."},
                                {&m_z, "Expected z vel. for scrolling texture."}});
}

TextureMethodAttrib::TextureMethodAttrib()
{
}

TextureMethodAttrib::~TextureMethodAttrib()
{
}

SharedPtr<Attrib> TextureMethodAttrib::Clone() const
{
    return new TextureMethodAttrib(*this);
}

SharedPtr<TextureMethod> TextureMethodAttrib::GetTextureMethod() const
{
    return m_pMethod;
}

void TextureMethodAttrib::Draw()
{
    // An attribute never loaded, or whose factory call failed, draws and restores nothing.
    if (!m_pMethod)
    {
        return;
    }
    m_pMethod->Bind();
    m_pMethod->BeginDisplayList(0);
    m_pMethod->SetTexGenMode();
}

void TextureMethodAttrib::Restore()
{
    if (m_pMethod)
    {
        m_pMethod->EndDisplayList(0);
    }
}

bool TextureMethodAttrib::Load(File* pFile)
{
    // On a factory failure the previous method is kept; once created, the new method replaces it
    // before its own Load runs, so a failed Load leaves the new, partly read method in place.
    SharedPtr<TextureMethod> pMethod = TextureMethodFactory::Create(pFile);
    if (!pMethod)
    {
        return false;
    }
    m_pMethod = pMethod;
    return m_pMethod->Load(pFile);
}

} // namespace Trevalder
