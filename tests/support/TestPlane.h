// A Plane made from three corners, in the order they are given.
#ifndef TREVALDER_TEST_PLANE_H
#define TREVALDER_TEST_PLANE_H

#include "world/Plane.h"

namespace Trevalder
{

inline Plane TestPlane(const VertexBase& a, const VertexBase& b, const VertexBase& c)
{
    Plane p;
    p.AddVertex(a, 0);
    p.AddVertex(b, 1);
    p.AddVertex(c, 2);
    return p;
}

} // namespace Trevalder

#endif
