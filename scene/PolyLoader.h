// Reads the polygon record, in the form that belongs to the version of the
// file being read.
//
// Version 7 and later, a triangle: the vertex count (exactly 3), then per
// vertex x, y, z and, when asked for texture coordinates, s, t.
// Version 6 and earlier: a texture/colour flag (non-zero: a texture block and
// one integer follow, read and dropped), an ignore-height flag (version 4
// on), a normal flag, the count (at least 3) and per vertex x, y, z, s, t --
// old records always carry texture coordinates.
//
// The first value that cannot be read is reported through the file and the
// reader returns false; vertices read before it stay in the polygon, which
// the caller deletes.
#ifndef TREVALDER_POLY_LOADER_H
#define TREVALDER_POLY_LOADER_H

namespace Trevalder
{

class File;
class Polygon;

class PolyLoader
{
public:
    bool Load(File* pFile, Polygon* pPolygon, bool hasTexCoords);
    bool LoadVersion6(File* pFile, Polygon* pPolygon);
    // Reads one s, t pair and appends it.
    bool LoadTexVert(File* pFile, Polygon* pPolygon);
    // Reads an old record's texture block and the integer after it; the
    // texture only enters the cache.  Always true.
    bool LoadTexture(File* pFile, Polygon* pPolygon);

private:
    // The vertex count of either form: present and at least 3.
    bool LoadVertexCount(File* pFile, int* pCount);
    bool LoadVertex(File* pFile, Polygon* pPolygon, bool hasTexCoords);
};

} // namespace Trevalder

#endif
