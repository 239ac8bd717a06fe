#include "scene/TextureModifier.h"

#include "engine/EngineConfig.h"
#include "foundation/ProcessState.h"
#include "scene/Texture.h"

#include <GL/gl.h>
#include <cstdlib>
#include <cstring>

namespace Trevalder
{

namespace
{

const float STEP_SECONDS = 0.1f;

} // namespace

unsigned char* TextureModifier::s_pColourTable = 0;
float TextureModFire::s_tickTimer = 0;
const bool s_startValueRegistered = RegisterStartValue(&TextureModFire::s_tickTimer);

TextureModifier::TextureModifier(Texture* pTexture) : m_pTexture(pTexture)
{
    if (!s_pColourTable)
    {
        s_pColourTable = new unsigned char[256 * 4];
        for (int i = 0; i < 256; ++i)
        {
            std::memset(s_pColourTable + i * 4, i, 4);
        }
    }
}

TextureModFire::TextureModFire(Texture* pTexture) : TextureModifier(pTexture)
{
    std::memset(m_current, 0, sizeof(m_current));
    std::memset(m_next, 0, sizeof(m_next));
}

void TextureModFire::Update()
{
    s_tickTimer += FrameStep();
    if (s_tickTimer > STEP_SECONDS)
    {
        s_tickTimer = 0;
        Step();
    }
    std::memcpy(m_current, m_next, sizeof(m_current));
    WriteTexture();
}

void TextureModFire::Step()
{
    for (int c = 0; c < SIZE; ++c)
    {
        const bool burning = c >= 8 && c <= 23;
        m_current[c] = burning && (std::rand() & 1) ? 255 : 0;
        m_current[SIZE + c] = burning && (std::rand() & 1) ? 255 : 0;
    }
    Spread();
}

void TextureModFire::Spread()
{
    // The grid is one flat run of cells: the neighbour left of column 0 is
    // column 31 of the row before.  The right neighbour of the last cell lies
    // past the grid and counts as 0.
    for (int k = 2 * SIZE + 1; k < CELLS; ++k)
    {
        const int right = k + 1 < CELLS ? m_current[k + 1] : 0;
        const int sum = m_current[k - 1] + right + m_current[k - 33] + m_current[k - 32] + m_current[k - 31] +
                        m_current[k - 65] + m_current[k - 64] + m_current[k - 63];
        m_next[k] = static_cast<unsigned char>((sum / 8) & ~15);
    }
}

void TextureModFire::WriteTexture()
{
    // Only a 32 x 32 picture with an alpha layer has room for the heat; any
    // other image that the fire file produced is left as it is.
    if (!m_pTexture || !m_pTexture->IsValid() || m_pTexture->GetBitsPerPixel() != 32 ||
        m_pTexture->GetWidth() != SIZE || m_pTexture->GetHeight() != SIZE)
    {
        return;
    }
    unsigned char* pPixel = m_pTexture->GetPixels();
    for (int i = 0; i < CELLS; ++i, pPixel += 4)
    {
        const unsigned char* pColour = s_pColourTable + m_next[i] * 4;
        pPixel[1] = pColour[1];
        pPixel[2] = pColour[2];
        pPixel[3] = pColour[3];
    }
    m_pTexture->Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SIZE, SIZE, GL_RGBA, GL_UNSIGNED_BYTE, m_pTexture->GetPixels());
}

TextureModRotate::TextureModRotate(Texture* pTexture) : TextureModifier(pTexture), m_timer(0)
{
}

void TextureModRotate::Update()
{
    m_timer += FrameStep();
    if (m_timer > STEP_SECONDS)
    {
        m_timer = 0;
        glMatrixMode(GL_TEXTURE);
        glRotated(5, 0, 0, 1);
        glMatrixMode(GL_MODELVIEW);
    }
}

} // namespace Trevalder
