/*
 * Keeps light 0's values in four-float arrays handed straight to OpenGL. The defaults are a
 * reddish global ambient (0.9, 0.6, 0.6), a directional light from (1, 1, 1), black ambient, and
 * white diffuse and specular.
 */
#include "world/Lighting.h"

#include "foundation/File.h"

#include <GL/gl.h>

namespace Trevalder
{

namespace
{

void Set4(float* p, float a, float b, float c, float d)
{
    p[0] = a;
    p[1] = b;
    p[2] = c;
    p[3] = d;
}

} // namespace

Lighting::Lighting()
{
    Set4(m_globalAmbient, 0.9f, 0.6f, 0.6f, 1);
    Set4(m_position, 1, 1, 1, 0);
    Set4(m_ambient, 0, 0, 0, 1);
    Set4(m_diffuse, 1, 1, 1, 1);
    Set4(m_specular, 1, 1, 1, 1);
}

bool Lighting::Load(const std::string& name)
{
    File file;
    if (!file.OpenRead(name))
    {
        file.ReportError("Couldn't open lighting file.");
        return false;
    }
    if (!file.ExpectFloats(m_globalAmbient, 4, "Failed to get global ambient light."))
    {
        return false;
    }
    if (!file.ExpectFloats(m_position, 3, "Failed to get light position."))
    {
        return false;
    }
    // The file gives only x, y, z; a w of 0 makes OpenGL treat the position as a direction.
    m_position[3] = 0;
    return file.ExpectFloats(m_ambient, 4, "Failed to get ambient light value.") &&
           file.ExpectFloats(m_diffuse, 4, "Failed to get diffuse light value.") &&
           file.ExpectFloats(m_specular, 4, "Failed to get specular light value.");
}

void Lighting::SetPosition(float x, float y, float z)
{
    Set4(m_position, x, y, z, 0);
}

void Lighting::SetGlobalAmbient(float r, float g, float b, float a)
{
    Set4(m_globalAmbient, r, g, b, a);
}

void Lighting::Init()
{
    // The position is not sent here; DrawLight sends it each frame.
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, m_globalAmbient);
    glLightfv(GL_LIGHT0, GL_AMBIENT, m_ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, m_diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, m_specular);
    glEnable(GL_LIGHT0);
}

void Lighting::DrawLight()
{
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, m_globalAmbient);
    // OpenGL transforms the position by the model-view matrix current at this call, so the camera
    // must already be applied.
    glLightfv(GL_LIGHT0, GL_POSITION, m_position);
}

} // namespace Trevalder
