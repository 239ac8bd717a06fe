// The mesh format's fixed table of vertex normals: every vertex of an MD2
// frame names its normal by an index into these 162 unit vectors (the points
// of an icosahedron whose faces are cut into sixteen, pushed out onto the
// unit sphere), in the format's own order and axes (z up).
#ifndef TREVALDER_MD2_NORMALS_H
#define TREVALDER_MD2_NORMALS_H

namespace Trevalder
{

const int MD2_NUM_NORMALS = 162;

extern const float md2VertexNormals[MD2_NUM_NORMALS][3];

} // namespace Trevalder

#endif
