// Ground and walls for tests of what queries collision geometry (cameras,
// shadows, the height server): flat squares of ground facing up and upright
// walls.
#ifndef TREVALDER_TEST_COLLISION_SHAPES_H
#define TREVALDER_TEST_COLLISION_SHAPES_H

#include "support/TestPlane.h"
#include "world/HeightServer.h"

namespace Trevalder
{

// A flat square of ground at height y over x in [x0, x1], z in [z0, z1], as
// two triangles facing up.
inline void AddFloor(HeightServer* pServer, float y, float x0, float x1, float z0, float z1)
{
    pServer->InsertPoly(TestPlane(VertexBase(x0, y, z0), VertexBase(x0, y, z1), VertexBase(x1, y, z1)));
    pServer->InsertPoly(TestPlane(VertexBase(x0, y, z0), VertexBase(x1, y, z1), VertexBase(x1, y, z0)));
}

// An upright wall from (x0, z0) to (x1, z1), y from y0 to y1, facing along
// (-(z1 - z0), 0, x1 - x0): a wall from -x to +x faces +z, one from -z to
// +z faces -x.
inline void AddWall(HeightServer* pServer, float x0, float z0, float x1, float z1, float y0, float y1)
{
    VertexBase q0(x0, y0, z0);
    VertexBase q1(x1, y0, z1);
    VertexBase q2(x1, y1, z1);
    VertexBase q3(x0, y1, z0);
    pServer->InsertPoly(TestPlane(q0, q1, q2));
    pServer->InsertPoly(TestPlane(q0, q2, q3));
}

} // namespace Trevalder

#endif
