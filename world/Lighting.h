// One OpenGL light: light 0 and the global ambient light.
//
// A lighting file (versioned text data file, one float per data line) holds
// the global ambient RGBA, the position x, y, z, then the ambient, diffuse
// and specular RGBA of light 0.  The position's fourth component is always 0,
// so the light is directional, shining from (x, y, z).
//
// Init applies everything and switches light 0 on (on entering a room);
// DrawLight applies the global ambient and the position again under the
// current model-view matrix, every frame after the camera, so the direction
// is in world coordinates.  The setters store values and apply nothing.
#ifndef TREVALDER_LIGHTING_H
#define TREVALDER_LIGHTING_H

#include <string>

namespace Trevalder
{

class Lighting
{
public:
    Lighting();

    // Reads the lighting file; false at the first value missing, after one
    // report, with the values read before it kept.
    bool Load(const std::string& name);

    void SetPosition(float x, float y, float z);
    void SetGlobalAmbient(float r, float g, float b, float a);

    void Init();
    void DrawLight();

    const float* GetGlobalAmbient() const { return m_globalAmbient; }
    const float* GetPosition() const { return m_position; }
    const float* GetAmbient() const { return m_ambient; }
    const float* GetDiffuse() const { return m_diffuse; }
    const float* GetSpecular() const { return m_specular; }

private:
    float m_globalAmbient[4];
    float m_position[4];
    float m_ambient[4];
    float m_diffuse[4];
    float m_specular[4];
};

} // namespace Trevalder

#endif
