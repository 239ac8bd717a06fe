// A picture drawn flat over the scene, placed on the text-cell grid that the
// bitmap-font text uses (TextWriter): columns across, rows down, fractional
// cells allowed.  The picture comes from the texture cache and is never freed
// here.
//
// Textured-quad record in a data file (no version gate):
//   image file name
//   alpha flag: 1 an alpha file name follows, 2 no alpha layer
//   alpha file name   (flag 1 only)
#ifndef TREVALDER_TEXTURED_QUAD_H
#define TREVALDER_TEXTURED_QUAD_H

#include <string>

namespace Trevalder
{

class File;
class Texture;

class TexturedQuad
{
public:
    TexturedQuad() : m_pTexture(0) {}

    // Gets and binds the picture; an empty alpha name means no alpha layer.
    bool Load(const std::string& imageFile, const std::string& alphaFile);
    // Reads a textured-quad record.
    bool Load(File* pFile);

    // Draws the picture from the row line top down to the row line bottom and
    // from the left edge of column left to that of column right, upright when
    // bottom is greater than top and upside down otherwise.  No depth test;
    // the colour is the current GL colour modulated by the picture.  Enable
    // flags and the model-view matrix are as they were afterwards.  Nothing
    // without a picture.
    void Draw(float top, float left, float bottom, float right);

    Texture* GetTexture() const { return m_pTexture; }

private:
    Texture* m_pTexture;
};

} // namespace Trevalder

#endif
