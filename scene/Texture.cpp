/*
 * Holds one picture's pixel rows and the OpenGL texture name reserved for it. ReadFile passes BMP
 * names to ReadFileBMP, which takes the loader's buffer as 24-bit rows whose stride, m_widthBytes,
 * is rounded up to four bytes. AddAlphaLayer repacks these rows into unpadded 32-bit rows, and
 * PutAlpha fills the alpha bytes from another picture's grey levels. Every pixel walk steps rows
 * by m_widthBytes, so each change of size or depth must also reset that stride. CreateBinding
 * uploads the pixels with mipmaps once; later uploads need Bind and glTexSubImage2D.
 */
#include "scene/Texture.h"

#include "foundation/Bmp.h"
#include "foundation/ReportError.h"
#include "foundation/StringUtils.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>

namespace Trevalder
{

namespace
{

// Row bytes computed wide, so that no size a file can claim wraps around.
uint64_t RowBytes(uint64_t width, uint64_t bitsPerPixel)
{
    // Rounds the row's byte count up to a multiple of four: width 5 at 24 bits gives 15, then (15
    // + 3) & ~3 = 16.
    return (width * bitsPerPixel / 8 + 3) & ~uint64_t(3);
}

} // namespace

Texture::Texture()
    : m_pPixels(0), m_width(0), m_height(0), m_bitsPerPixel(0), m_widthBytes(0), m_glName(0),
      m_bound(false)
{
    // The name is reserved even for pictures that are never bound, such as the temporary alpha
    // picture in TextureServer::LoadAlphaData.
    glGenTextures(1, &m_glName);
}

Texture::~Texture()
{
    // A name of 0 is never given out by glGenTextures, so there is nothing to delete.
    if (m_glName != 0)
    {
        glDeleteTextures(1, &m_glName);
    }
    Free();
}

bool Texture::ReadFile(const char* fileName, unsigned, unsigned, unsigned)
{
    // Freeing first leaves the texture empty and not valid when any later step fails. The file
    // name is still kept in that case.
    Free();
    m_fileName = fileName ? fileName : "";
    // Names of four characters or fewer, such as "" or ".bmp", are refused without a report.
    if (m_fileName.size() <= 4)
    {
        return false;
    }
    if (ToLower(GetFileExt(m_fileName)) == "bmp")
    {
        return ReadFileBMP(m_fileName.c_str());
    }
    ReportError("Bad Texture filename: " + m_fileName);
    return false;
}

bool Texture::ReadFileBMP(const char* fileName)
{
    unsigned width = 0;
    unsigned height = 0;
    unsigned char* pPixels = LoadDIBitmap(fileName, &width, &height);
    if (!pPixels)
    {
        return false;
    }
    // The reader hands a top-down image's negative height on as stored; such
    // a size, or an empty one, would make every later walk over the rows go
    // wrong, so it is refused here.
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX)
    {
        delete[] pPixels;
        ReportError(std::string("Bad texture size: ") + fileName);
        return false;
    }
    // The old pixels are dropped only once the new image has passed the checks.
    Free();
    m_pPixels = pPixels;
    m_width = width;
    m_height = height;
    m_bitsPerPixel = 24;
    // Width 5 gives a 16-byte stride, and every row walk below relies on it.
    UpdateWidthByte32();
    return true;
}

void Texture::CreateBinding(BindType type, bool wrap)
{
    // m_bound is set before the upload and is never cleared, not even by Free. Pixels read after
    // the first binding are therefore never uploaded by this method.
    if (!m_pPixels || m_bound)
    {
        return;
    }
    m_bound = true;
    glBindTexture(GL_TEXTURE_2D, m_glName);
    // This uploads level 0 through glTexImage2D. gluBuild2DMipmaps then replaces it and adds the
    // smaller levels.
    DrawNoBinding(type, wrap);
    // Any depth other than 24 is sent as RGBA.
    GLenum format = m_bitsPerPixel == 24 ? GL_RGB : GL_RGBA;
    gluBuild2DMipmaps(GL_TEXTURE_2D, format, m_width, m_height, format, GL_UNSIGNED_BYTE, m_pPixels);
}

