// Writes the scenery that level generation places into the folder given on
// the command line.  The top-level files are what the workers file names;
// their meshes and pictures live in "world/".
//
//   meadow.comp     the room: a grass plate 200 x 200 at height 0, facing up,
//                   with 16 navigation markers on the lanes between the
//                   spots of the default play area
//   boundary.comp   the boundary wall, 46 long (the play area of 20 plus the
//                   margins), 1.5 high and 1 thick along x; the room builder
//                   rescales it to each play area
//   crate.comp      a 2 x 2 x 2 crate standing on its origin
//   ramp.comp       a crate-sized ramp rising towards -x, for climbing
//   ramp2_2_4.comp  the rival's ramp: 2 wide (x), 4 long (z) and 2 high,
//                   its low end at +z rising to its top at -z, so that it
//                   leads onto a crate or a step 2 high; a marker on the
//                   ground at its foot and one above its top edge
//   shed.comp       an open-fronted shed 4 x 4 (door towards +z) with a home
//                   mat on its floor; the home target sits at its centre
//   shedblock.comp  the 4 x 4 x 10 brick block a raised shed stands on
//   trunk1.comp, trunk2.comp    an oak and a birch trunk, 7.5 high
//   leaves1.comp, leaves2.comp  a round crown and a pine crown, each
//                   fitting either trunk, high above it (from 6.7 up, out
//                   of the follow camera's reach over a player on the
//                   ground; over one standing higher the camera passes
//                   through them, and the trees' drawing leaves out a
//                   crown the eye is in) where the trunks end;
//                   each holds a slimmer core trunk that rises from the
//                   ground into the crown, hidden inside the real trunk, so
//                   that alone it is a tree
//   bonus.comp      a melon, centred on its origin
//   bean.comp       a magic bean, centred on its origin
//   gameover.comp   "game over" in the 3-D letters (see GameOver.h)
//   water.comp      a translucent water surface 200 x 200 at height 0,
//                   showing from above and below; the water object raises
//                   it to its own height, and nothing walks on it
//   plate.comp      a stone plate 6 x 6 and 0.4 thick, standing on its
//                   origin: the deck of a platform ("platform.move" turns
//                   it); no grid spot holds it
//   diag.bmp        the stripes marking where a carried crate would land
//
// The placement rules of level generation hold for every solid that is
// placed on a grid spot: its bounding box starts at height 0 (lower would
// reach into the floor cells), reaches at least half a unit to each side
// (so that it reserves whole cells), and fits inside one spot of the
// 5-unit grid.  Crowns, mats and pick-ups are not solid for walking.
//
// Navigation markers (".visb" children, never opened) are where walkers'
// paths may bend: one a unit above the middle of a crate's or ramp's top,
// four around each trunk 1.5 out, and those of the meadow.  Markers on the
// ground stand at height 1, which the navigation graph takes for the floor
// level, so ground paths need only a clear line.  They come after the
// solid's meshes, so they leave its bounding sphere as it is.
#include "GameOver.h"
#include "common/Shapes.h"
#include "WorldPictures.h"
#include "common/BmpWriter.h"
#include "foundation/File.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

struct Picture
{
    const char* name;
    RgbImage (*paint)();
};

const Picture PICTURES[] = {
    {"world/grass.bmp", &WorldPictures::Grass},     {"world/stone.bmp", &WorldPictures::Stone},
    {"world/crate.bmp", &WorldPictures::Crate},     {"world/shedboards.bmp", &WorldPictures::ShedBoards},
    {"world/roof.bmp", &WorldPictures::Roof},       {"world/homemat.bmp", &WorldPictures::HomeMat},
    {"world/bricks.bmp", &WorldPictures::Bricks},   {"world/bark.bmp", &WorldPictures::Bark},
    {"world/birch.bmp", &WorldPictures::Birch},     {"world/foliage.bmp", &WorldPictures::Foliage},
    {"world/pine.bmp", &WorldPictures::Pine},       {"world/melon.bmp", &WorldPictures::Melon},
    {"world/bean.bmp", &WorldPictures::Bean},       {"world/water.bmp", &WorldPictures::Water},
    {"world/water_a.bmp", &WorldPictures::WaterAlpha},
    // Asked for by name by the running state, at the top of the archive.
    {"diag.bmp", &WorldPictures::Diag},
};

