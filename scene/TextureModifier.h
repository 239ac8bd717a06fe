// Texture modifiers: textures that change while the game runs.
//
// TextureModFire rewrites a 32 x 32, 32-bit texture from a small heat
// simulation: sparks along the middle of the bottom rows spread upwards as a
// blurred, fading average, shown as green, blue and alpha over the red of the
// fire image.  TextureModRotate turns the texture matrix.  The owner calls
// Update() once per drawn frame; both advance by the engine's frame step.
#ifndef TREVALDER_TEXTURE_MODIFIER_H
#define TREVALDER_TEXTURE_MODIFIER_H

namespace Trevalder
{

class Texture;

class TextureModifier
{
public:
    explicit TextureModifier(Texture* pTexture);
    virtual ~TextureModifier() {}

    virtual void Update() = 0;

    Texture* GetTexture() const { return m_pTexture; }
    void SetTexture(Texture* pTexture) { m_pTexture = pTexture; }

    // 256 four-byte entries, entry i holding i in each byte (a grey ramp);
    // made by the first modifier and kept for the whole run.
    static unsigned char* s_pColourTable;

protected:
    Texture* m_pTexture;
};

class TextureModFire : public TextureModifier
{
public:
    static const int SIZE = 32;
    static const int CELLS = SIZE * SIZE;

    explicit TextureModFire(Texture* pTexture);

    // Adds the frame step to the shared tick timer, steps the heat every
    // tenth of a second and writes the heat into the texture.
    void Update() override;

    // One step of the heat simulation: new sparks in the bottom rows, then
    // the next grid from the current one.
    void Step();
    // The next grid from the current one, without new sparks.
    void Spread();

    unsigned char* GetCurrentGrid() { return m_current; }
    unsigned char* GetNextGrid() { return m_next; }

    // The tick timer is one for every fire in the program.
    static float s_tickTimer;

private:
    void WriteTexture();

    unsigned char m_current[CELLS];
    unsigned char m_next[CELLS];
};

class TextureModRotate : public TextureModifier
{
public:
    explicit TextureModRotate(Texture* pTexture);

    // Turns the texture matrix 5 degrees about z every tenth of a second.
    void Update() override;

private:
    float m_timer;
};

} // namespace Trevalder

#endif
