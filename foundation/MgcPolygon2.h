// The geometry kit's 2-D point-in-polygon test.
#ifndef TREVALDER_MGC_POLYGON2_H
#define TREVALDER_MGC_POLYGON2_H

#include "foundation/MgcVector.h"

namespace Trevalder
{
namespace Mgc
{

// Whether the point lies inside the polygon of the n corners, by counting
// the edges that a ray from the point in +x crosses (any winding, simple or
// not).  The boundary is half-open: a point on an edge shared by two
// polygons that lie side by side is inside exactly one of them, so a point
// on the seam between two ground triangles always finds ground.  Fewer than
// three corners contain nothing.
bool PointInPolygon(int n, const Vector2* corners, const Vector2& point);

} // namespace Mgc
} // namespace Trevalder

#endif
