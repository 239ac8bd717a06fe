/*
 * Writes leaf and composite scene files through File, which is opened with a version, filled with
 * commented values in a fixed order and then committed. WriteLeaf picks the texture method from
 * the options and writes the texture fields only when there is a picture. It then writes the
 * flat-normals flag, the triangles, and the solid and visible flags. WriteComposite writes the
 * child count and, for each child, its name, position and three rotations. AddQuad splits a
 * four-corner face into two triangles.
 */
#include "SceneWriter.h"

#include "foundation/File.h"
#include "scene/LeafData.h"
#include "scene/TextureMethod.h"

namespace Trevalder
{

namespace
{
const int COMPOSITE_VERSION = 1;
} // namespace

void AddQuad(Mesh* pMesh, Point a, Point b, Point c, Point d, float sMax, float tMax)
{
    // Corners a, b, c and d take texture coordinates (0,0), (sMax,0), (sMax,tMax) and (0,tMax).
    // The quad is split along the a-c diagonal, keeping the corner order and so the winding.
    Corner ca = {a.x, a.y, a.z, 0, 0};
    Corner cb = {b.x, b.y, b.z, sMax, 0};
    Corner cc = {c.x, c.y, c.z, sMax, tMax};
    Corner cd = {d.x, d.y, d.z, 0, tMax};
    pMesh->push_back(Triangle{{ca, cb, cc}});
    pMesh->push_back(Triangle{{ca, cc, cd}});
}

bool WriteLeaf(const std::string& name, const Mesh& mesh, const LeafOptions& options)
{
    File file;
    if (!file.OpenWrite(name, LeafData::CURRENT_VERSION))
    {
        return false;
    }
    bool textured = !options.picture.empty();
    // Planes only count with a picture: planes without a picture still give the untextured method.
    bool projected = textured && !options.planes.empty();
    if (!textured)
    {
        file.WriteComment("// Texture method: none");
        file.WriteInteger(TextureMethod::FLAG_NULL);
    }
    else
    {
        if (projected)
        {
            file.WriteComment("// Texture method: automatic");
            file.WriteInteger(TextureMethod::FLAG_AUTO);
        }
        else
        {
            file.WriteComment(options.clampEdges ? "// Texture method: regular with clamped edges"
                                                 : "// Texture method: regular");
            file.WriteInteger(options.clampEdges ? TextureMethod::FLAG_REGULAR_CLAMP
                                                 : TextureMethod::FLAG_REGULAR);
        }
        file.WriteComment("// Texture file name");
        file.Write(options.picture);
        file.WriteComment("// Use alpha layer (1) or no alpha layer (0)");
        // The alpha flag is always written with a picture; the file name follows only when the
        // flag is 1.
        file.WriteInteger(options.alpha.empty() ? 0 : 1);
        if (!options.alpha.empty())
        {
            file.WriteComment("// Alpha layer filename");
            file.Write(options.alpha);
        }
        if (projected)
        {
            file.WriteComment("// Texture coordinate planes: s, then t");
            for (float coefficient : options.planes)
            {
                file.WriteFloat(coefficient);
            }
        }
    }
    file.WriteComment("// Normals: smooth (1) or perpendicular (2)");
    file.WriteInteger(LeafData::FLAT_NORMALS);
    file.WriteComment("// Number of polygons");
    file.WriteInteger(static_cast<int>(mesh.size()));
    // Per-corner s and t are written only for the regular method. Projected and untextured leaves
    // carry positions only, so each triangle record is 9 floats instead of 15.
    bool withCoordinates = textured && !projected;
    for (const Triangle& tri : mesh)
    {
        file.WriteComment(withCoordinates ? "// Triangle: x, y, z, s, t per corner" : "// Triangle: x, y, z per corner");
        // Each polygon is written with its corner count, always 3 here.
        file.WriteInteger(3);
        for (const Corner& c : tri.c)
        {
            file.WriteFloat(c.x);
            file.WriteFloat(c.y);
            file.WriteFloat(c.z);
            if (withCoordinates)
            {
                file.WriteFloat(c.s);
                file.WriteFloat(c.t);
            }
        }
    }
    file.WriteComment("// Solid (1) or not (0)");
    file.WriteInteger(options.solid ? 1 : 0);
    file.WriteComment("// Visible (1) or not (0)");
    file.WriteInteger(options.visible ? 1 : 0);
    return file.Commit();
}

bool WriteComposite(const std::string& name, const std::vector<Placement>& children)
{
    File file;
    if (!file.OpenWrite(name, COMPOSITE_VERSION))
    {
        return false;
    }
    file.WriteComment("// Number of components");
    file.WriteInteger(static_cast<int>(children.size()));
    for (const Placement& p : children)
    {
        file.WriteComment("// Component, then x, y, z, X, Y and Z rotation");
        file.Write(p.name);
        for (float v : {p.x, p.y, p.z, p.xRot, p.yRot, p.zRot})
        {
            file.WriteFloat(v);
        }
    }
    return file.Commit();
}

} // namespace Trevalder
