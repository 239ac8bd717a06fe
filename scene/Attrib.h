// Render attributes: one change of OpenGL state switched on before something
// is drawn (Draw) and switched back after it (Restore), always in pairs
// within one frame.  AttribDecorator applies one to a whole subtree; menu
// backgrounds and crate footprints use them directly.
//
// Attribute file keywords and their data (see AttribDecorator):
//   "depth"      integer 1 on / 2 off        depth test
//   "light"      integer 1 on / 2 off        lighting
//   "colour"     4 floats r, g, b, a         multiplies the engine's colour stack
//   "blend"      nothing                     additive blending, lighting off
//   "texrotate"  nothing                     texture turns 60 degrees a second
//   "texscroll"  3 floats x, y, z velocity   texture scrolls, in texture units a second
//   "texmethod"  a texture-method block      binds a texture method around the subtree
//
// The texture attributes advance by the frame step inside Draw, so they move
// only while drawn (a shared attribute drawn twice a frame advances twice),
// and Restore resets the texture matrix to the identity.
#ifndef TREVALDER_ATTRIB_H
#define TREVALDER_ATTRIB_H

#include "foundation/SharedPtr.h"

namespace Trevalder
{

class File;
class TextureMethod;

class Attrib : public Shareable
{
public:
    ~Attrib() override {}

    // Switches the state on, before drawing.
    virtual void Draw() = 0;
    // Switches it back, after drawing.
    virtual void Restore() = 0;
    // Reads the attribute's data from an attribute file; reports and returns
    // false on bad data.
    virtual bool Load(File* pFile) = 0;
    // A new attribute of the same class with the same values.
    virtual SharedPtr<Attrib> Clone() const = 0;
    // The attribute file keyword of the class.
    virtual const char* GetTypeName() const = 0;
};

// The depth test on or off.
class DepthAttrib : public Attrib
{
public:
    static const char* const TypeName; // "depth"

    DepthAttrib() : m_on(true) {}

    void Draw() override;
    void Restore() override;
    bool Load(File* pFile) override;
    SharedPtr<Attrib> Clone() const override { return new DepthAttrib(*this); }
    const char* GetTypeName() const override { return TypeName; }

    bool IsOn() const { return m_on; }

private:
    bool m_on;
};

// Lighting on or off.
class LightAttrib : public Attrib
{
public:
    static const char* const TypeName; // "light"

    LightAttrib() : m_on(true) {}

    void Draw() override;
    void Restore() override;
    bool Load(File* pFile) override;
    SharedPtr<Attrib> Clone() const override { return new LightAttrib(*this); }
    const char* GetTypeName() const override { return TypeName; }

    bool IsOn() const { return m_on; }

private:
    bool m_on;
};

// A colour pushed on the engine's colour stack, so it multiplies the colour
// of everything around it (and darkens with a fade).
class ColourAttrib : public Attrib
{
public:
    static const char* const TypeName; // "colour"

    ColourAttrib() : m_r(1), m_g(1), m_b(1), m_a(1) {}

    void Draw() override;
    void Restore() override;
    bool Load(File* pFile) override;
    SharedPtr<Attrib> Clone() const override { return new ColourAttrib(*this); }
    const char* GetTypeName() const override { return TypeName; }

    void Set(float r, float g, float b, float a);
    float GetR() const { return m_r; }
    float GetG() const { return m_g; }
    float GetB() const { return m_b; }
    float GetA() const { return m_a; }

private:
    float m_r;
    float m_g;
    float m_b;
    float m_a;
};

// Additive blending with lighting off: dark parts vanish, bright parts
// brighten what lies behind.  Restore sets the usual alpha blend back.
class BlendAttrib : public Attrib
{
public:
    static const char* const TypeName; // "blend"

    void Draw() override;
    void Restore() override;
    bool Load(File*) override { return true; }
    SharedPtr<Attrib> Clone() const override { return new BlendAttrib(*this); }
    const char* GetTypeName() const override { return TypeName; }
};

// Turns the texture 60 degrees a second about its (0, 0) corner.
class TextureRotateAttrib : public Attrib
{
public:
    static const char* const TypeName; // "texrotate"

    TextureRotateAttrib() : m_time(0) {}

    void Draw() override;
    void Restore() override;
    bool Load(File*) override { return true; }
    SharedPtr<Attrib> Clone() const override { return new TextureRotateAttrib(*this); }
    const char* GetTypeName() const override { return TypeName; }

    float GetTime() const { return m_time; }

private:
    float m_time;
};

// Moves the texture by its velocities (texture units a second: 0.5 shifts
// the picture by half its width each second).
class TextureScrollAttrib : public Attrib
{
public:
    static const char* const TypeName; // "texscroll"

    TextureScrollAttrib() : m_time(0), m_x(0), m_y(0), m_z(0) {}
    TextureScrollAttrib(float x, float y, float z) : m_time(0), m_x(x), m_y(y), m_z(z) {}

    void Draw() override;
    void Restore() override;
    bool Load(File* pFile) override;
    SharedPtr<Attrib> Clone() const override { return new TextureScrollAttrib(*this); }
    const char* GetTypeName() const override { return TypeName; }

    float GetTime() const { return m_time; }

private:
    float m_time;
    float m_x;
    float m_y;
    float m_z;
};

// Textures a subtree with a texture method: binds its texture and switches
// its coordinate generation on around the subtree.  Copies share the method.
class TextureMethodAttrib : public Attrib
{
public:
    static const char* const TypeName; // "texmethod"

    TextureMethodAttrib();
    ~TextureMethodAttrib() override;

    void Draw() override;
    void Restore() override;
    bool Load(File* pFile) override;
    SharedPtr<Attrib> Clone() const override;
    const char* GetTypeName() const override { return TypeName; }

    SharedPtr<TextureMethod> GetTextureMethod() const;

private:
    SharedPtr<TextureMethod> m_pMethod;
};

} // namespace Trevalder

#endif