void Texture::DrawNoBinding(BindType type, bool wrap)
{
    glEnable(GL_TEXTURE_2D);
    GLint wrapMode = wrap ? GL_REPEAT : GL_CLAMP;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The minifying filter picks the nearest mipmap level and samples it linearly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);

    // Unknown values leave the generation state as it was.
    switch (type)
    {
    case OBJECT_LINEAR:
    case EYE_LINEAR:
    {
        GLint mode = type == OBJECT_LINEAR ? GL_OBJECT_LINEAR : GL_EYE_LINEAR;
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
        glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, mode);
        glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, mode);
        break;
    }
    case NO_GENERATION:
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        break;
    default:
        break;
    }

    // The texel colour is multiplied by the lit fragment colour.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    // Depths other than 24 and 32 get no level-0 upload.
    if (m_pPixels && m_bitsPerPixel == 24)
    {
        glTexImage2D(GL_TEXTURE_2D, 0, 3, m_width, m_height, 0, GL_RGB, GL_UNSIGNED_BYTE, m_pPixels);
    }
    else if (m_pPixels && m_bitsPerPixel == 32)
    {
        glTexImage2D(GL_TEXTURE_2D, 0, 4, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_pPixels);
    }
}

void Texture::Bind()
{
    // This binds the name even when nothing has been uploaded to it.
    glBindTexture(GL_TEXTURE_2D, m_glName);
}

bool Texture::Alloc(unsigned width, unsigned height, unsigned bitsPerPixel)
{
    Free();
    // Computed in 64 bits, width 5 at 24 bits with height 3 gives rowBytes 16 and size 48. The new
    // buffer is not initialised.
    uint64_t rowBytes = RowBytes(width, bitsPerPixel);
    uint64_t size = rowBytes * height;
    // The stride must fit the unsigned m_widthBytes, and the product must not wrap. A height of 0
    // passes and allocates an empty buffer, which IsValid then rejects.
    if (rowBytes > UINT_MAX || (height != 0 && size / height != rowBytes) || size > SIZE_MAX / 2)
    {
        return false;
    }
    unsigned char* pPixels = new (std::nothrow) unsigned char[size];
    if (!pPixels)
    {
        return false;
    }
    m_pPixels = pPixels;
    m_width = width;
    m_height = height;
    m_bitsPerPixel = bitsPerPixel;
    UpdateWidthByte32();
    return true;
}

void Texture::Free()
{
    // The stride, the GL name and m_bound are left as they were.
    delete[] m_pPixels;
    m_pPixels = 0;
    m_width = 0;
    m_height = 0;
    m_bitsPerPixel = 0;
}

unsigned Texture::UpdateWidthByte32()
{
    m_widthBytes = WidthByte32(m_width, m_bitsPerPixel);
    return m_widthBytes;
}

unsigned Texture::WidthByte32(unsigned width, unsigned bitsPerPixel)
{
    // The cast cuts off strides above UINT_MAX. Alloc refuses those sizes before calling.
    return static_cast<unsigned>(RowBytes(width, bitsPerPixel));
}

bool Texture::IsValid() const
{
    return m_pPixels && (m_bitsPerPixel == 24 || m_bitsPerPixel == 32) && m_width != 0 && m_height != 0;
}

bool Texture::SameSize(const Texture* pOther) const
{
    return pOther && m_width == pOther->m_width && m_height == pOther->m_height;
}

bool Texture::BGRtoRGB()
{
    if (!IsValid())
    {
        return false;
    }
    // With 3 or 4 bytes per pixel, bytes 0 and 2 are swapped. A second call restores the first
    // order, and padding bytes at row ends are not touched.
    const unsigned pixelBytes = m_bitsPerPixel / 8;
    for (unsigned y = 0; y < m_height; ++y)
    {
        unsigned char* pPixel = m_pPixels + static_cast<size_t>(y) * m_widthBytes;
        for (unsigned x = 0; x < m_width; ++x, pPixel += pixelBytes)
        {
            unsigned char blue = pPixel[0];
            pPixel[0] = pPixel[2];
            pPixel[2] = blue;
        }
    }
    return true;
}

