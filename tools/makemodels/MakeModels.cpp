// Writes the scene models of the data set into the folder given on the
// command line:
//
//   models/crate.leaf   a 2 x 2 x 2 crate standing on its origin, every face
//                       showing the whole of crate.bmp the right way up
//   models/ground.leaf  a flat 20 x 20 plate at height 0, ground.bmp tiled
//   models/wall.leaf    a wall 4 long, 2 high and 0.4 thick along x
//   models/yard.comp    the plate with two crates and the wall on it
//
// Leaf files are written in the current leaf format (version 11): the
// regular texture method, flat normals, triangles with texture coordinates,
// solid and visible.  Faces wind counter-clockwise seen from outside.
#include "common/BmpWriter.h"
#include "common/SceneWriter.h"
#include "common/Shapes.h"
#include "foundation/File.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// Pictures are drawn top row first; 64 x 64 each.
const int SIZE = 64;

// Planks in a dark frame, with a painted stripe across the top so that the
// crate's right way up can be seen (and checked).
RgbImage CratePicture()
{
    return PaintPicture(SIZE, SIZE, [](int x, int y) {
        bool frame = x < 4 || y < 4 || x >= SIZE - 4 || y >= SIZE - 4;
        bool seam = x == 20 || x == 43;
        bool stripe = y >= 10 && y < 22;
        if (frame)
        {
            return Rgb8{90, 55, 25};
        }
        if (stripe)
        {
            return Rgb8{150, 30, 20};
        }
        return seam ? Rgb8{160, 115, 65} : Rgb8{200, 150, 90};
    });
}

// Grass in a soft checker of two greens.
RgbImage GroundPicture()
{
    return PaintPicture(SIZE, SIZE, [](int x, int y) {
        return ((x / 8) + (y / 8)) % 2 == 0 ? Rgb8{60, 140, 50} : Rgb8{70, 155, 60};
    });
}

// Grey stone blocks in courses of 16 rows, every other course offset.
RgbImage WallPicture()
{
    return PaintPicture(SIZE, SIZE, [](int x, int y) {
        int course = y / 16;
        int shifted = (x + (course % 2) * 16) % SIZE;
        bool mortar = y % 16 == 0 || shifted % 32 == 0;
        return mortar ? Rgb8{90, 90, 85} : Rgb8{150, 150, 145};
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: makemodels OUTPUT_FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    File::SetRoot(folder, "/");

    Mesh crate;
    AddBox(&crate, Box{-1, 1, 0, 2, -1, 1}, FACE_ALL, 0, 0);
    Mesh ground;
    AddBox(&ground, Box{-10, 10, 0, 0, -10, 10}, FACE_TOP, 0.5f, 0.5f);
    Mesh wall;
    AddBox(&wall, Box{-2, 2, 0, 2, -0.2f, 0.2f}, FACE_SIDES | FACE_TOP, 0.5f, 0.5f);

    bool ok = WriteBmp24(folder + "/models/crate.bmp", CratePicture()) &&
              WriteBmp24(folder + "/models/ground.bmp", GroundPicture()) &&
              WriteBmp24(folder + "/models/wall.bmp", WallPicture()) &&
              WriteLeaf("models/crate.leaf", "models/crate.bmp", crate) &&
              WriteLeaf("models/ground.leaf", "models/ground.bmp", ground) &&
              WriteLeaf("models/wall.leaf", "models/wall.bmp", wall) &&
              WriteComposite("models/yard.comp", {{"models/ground.leaf", 0, 0, 0, 0, 0, 0},
                                                  {"models/crate.leaf", -2.5f, 0, 0, 0, 0, 0},
                                                  {"models/crate.leaf", 2.5f, 0, 0, 0, 90, 0},
                                                  {"models/wall.leaf", 0, 0, -6, 0, 0, 0}});
    if (!ok)
    {
        std::fprintf(stderr, "makemodels: could not write the models into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
