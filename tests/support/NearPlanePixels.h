// What the near plane cut in the last drawing: the pixels of a window
// rectangle whose depth lies at the near clipping plane, read back from the
// depth buffer with the current (perspective) projection.  A surface that
// crosses the near plane is drawn only beyond it, and where it was cut its
// pixels lie at the plane itself; nothing drawn whole lies there, as a
// surface that near covers the view.
#ifndef TREVALDER_TEST_NEAR_PLANE_PIXELS_H
#define TREVALDER_TEST_NEAR_PLANE_PIXELS_H

#include <GL/gl.h>

#include <vector>

namespace Trevalder
{

// The pixels of the rectangle (from the window's corner) at most a
// hundredth of a unit beyond the near plane.
inline int CountNearPlanePixels(int width, int height)
{
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // Eye distance from window depth d: z = p14 / (ndc + p10), ndc = 2d - 1.
    const float nearDistance = projection[14] / (projection[10] - 1);
    std::vector<GLfloat> depth(static_cast<size_t>(width) * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
    int count = 0;
    for (GLfloat d : depth)
    {
        float ndc = 2 * d - 1;
        if (d < 1 && projection[14] / (ndc + projection[10]) < nearDistance + 0.01f)
        {
            ++count;
        }
    }
    return count;
}

} // namespace Trevalder

#endif
