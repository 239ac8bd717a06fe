// Where the eye of the current view stands in the world, and how far from
// it the corners of the near clipping plane lie.  A surface that comes
// within that reach of the eye may be cut by the near plane: the part of it
// beyond the plane is drawn and the part before it is not, which shows as a
// sliver of the surface lying across the view.
//
// Read from OpenGL's matrices while the frame's objects are drawn, when the
// model-view holds the camera's view (world to eye) and the projection is
// the frame's perspective.
#ifndef TREVALDER_VIEW_EYE_H
#define TREVALDER_VIEW_EYE_H

#include "foundation/VertexBase.h"

namespace Trevalder
{

class Matrix;

class ViewEye
{
public:
    ViewEye() : m_reach(0) {}

    // From the current model-view and projection matrices; false, with the
    // eye unknown, as for Set.
    bool ReadCurrent();
    // From the given matrices.  False, with the eye unknown (no reach),
    // when the projection is not a perspective one (an orthographic view
    // has no eye to reach) or the model-view has no inverse.
    bool Set(const Matrix& modelView, const Matrix& projection);

    const VertexBase& GetPosition() const { return m_position; }
    // The distance from the eye to the farthest corner of the near plane's
    // rectangle: nothing farther from the eye can touch that rectangle.
    float GetReach() const { return m_reach; }

private:
    VertexBase m_position;
    float m_reach;
};

} // namespace Trevalder

#endif
