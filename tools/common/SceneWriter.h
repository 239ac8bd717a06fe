// Writes scene files for the data-set tools: leaf meshes in the current leaf
// format (version 11) and composites that place them.
//
// A leaf is written with flat normals and triangles.  With a picture it uses
// the regular texture method (texture coordinates per corner) or, given the
// planes of a projection, the automatic one; untextured or projected, its
// records carry positions only.  Faces are expected to wind counter-clockwise
// seen from the side that shows.
#ifndef TREVALDER_TOOLS_SCENE_WRITER_H
#define TREVALDER_TOOLS_SCENE_WRITER_H

#include <string>
#include <vector>

namespace Trevalder
{

struct Corner
{
    float x, y, z;
    float s, t;
};

struct Triangle
{
    Corner c[3];
};

typedef std::vector<Triangle> Mesh;

struct Point
{
    float x, y, z;
};

// A quad given bottom-left, bottom-right, top-right, top-left as seen from
// outside, textured with s across 0..sMax and t up 0..tMax.
void AddQuad(Mesh* pMesh, Point a, Point b, Point c, Point d, float sMax, float tMax);

struct LeafOptions
{
    // Image of the regular texture method; empty for an untextured mesh.
    std::string picture;
    // Its alpha picture (grey level = opacity), which makes the mesh
    // translucent; empty for an opaque picture.
    std::string alpha;
    // The picture clamped at its edges rather than repeated, so that faces
    // meeting edge to edge (the sky box's) show no seam.
    bool clampEdges = false;
    // Eight coefficients, the s plane and then the t plane: the automatic
    // texture method, which projects the picture onto the mesh in its own
    // coordinates.  Empty for the regular method.
    std::vector<float> planes;
    // A solid mesh counts for collision and for the measures of its node.
    bool solid = true;
    // An invisible mesh is never drawn (it still has a size).
    bool visible = true;
};

// Writes the leaf file name under the data root (File::s_root).
bool WriteLeaf(const std::string& name, const Mesh& mesh, const LeafOptions& options);
inline bool WriteLeaf(const std::string& name, const std::string& picture, const Mesh& mesh)
{
    LeafOptions options;
    options.picture = picture;
    return WriteLeaf(name, mesh, options);
}

struct Placement
{
    std::string name;
    float x, y, z, xRot, yRot, zRot;
};

// Writes a composite of the children, each at its placement.
bool WriteComposite(const std::string& name, const std::vector<Placement>& children);

} // namespace Trevalder

#endif
