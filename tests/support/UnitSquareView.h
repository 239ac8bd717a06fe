// A view for drawing tests of scene nodes and render state: an orthographic
// projection in which x and y from 0 to 1 fill the 640 x 480 window and z
// from 10 (nearest) to -10 (farthest) is visible, with helpers that fill the
// square with a flat or textured quad and read the pixel at a point of it.
#ifndef TREVALDER_TEST_UNIT_SQUARE_VIEW_H
#define TREVALDER_TEST_UNIT_SQUARE_VIEW_H

#include "support/GlContext.h"

namespace Trevalder
{

inline void UnitSquareView()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// The unit square at depth z in the current colour, with texture
// coordinates equal to x and y.
inline void UnitSquare(float z)
{
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(0, 0, z);
    glTexCoord2f(1, 0);
    glVertex3f(1, 0, z);
    glTexCoord2f(1, 1);
    glVertex3f(1, 1, z);
    glTexCoord2f(0, 1);
    glVertex3f(0, 1, z);
    glEnd();
}

// The pixel showing the point (x, y) of the square.
inline GlContext::Rgb SquarePixel(float x, float y)
{
    return GlContext::ReadPixel(static_cast<int>(x * GlContext::WIDTH), static_cast<int>(y * GlContext::HEIGHT));
}

} // namespace Trevalder

#endif
