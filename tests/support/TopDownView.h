// A view straight down on the ground for drawing tests: world x runs across
// the 640 x 480 window and world -z up it, 24 units across (80 / 3 pixels
// to the unit) with the origin in the middle, depths from -20 to 20.
#ifndef TREVALDER_TEST_TOP_DOWN_VIEW_H
#define TREVALDER_TEST_TOP_DOWN_VIEW_H

#include "support/GlContext.h"

namespace Trevalder
{

inline void TopDownView()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-12, 12, -9, 9, -20, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(90, 1, 0, 0);
}

// The window position that shows the ground point (x, z).
inline GlContext::Point GroundPoint(float x, float z)
{
    const float perUnit = GlContext::WIDTH / 24.0f;
    return {static_cast<int>(GlContext::WIDTH / 2 + x * perUnit), static_cast<int>(GlContext::HEIGHT / 2 - z * perUnit)};
}

inline GlContext::Rgb GroundPixel(float x, float z)
{
    const GlContext::Point p = GroundPoint(x, z);
    return GlContext::ReadPixel(p.x, p.y);
}

} // namespace Trevalder

#endif
