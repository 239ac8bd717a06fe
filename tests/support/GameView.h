// The game's drawing of the world for tests that draw its solids themselves
// and read the pixels back: the built-in configuration, the meshes drawn as
// the game draws them (no texture sorting), and the engine's projection,
// culling, depth test and lighting, in a viewport of the given size at the
// window's corner, cleared to black, with textures on and the colour white.
#ifndef TREVALDER_TEST_GAME_VIEW_H
#define TREVALDER_TEST_GAME_VIEW_H

#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "scene/DrawingStrategies.h"
#include "scene/SolidComponent.h"
#include "support/TestValues.h"

#include <GL/gl.h>

namespace Trevalder
{

inline void PrepareGameView(int width, int height)
{
    ConfigHack();
    PrepareDrawing(LeafRendering::IMMEDIATE);
    Engine::Instance()->InitGl();
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
}

// Draws the solid standing at height y over the origin, in the current view.
inline void DrawSolidAt(SolidComponent* pSolid, float y)
{
    pSolid->SetOrientation(MakeOrientation(0, y, 0, 0, 0, 0));
    glPushMatrix();
    pSolid->Orientate();
    pSolid->Draw();
    glPopMatrix();
}

} // namespace Trevalder

#endif