bool Texture::SetAlphaLayer(unsigned char alpha)
{
    // Only 32-bit pixels have a fourth byte to set.
    if (!IsValid() || m_bitsPerPixel != 32)
    {
        return false;
    }
    for (unsigned y = 0; y < m_height; ++y)
    {
        unsigned char* pPixel = m_pPixels + static_cast<size_t>(y) * m_widthBytes;
        for (unsigned x = 0; x < m_width; ++x, pPixel += 4)
        {
            pPixel[3] = alpha;
        }
    }
    return true;
}

bool Texture::AddAlphaLayer(unsigned char alpha)
{
    if (!IsValid())
    {
        return false;
    }
    if (m_bitsPerPixel == 32)
    {
        return SetAlphaLayer(alpha);
    }
    // The 32-bit rows are packed with no padding. At width 5 the stride goes from 16 bytes (one
    // padding byte) to 20.
    const size_t size = static_cast<size_t>(m_width) * m_height * 4;
    unsigned char* pNew = new (std::nothrow) unsigned char[size];
    if (!pNew)
    {
        return false;
    }
    unsigned char* pOut = pNew;
    for (unsigned y = 0; y < m_height; ++y)
    {
        const unsigned char* pIn = m_pPixels + static_cast<size_t>(y) * m_widthBytes;
        for (unsigned x = 0; x < m_width; ++x, pIn += 3, pOut += 4)
        {
            pOut[0] = pIn[0];
            pOut[1] = pIn[1];
            pOut[2] = pIn[2];
            pOut[3] = alpha;
        }
    }
    delete[] m_pPixels;
    m_pPixels = pNew;
    m_bitsPerPixel = 32;
    m_widthBytes = m_width * 4;
    return true;
}

bool Texture::PutAlpha(Texture* pAlphaImage)
{
    // This picture is made 32-bit only after both pictures pass the checks. The temporary alpha of
    // 0 is then overwritten for every pixel.
    if (!pAlphaImage || !IsValid() || !pAlphaImage->IsValid() || !SameSize(pAlphaImage) || !AddAlphaLayer(0))
    {
        return false;
    }
    const unsigned otherPixelBytes = pAlphaImage->m_bitsPerPixel / 8;
    for (unsigned y = 0; y < m_height; ++y)
    {
        unsigned char* pPixel = m_pPixels + static_cast<size_t>(y) * m_widthBytes;
        const unsigned char* pGrey = pAlphaImage->m_pPixels + static_cast<size_t>(y) * pAlphaImage->m_widthBytes;
        for (unsigned x = 0; x < m_width; ++x, pPixel += 4, pGrey += otherPixelBytes)
        {
            // The other picture may be 24- or 32-bit. Its first three bytes are averaged, so 30,
            // 60, 90 gives 60.
            pPixel[3] = static_cast<unsigned char>((pGrey[0] + pGrey[1] + pGrey[2]) / 3);
        }
    }
    return true;
}

int Texture::Grey(unsigned x, unsigned y) const
{
    // An 8-bit picture, which only Alloc can make, returns its byte as is. 16-bit pictures return
    // 0, and deeper ones the average of three bytes.
    if (!m_pPixels || x >= m_width || y >= m_height || m_bitsPerPixel < 8)
    {
        return 0;
    }
    const unsigned char* pPixel = m_pPixels + static_cast<size_t>(y) * m_widthBytes + static_cast<size_t>(x) * (m_bitsPerPixel / 8);
    if (m_bitsPerPixel == 8)
    {
        return pPixel[0];
    }
    if (m_bitsPerPixel < 24)
    {
        return 0;
    }
    return (pPixel[0] + pPixel[1] + pPixel[2]) / 3;
}

int Texture::HigherPowerOfTwo(int n)
{
    if (n <= 0)
    {
        return n;
    }
    // Starting at 2 means n = 1 gives 2. n = 5 gives 8 and n = 8 stays 8. The doubling stops at
    // 2^30, which is returned for any larger n. Zero and negative n come back unchanged.
    int power = 2;
    while (power < n && power <= INT_MAX / 2)
    {
        power *= 2;
    }
    return power;
}

int Texture::LowerPowerOfTwo(int n)
{
    if (n <= 0)
    {
        return n;
    }
    // n = 8 gives 4, so a power of two yields the next lower one. n = 5 gives 4, and n = 1 gives
    // 1.
    return HigherPowerOfTwo(n) / 2;
}

} // namespace Trevalder
