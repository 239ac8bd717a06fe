// Quads of textured, coloured corners handed to the driver in one draw call,
// from an interleaved array of corners (position, texture coordinates and a
// four-float colour in each).  The vertex-array state and the current colour
// are as they were afterwards; the texture and every other state are the
// caller's.
#ifndef TREVALDER_COLOURED_QUAD_ARRAY_H
#define TREVALDER_COLOURED_QUAD_ARRAY_H

#include <cstddef>

namespace Trevalder
{

// positionSize is 2 or 3 (x, y or x, y, z); stride is the size of a corner;
// corners counts corners, four a quad.
void DrawColouredQuadArray(int positionSize, std::size_t stride, const float* pPosition,
                           const float* pTexCoord, const float* pColour, std::size_t corners);

} // namespace Trevalder

#endif
