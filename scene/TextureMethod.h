// Texture methods: how a leaf mesh (or a texture-method attribute) is
// textured.  A method holds its texture (owned by the texture cache), binds
// it once with the method's wrap mode and coordinate generation, and sets the
// OpenGL generation state around the mesh.
//
// Method block in a data file: a flag, then the method's own data:
//   1 regular                  texture block                 coordinates stored per vertex
//   2 automatic                texture block, then 8 floats  s and t from two object planes
//   3 environment              texture block                 sphere map
//   4 none                     nothing                       untextured
//   5 regular, clamped edges   texture block                 coordinates stored per vertex
// The leaf compiles Bind(), BeginDisplayList, its polygons and EndDisplayList
// into its display list, and calls SetTexGenMode() before drawing the list.
#ifndef TREVALDER_TEXTURE_METHOD_H
#define TREVALDER_TEXTURE_METHOD_H

#include "foundation/SharedPtr.h"

namespace Trevalder
{

class File;
class LeafData;
class Texture;

class TextureMethod : public Shareable
{
public:
    // The flags of the method block.
    static constexpr int FLAG_REGULAR = 1;
    static constexpr int FLAG_AUTO = 2;
    static constexpr int FLAG_ENV = 3;
    static constexpr int FLAG_NULL = 4;
    static constexpr int FLAG_REGULAR_CLAMP = 5;

    TextureMethod() : m_pTexture(0) {}
    virtual ~TextureMethod() {}

    virtual bool Load(File* pFile) = 0;
    virtual bool Save(File* pFile) = 0;
    virtual void BeginDisplayList(LeafData*) {}
    virtual void EndDisplayList(LeafData*) {}
    virtual void SetTexGenMode() const {}
    virtual bool HasTextureCoords() const { return false; }

    // Binds the texture; nothing without one.
    void Bind();
    Texture* GetTexture() const { return m_pTexture; }
    void SetTexture(Texture* pTexture) { m_pTexture = pTexture; }

protected:
    // The method block's flag and texture block, for the methods that have a
    // texture.
    bool SaveWithTexture(File* pFile, int flag);

    Texture* m_pTexture;
};

// Flag 1: the mesh's own texture coordinates, repeating.
class TexMethodRegular : public TextureMethod
{
public:
    TexMethodRegular() : m_wrap(true) {}

    bool Load(File* pFile) override;
    bool Save(File* pFile) override;
    bool HasTextureCoords() const override { return true; }

protected:
    explicit TexMethodRegular(bool wrap) : m_wrap(wrap) {}

private:
    // Wrap mode of the binding: repeat, or clamp for the clamped method.
    bool m_wrap;
};

// Flag 5: as the regular method, with clamped edges.
class TexMethodRegularClamp : public TexMethodRegular
{
public:
    TexMethodRegularClamp() : TexMethodRegular(false) {}

    bool Save(File* pFile) override;
};

// Flag 2: coordinates generated from two object-space planes,
// s = sA x + sB y + sC z + sD and t = tA x + tB y + tC z + tD; by default
// s = x and t = y.
class TexMethodAuto : public TextureMethod
{
public:
    TexMethodAuto();

    bool Load(File* pFile) override;
    // Reads the texture block and the eight floats without binding.
    bool LoadNoBinding(File* pFile);
    bool Save(File* pFile) override;
    void BeginDisplayList(LeafData* pLeaf) override;
    void EndDisplayList(LeafData* pLeaf) override;
    void SetTexGenMode() const override;

    float GetSA() const { return m_sA; }
    float GetSB() const { return m_sB; }
    float GetSC() const { return m_sC; }
    float GetSD() const { return m_sD; }
    float GetTA() const { return m_tA; }
    float GetTB() const { return m_tB; }
    float GetTC() const { return m_tC; }
    float GetTD() const { return m_tD; }
    void SetSA(float value) { m_sA = value; }
    void SetSB(float value) { m_sB = value; }
    void SetSC(float value) { m_sC = value; }
    void SetSD(float value) { m_sD = value; }
    void SetTA(float value) { m_tA = value; }
    void SetTB(float value) { m_tB = value; }
    void SetTC(float value) { m_tC = value; }
    void SetTD(float value) { m_tD = value; }

private:
    float m_sA, m_sB, m_sC, m_sD;
    float m_tA, m_tB, m_tC, m_tD;
};

// Flag 3: a sphere-mapped reflection that follows the view.
class TexMethodEnv : public TextureMethod
{
public:
    bool Load(File* pFile) override;
    bool Save(File* pFile) override;
    void BeginDisplayList(LeafData* pLeaf) override;
    void EndDisplayList(LeafData* pLeaf) override;
    void SetTexGenMode() const override;
};

// Flag 4: no texture at all.
class TexMethodNull : public TextureMethod
{
public:
    bool Load(File* pFile) override;
    bool Save(File* pFile) override;
};

class TextureMethodFactory
{
public:
    // Reads the method flag and returns a new, not yet loaded method of its
    // class; null (reported) for a missing or unknown flag.  The caller holds
    // it in a SharedPtr and calls its Load on the same file.
    static TextureMethod* Create(File* pFile);
};

} // namespace Trevalder

#endif
