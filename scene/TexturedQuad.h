// A picture drawn flat over the scene, placed on the text-cell grid that the
// bitmap-font text uses (TextWriter): columns across, rows down, fractional
// cells allowed.  The picture comes from the texture cache and is never freed
// here.
//
// Several pictures of one quad's texture, each in its own colour, can go to
// the driver in one draw call (Add, then DrawAdded): the software rasteriser
// spends far more on each call and its state changes than on the pixels.
//
// Textured-quad record in a data file (no version gate):
//   image file name
//   alpha flag: 1 an alpha file name follows, 2 no alpha layer
//   alpha file name   (flag 1 only)
#ifndef TREVALDER_TEXTURED_QUAD_H
#define TREVALDER_TEXTURED_QUAD_H

#include <string>
#include <vector>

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

    // Keeps a picture placed as Draw places it, in the current GL colour, for
    // DrawAdded; nothing without a picture.
    void Add(float top, float left, float bottom, float right);
    // Draws the pictures added since the last DrawAdded in one call, in the
    // order added, the pixels those of as many Draw calls; then forgets them.
    // The current colour, enable flags and model-view matrix are as they were
    // afterwards.
    void DrawAdded();

    Texture* GetTexture() const { return m_pTexture; }

private:
    // One corner of an added picture.
    struct Corner
    {
        float x, y;
        float u, v;
        float colour[4];
    };

    // Sets the state Draw promises (the text-cell plane, no depth test,
    // blending, no lighting or culling, the picture bound) after saving the
    // matrix and enable flags that RestoreState brings back.
    void SetState();
    void RestoreState();
    void AddCorner(float x, float y, float u, float v, const float colour[4]);

    Texture* m_pTexture;
    // Kept between batches so that adding allocates nothing once warm.
    std::vector<Corner> m_added;
};

} // namespace Trevalder

#endif