struct Leaf
{
    const char* name;
    const char* picture;
    Mesh mesh;
    bool solid;
    const char* alpha = "";
};

// A wall slab from one box, every face but the one it stands on.
Mesh Slab(const Box& box, float perUnit)
{
    Mesh mesh;
    AddBox(&mesh, box, FACE_ALL & ~FACE_BOTTOM, perUnit, perUnit);
    return mesh;
}

// The roof's measures: its ridge along z, its eaves overhanging the walls.
const float RIDGE = 4, EAVE_X = 2.3f, EAVE_Y = 2.85f, EAVE_Z = 2.2f;

// The shed's boards: the walls (back and sides 3 high, 0.2 thick, the front
// open), and the faces that close the roof from below and at its ends: the
// ceiling at the height of the eaves, over the walls and under the eaves
// around them, and the two gables.  Each is seen from outside only: from
// inside the roof nothing of them is drawn.  Whatever a player sees from
// below the eaves, at either end or through the open front, is boards; the
// slates show on the slopes, from above.
Mesh ShedWalls()
{
    Mesh mesh;
    const float wall = 3, t = 0.2f, perUnit = 0.25f;
    AddBox(&mesh, Box{-2, 2, 0, wall, -2, -2 + t}, FACE_ALL & ~FACE_BOTTOM, perUnit, perUnit);
    AddBox(&mesh, Box{-2, -2 + t, 0, wall, -2 + t, 2}, FACE_ALL & ~FACE_BOTTOM, perUnit, perUnit);
    AddBox(&mesh, Box{2 - t, 2, 0, wall, -2 + t, 2}, FACE_ALL & ~FACE_BOTTOM, perUnit, perUnit);
    Corner top{0, RIDGE, 0, 0.5f, 0.25f};
    for (float z : {EAVE_Z, -EAVE_Z})
    {
        Corner left{-EAVE_X, EAVE_Y, z, 0, 0}, right{EAVE_X, EAVE_Y, z, 1, 0};
        top.z = z;
        if (z > 0)
        {
            AddTriangle(&mesh, left, right, top);
        }
        else
        {
            AddTriangle(&mesh, right, left, top);
        }
    }
    const float x = EAVE_X, y = EAVE_Y, z = EAVE_Z;
    AddQuad(&mesh, {-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}, 2 * x * perUnit, 2 * z * perUnit);
    return mesh;
}

// A pitched roof over the shed: the two slopes of slates, which with the
// ceiling and the gables of the walls close one volume.  A camera passing
// through it sees nothing of it, and one beneath sees the ceiling above it.
Mesh ShedRoof()
{
    Mesh mesh;
    const float x = EAVE_X, y = EAVE_Y, z = EAVE_Z;
    AddQuad(&mesh, {x, y, z}, {x, y, -z}, {0, RIDGE, -z}, {0, RIDGE, z}, 2, 1);
    AddQuad(&mesh, {-x, y, -z}, {-x, y, z}, {0, RIDGE, z}, {0, RIDGE, -z}, 2, 1);
    return mesh;
}

Mesh HomeMat()
{
    Mesh mesh;
    AddBox(&mesh, Box{-1.2f, 1.2f, 0.03f, 0.03f, -1.2f, 1.2f}, FACE_TOP, 0, 0);
    return mesh;
}

// The crowns start above the follow camera's highest point over the ground
// (6 above the player's feet, and its near plane half a unit further), so
// that the camera turning round a player beside a tree never enters one nor
// stops just short of one; the core trunk carries them up from the trunk.
const float CROWN_BASE = 6.7f;
// The trunks reach into the crowns, so a tree reads as one tree from below.
const float TRUNK_HEIGHT = CROWN_BASE + 0.8f;

