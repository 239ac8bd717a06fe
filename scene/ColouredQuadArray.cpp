/*
 * Draws interleaved textured, coloured quads with one glDrawArrays call, saving and restoring the
 * client array state and the current colour around it.
 */
#include "scene/ColouredQuadArray.h"

#include <GL/gl.h>

namespace Trevalder
{

void DrawColouredQuadArray(int positionSize, std::size_t stride, const float* pPosition,
                           const float* pTexCoord, const float* pColour, std::size_t corners)
{
    // The colour array leaves the current colour undefined.
    glPushAttrib(GL_CURRENT_BIT);
    // Saves the enabled arrays and their pointers so the caller's vertex-array set-up comes back
    // afterwards.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    const GLsizei glStride = static_cast<GLsizei>(stride);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // All three pointers share one stride, so they must point into the same interleaved corner
    // records.
    glVertexPointer(positionSize, GL_FLOAT, glStride, pPosition);
    glTexCoordPointer(2, GL_FLOAT, glStride, pTexCoord);
    glColorPointer(4, GL_FLOAT, glStride, pColour);
    // GL_QUADS draws each group of four corners; one to three leftover corners draw nothing.
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(corners));
    glPopClientAttrib();
    glPopAttrib();
}

} // namespace Trevalder
