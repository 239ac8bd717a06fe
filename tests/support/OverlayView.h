// A view for tests of the flat overlays (text, textured quads): the plane
// z = -5 of the text-cell grid shown at 100 pixels per unit, the origin in the
// middle of the 640 x 480 window, with 2-D texturing and the usual blending on
// as the engine's frame has them.
#ifndef TREVALDER_TEST_OVERLAY_VIEW_H
#define TREVALDER_TEST_OVERLAY_VIEW_H

#include "support/GlContext.h"

namespace Trevalder
{

inline void OverlayView()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-3.2, 3.2, -2.4, 2.4, 0.1, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
}

// The pixel showing the point (x, y) of the overlay plane.
inline GlContext::Rgb OverlayPixel(float x, float y)
{
    return GlContext::ReadPixel(static_cast<int>((x + 3.2f) * 100), static_cast<int>((y + 2.4f) * 100));
}

// The pixel showing the point at a column and a row line of the text-cell
// grid, where a textured quad whose top row is `row` has its top edge.
inline GlContext::Rgb CellPixel(float column, float row)
{
    return OverlayPixel(0.25f * column - 3.1f, 1.8f - 0.25f * (row - 1));
}

} // namespace Trevalder

#endif
