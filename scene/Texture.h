// One picture in memory with its OpenGL texture object.
//
// Pictures come from uncompressed 24-bit BMP files (through LoadDIBitmap, so
// from the archive when it is open).  Rows are kept in the file's order: for
// the usual bottom-up BMP the bottom row comes first, so texture coordinate
// t = 0 is the bottom of the picture.  A texture is 24-bit (R, G, B once
// BGRtoRGB has run) or 32-bit (R, G, B, A) after an alpha layer is added.
//
// A texture is uploaded once, by the first CreateBinding; that call fixes the
// wrap mode for every later user, because textures are shared through the
// texture cache (TextureServer).  Constructing, binding and destroying need
// the GL context of the main thread.
#ifndef TREVALDER_TEXTURE_H
#define TREVALDER_TEXTURE_H

#include <string>

namespace Trevalder
{

class Texture
{
public:
    // Texture-coordinate generation chosen when the texture is bound.
    enum BindType
    {
        NO_GENERATION = 0,
        OBJECT_LINEAR = 1,
        EYE_LINEAR = 2
    };

    Texture();
    ~Texture();

    // Reads an image file; only BMP files (extension "bmp", any case) are
    // read.  The three numbers are not used.
    bool ReadFile(const char* fileName, unsigned width = 0, unsigned height = 0, unsigned bitsPerPixel = 0);
    bool ReadFileBMP(const char* fileName);

    // Uploads the image and its mipmaps once; later calls do nothing.
    void CreateBinding(BindType type, bool wrap);
    // Sets the parameters and uploads level 0 into the bound texture object.
    void DrawNoBinding(BindType type, bool wrap);
    void Bind();

    bool Alloc(unsigned width, unsigned height, unsigned bitsPerPixel);
    void Free();
    unsigned UpdateWidthByte32();
    static unsigned WidthByte32(unsigned width, unsigned bitsPerPixel);

    bool IsValid() const;
    bool SameSize(const Texture* pOther) const;
    bool BGRtoRGB();
    bool SetAlphaLayer(unsigned char alpha);
    bool AddAlphaLayer(unsigned char alpha);
    // Alpha of every pixel from the grey levels of the other picture, which
    // must be of the same size.
    bool PutAlpha(Texture* pAlphaImage);
    // Grey level at column x, row y; 0 outside the picture.
    int Grey(unsigned x, unsigned y) const;

    static int HigherPowerOfTwo(int n);
    static int LowerPowerOfTwo(int n);

    unsigned char* GetPixels() { return m_pPixels; }
    const unsigned char* GetPixels() const { return m_pPixels; }
    unsigned GetWidth() const { return m_width; }
    unsigned GetHeight() const { return m_height; }
    unsigned GetBitsPerPixel() const { return m_bitsPerPixel; }
    unsigned GetWidthBytes() const { return m_widthBytes; }
    unsigned GetGlName() const { return m_glName; }
    bool IsBound() const { return m_bound; }

    const std::string& GetFileName() const { return m_fileName; }
    const std::string& GetAlphaFileName() const { return m_alphaFileName; }
    void SetFileName(const std::string& name) { m_fileName = name; }
    void SetAlphaFileName(const std::string& name) { m_alphaFileName = name; }

private:
    Texture(const Texture&);
    Texture& operator=(const Texture&);

    unsigned char* m_pPixels;
    unsigned m_width;
    unsigned m_height;
    unsigned m_bitsPerPixel;
    std::string m_fileName;
    std::string m_alphaFileName;
    unsigned m_widthBytes;
    unsigned m_glName;
    bool m_bound;
};

} // namespace Trevalder

#endif