Mesh RoundCrown()
{
    Mesh mesh;
    const float lift = CROWN_BASE - 2.9f;
    AddSphere(&mesh, {0, 4.4f + lift, 0}, 1.8f, 1.5f, 1.8f, 6, 10);
    AddSphere(&mesh, {0.9f, 3.9f + lift, 0.6f}, 1.1f, 0.9f, 1.1f, 4, 8);
    AddSphere(&mesh, {-0.8f, 4.8f + lift, -0.5f}, 1.0f, 0.9f, 1.0f, 4, 8);
    return mesh;
}

Mesh PineCrown()
{
    Mesh mesh;
    const float lift = CROWN_BASE - 2.2f;
    AddCone(&mesh, 0, 0, 1.8f, 2.2f + lift, 4.4f + lift, 9);
    AddCone(&mesh, 0, 0, 1.4f, 3.5f + lift, 5.5f + lift, 9);
    AddCone(&mesh, 0, 0, 0.9f, 4.8f + lift, 6.4f + lift, 9);
    return mesh;
}

std::vector<Leaf> Leaves()
{
    std::vector<Leaf> leaves;
    Mesh ground;
    AddBox(&ground, Box{-100, 100, 0, 0, -100, 100}, FACE_TOP, 0.25f, 0.25f);
    leaves.push_back({"world/meadow.leaf", "world/grass.bmp", ground, true});
    leaves.push_back({"world/boundary.leaf", "world/stone.bmp", Slab(Box{-23, 23, 0, 1.5f, -0.5f, 0.5f}, 0.5f), true});
    Mesh crate;
    AddBox(&crate, Box{-1, 1, 0, 2, -1, 1}, FACE_ALL, 0, 0);
    leaves.push_back({"world/crate.leaf", "world/crate.bmp", crate, true});
    Mesh ramp;
    AddWedge(&ramp, 1);
    leaves.push_back({"world/ramp.leaf", "world/crate.bmp", ramp, true});
    Mesh longRamp;
    AddWedge(&longRamp, 1, 2, 2);
    leaves.push_back({"world/ramp2_2_4.leaf", "world/crate.bmp", longRamp, true});
    leaves.push_back({"world/shedwalls.leaf", "world/shedboards.bmp", ShedWalls(), true});
    leaves.push_back({"world/shedroof.leaf", "world/roof.bmp", ShedRoof(), true});
    leaves.push_back({"world/homemat.leaf", "world/homemat.bmp", HomeMat(), false});
    leaves.push_back({"world/shedblock.leaf", "world/bricks.bmp", Slab(Box{-2, 2, 0, 10, -2, 2}, 0.5f), true});
    Mesh oak;
    AddPrism(&oak, 0, 0, 0.55f, 0, TRUNK_HEIGHT, 7, 2, true);
    leaves.push_back({"world/oaktrunk.leaf", "world/bark.bmp", oak, true});
    Mesh birch;
    AddPrism(&birch, 0, 0, 0.55f, 0, TRUNK_HEIGHT, 7, 1, true);
    leaves.push_back({"world/birchtrunk.leaf", "world/birch.bmp", birch, true});
    Mesh core;
    AddPrism(&core, 0, 0, 0.45f, 0, CROWN_BASE + 0.8f, 7, 2, false);
    leaves.push_back({"world/core.leaf", "world/bark.bmp", core, false});
    leaves.push_back({"world/roundcrown.leaf", "world/foliage.bmp", RoundCrown(), false});
    leaves.push_back({"world/pinecrown.leaf", "world/pine.bmp", PineCrown(), false});
    Mesh melon;
    AddSphere(&melon, {0, 0, 0}, 0.45f, 0.4f, 0.45f, 6, 12);
    leaves.push_back({"world/melon.leaf", "world/melon.bmp", melon, false});
    Mesh bean;
    AddSphere(&bean, {0, -0.08f, 0}, 0.55f, 0.28f, 0.3f, 8, 14, 0.26f);
    leaves.push_back({"world/bean.leaf", "world/bean.bmp", bean, false});
    Mesh water;
    AddBox(&water, Box{-100, 100, 0, 0, -100, 100}, FACE_TOP | FACE_BOTTOM, 0.1f, 0.1f);
    leaves.push_back({"world/water.leaf", "world/water.bmp", water, false, "world/water_a.bmp"});
    Mesh plate;
    AddBox(&plate, Box{-3, 3, 0, 0.4f, -3, 3}, FACE_ALL, 0.5f, 0.5f);
    leaves.push_back({"world/plate.leaf", "world/stone.bmp", plate, true});
    return leaves;
}

