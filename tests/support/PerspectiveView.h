// A perspective view over the whole test window, as a camera of the game
// sets one: the eye at one point looking at another, y up.
#ifndef TREVALDER_TEST_PERSPECTIVE_VIEW_H
#define TREVALDER_TEST_PERSPECTIVE_VIEW_H

#include "foundation/VertexBase.h"
#include "support/GlContext.h"

#include <GL/glu.h>

namespace Trevalder
{

// fovy: the vertical field of view in degrees; depth from zNear to zFar.
inline void PerspectiveView(double fovy, double zNear, double zFar, const VertexBase& eye, const VertexBase& target)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fovy, double(GlContext::WIDTH) / GlContext::HEIGHT, zNear, zFar);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(eye.x, eye.y, eye.z, target.x, target.y, target.z, 0, 1, 0);
}

} // namespace Trevalder

#endif
