// Low-polygon shapes for the data-set meshes: boxes, prisms, cones, spheres
// and the crate ramp, appended to a Mesh as textured triangles.
//
// Every face winds counter-clockwise seen from the side that shows, so the
// game's back-face culling keeps exactly the outside of each shape.  Texture
// coordinates keep pictures upright on upright faces (t grows with height)
// and run once round a prism, cone or sphere (s grows anticlockwise seen
// from above).  Degenerate triangles are never written: a pole or an apex
// gets one triangle per segment.
#ifndef TREVALDER_TOOLS_SHAPES_H
#define TREVALDER_TOOLS_SHAPES_H

#include "common/SceneWriter.h"

namespace Trevalder
{

struct Box
{
    float x0, x1, y0, y1, z0, z1;
};

enum BoxFaces
{
    FACE_FRONT = 1, // +z
    FACE_BACK = 2,  // -z
    FACE_RIGHT = 4, // +x
    FACE_LEFT = 8,  // -x
    FACE_TOP = 16,
    FACE_BOTTOM = 32,
    FACE_SIDES = 15,
    FACE_ALL = 63
};

// The chosen faces of the box.  sPerUnit and tPerUnit repeat the picture
// along each face (0: the picture once across the face).
void AddBox(Mesh* pMesh, const Box& b, int faces, float sPerUnit, float tPerUnit);

// One triangle with its texture coordinates, as given.
void AddTriangle(Mesh* pMesh, Corner a, Corner b, Corner c);

// An upright prism of the given number of sides round (x, z), from y0 to
// y1, with a top cap when top is set.  The picture goes round sRepeat times
// and once from y0 to y1.
void AddPrism(Mesh* pMesh, float x, float z, float radius, float y0, float y1, int sides, float sRepeat,
              bool top);

// An upright cone: a base ring of the given radius at y0, closed underneath,
// rising to an apex at y1.
void AddCone(Mesh* pMesh, float x, float z, float radius, float y0, float y1, int sides);

// A sphere scaled by (rx, ry, rz) round the centre, of the given number of
// rings (pole to pole) and segments; bend raises each point by
// bend * (x / rx)^2, which curls a long ellipsoid into a bean.
void AddSphere(Mesh* pMesh, Point centre, float rx, float ry, float rz, int rings, int segments,
               float bend = 0);

// The crate ramp: a wedge over the square x, z in [-h, h], height 2h at
// z = -h falling to 0 at z = h, closed on every side.  The picture covers
// each face once; the triangular ends show the matching half of it.
void AddWedge(Mesh* pMesh, float h);
// The same over x in [-halfWidth, halfWidth] and z in [-halfLength,
// halfLength], rising to top at z = -halfLength.
void AddWedge(Mesh* pMesh, float halfWidth, float halfLength, float top);

} // namespace Trevalder

#endif