struct Solid
{
    const char* name;
    std::vector<Placement> parts;
};

Placement At(const char* leaf)
{
    return Placement{leaf, 0, 0, 0, 0, 0, 0};
}

Placement Marker(float x, float y, float z)
{
    return Placement{"marker.visb", x, y, z, 0, 0, 0};
}

// The meadow's markers: a 4 x 4 grid on the lanes halfway between the grid
// spots (-15 to 20, every 5) of the default play area, 10 apart, inside its
// walls at 22.
std::vector<Placement> Meadow()
{
    std::vector<Placement> parts = {At("world/meadow.leaf")};
    for (float x : {-12.5f, -2.5f, 7.5f, 17.5f})
    {
        for (float z : {-12.5f, -2.5f, 7.5f, 17.5f})
        {
            parts.push_back(Marker(x, 1, z));
        }
    }
    return parts;
}

std::vector<Placement> Trunk(const char* leaf)
{
    return {At(leaf), Marker(1.5f, 1, 0), Marker(0, 1, 1.5f), Marker(-1.5f, 1, 0), Marker(0, 1, -1.5f)};
}

const std::vector<Solid> SOLIDS = {
    {"meadow.comp", Meadow()},
    {"boundary.comp", {At("world/boundary.leaf")}},
    {"crate.comp", {At("world/crate.leaf"), Marker(0, 3, 0)}},
    {"ramp.comp", {Placement{"world/ramp.leaf", 0, 0, 0, 0, 90, 0}, Marker(0, 2, 0)}},
    // The foot's marker on the ground just past the low edge, the top's a
    // unit above the high edge: the walk between them climbs the slope.
    {"ramp2_2_4.comp", {At("world/ramp2_2_4.leaf"), Marker(0, 1, 2), Marker(0, 3, -2)}},
    {"shed.comp", {At("world/shedwalls.leaf"), At("world/shedroof.leaf"), At("world/homemat.leaf")}},
    {"shedblock.comp", {At("world/shedblock.leaf")}},
    {"trunk1.comp", Trunk("world/oaktrunk.leaf")},
    {"trunk2.comp", Trunk("world/birchtrunk.leaf")},
    {"leaves1.comp", {At("world/roundcrown.leaf"), At("world/core.leaf")}},
    {"leaves2.comp", {At("world/pinecrown.leaf"), At("world/core.leaf")}},
    {"bonus.comp", {At("world/melon.leaf")}},
    {"bean.comp", {At("world/bean.leaf")}},
    {"water.comp", {At("world/water.leaf")}},
    {"plate.comp", {At("world/plate.leaf")}},
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: makeworld OUTPUT_FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    File::SetRoot(folder, "/");
    bool ok = true;
    for (const Picture& picture : PICTURES)
    {
        ok = ok && WriteBmp24(folder + "/" + picture.name, picture.paint());
    }
    for (const Leaf& leaf : Leaves())
    {
        LeafOptions options;
        options.picture = leaf.picture;
        options.solid = leaf.solid;
        options.alpha = leaf.alpha;
        ok = ok && WriteLeaf(leaf.name, leaf.mesh, options);
    }
    for (const Solid& solid : SOLIDS)
    {
        ok = ok && WriteComposite(solid.name, solid.parts);
    }
    ok = ok && WriteGameOver();
    if (!ok)
    {
        std::fprintf(stderr, "makeworld: could not write the scenery into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
