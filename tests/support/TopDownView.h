// A view straight down on the ground for drawing tests: world x runs across
// the 640 x 480 window and world -z up it, 24 units across (80 / 3 pixels
// to the unit) unless a test asks for another width, with the origin in the
// middle, depths from -20 to 20.
#ifndef TREVALDER_TEST_TOP_DOWN_VIEW_H
#define TREVALDER_TEST_TOP_DOWN_VIEW_H

#include "support/GlContext.h"

namespace Trevalder
{

const float TOP_DOWN_ACROSS = 24;

inline void TopDownView(float across = TOP_DOWN_ACROSS)
{
    const float halfWidth = across / 2;
    const float halfHeight = halfWidth * GlContext::HEIGHT / GlContext::WIDTH;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-halfWidth, halfWidth, -halfHeight, halfHeight, -20, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(90, 1, 0, 0);
}

// The window position that shows the ground point (x, z) in the view of
// that width.
inline GlContext::Point GroundPoint(float x, float z, float across = TOP_DOWN_ACROSS)
{
    const float perUnit = GlContext::WIDTH / across;
    return {static_cast<int>(GlContext::WIDTH / 2 + x * perUnit), static_cast<int>(GlContext::HEIGHT / 2 - z * perUnit)};
}

inline GlContext::Rgb GroundPixel(float x, float z, float across = TOP_DOWN_ACROSS)
{
    const GlContext::Point p = GroundPoint(x, z, across);
    return GlContext::ReadPixel(p.x, p.y);
}

// The level rectangle from (x0, z0) to (x1, z1) at height y, in the current
// colour, facing up: culling keeps it in the view from above.
inline void DrawGroundRect(float x0, float z0, float x1, float z1, float y = 0)
{
    glBegin(GL_QUADS);
    glVertex3f(x0, y, z0);
    glVertex3f(x0, y, z1);
    glVertex3f(x1, y, z1);
    glVertex3f(x1, y, z0);
    glEnd();
}

} // namespace Trevalder

#endif
