// Builds the text of small scene files for tests: leaf files of every
// version and composite files, one value per line as the loaders read them.
#ifndef TREVALDER_TEST_LEAF_FILES_H
#define TREVALDER_TEST_LEAF_FILES_H

#include "foundation/File.h"
#include "scene/SolidComponent.h"
#include "support/TempDir.h"
#include "support/TestValues.h"

#include <string>
#include <vector>

namespace Trevalder
{

struct TestCorner
{
    float x, y, z;
    float s, t;
};

typedef std::vector<TestCorner> TestFace;

// Version 7 on: the method block as given (for example "4" for no texture),
// the normals flag, the triangles (with s, t when texCoords), then the
// solidity flag from version 8 and the visibility flag from version 11.
std::string LeafFile(int version, const std::string& methodBlock, int normalsFlag,
                     const std::vector<TestFace>& faces, bool texCoords, int solidity = 1,
                     int visibility = 1);

// Version 6 or less: old records with flag 0 (no texture), ignore-height and
// normal flags 0, and s, t for every corner.
std::string OldLeafFile(int version, const std::vector<TestFace>& faces);

// A composite of the named children, each at (x, y, z) with no rotation.
struct TestChild
{
    std::string name;
    float x, y, z;
    float yRot;
};
std::string CompositeFile(const std::vector<TestChild>& children);

// The square from (x0, y, z0) to (x1, y, z1) facing up, as two triangles,
// with s along x and t along z from 0 to 1.
std::vector<TestFace> UpFacingSquare(float x0, float x1, float y, float z0, float z1);

// The square facing +z in the plane z over x0..x1, y0..y1, with s along x
// and t along y.
std::vector<TestFace> FacingSquare(float x0, float x1, float y0, float y1, float z);

// A box's top and four sides, each facing out (no bottom): a crate that
// blocks from every side and can be stood on.
std::vector<TestFace> BoxFaces(float x0, float x1, float y0, float y1, float z0, float z1);

// A ramp's faces: a wedge over x in [-halfWidth, halfWidth] and z in
// [-halfLength, halfLength], its slope rising from 0 at +z to top at -z,
// with the high back, the floor and the two ends, each facing out.
std::vector<TestFace> WedgeFaces(float halfWidth, float halfLength, float top);

// The triangle (0,0,0), (1,0,0), (0,0,1) -- facing down -- as in the
// polygon normal examples.
TestFace DownFacingTriangle();

// The scene file's node tree prepared as a room prepares its scene: bounding
// spheres, then collision heights, from the identity matrix.  Null when it
// cannot be loaded.
inline SharedPtr<SolidComponent> LoadPreparedSolid(const std::string& name)
{
    SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(name);
    if (pSolid)
    {
        pSolid->CreateBoundingSphere(IdentityMatrix());
        pSolid->StoreHeights(IdentityMatrix());
    }
    return pSolid;
}

// A data root of scene files for one test: a fresh folder made the data
// root, the polygon loader and drawer installed and the leaf cache emptied
// and no leaf renderer set (the same again, with the root restored, at the end).
class SceneFiles
{
public:
    SceneFiles();
    // The same over an existing data root (the built data set, say).
    explicit SceneFiles(const std::string& root);
    ~SceneFiles();

    void Write(const std::string& name, const std::string& text) const { m_dir.Write(name, text); }
    // Writes the data lines as "record.txt", a versioned text file, and runs
    // the loader on it; false, without the loader, when it cannot be opened.
    template <class Loader>
    bool LoadRecord(const std::string& lines, Loader load) const
    {
        Write("record.txt", "1\n" + lines);
        File file;
        return file.OpenRead("record.txt") && load(&file);
    }
    const TempDir& Dir() const { return m_dir; }

private:
    TempDir m_dir;
    std::string m_oldRoot;
};

} // namespace Trevalder

#endif
