// One OpenGL light: global ambient, position, ambient, diffuse, specular.
//
// Stand-in until rooms and lighting are built: applying it changes nothing.
#ifndef TREVALDER_LIGHTING_H
#define TREVALDER_LIGHTING_H

namespace Trevalder
{

class Lighting
{
public:
    void DrawLight() {}
    void SetGlobalAmbient(float, float, float, float) {}
    void SetPosition(float, float, float) {}
};

} // namespace Trevalder

#endif
