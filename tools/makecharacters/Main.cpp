// makecharacters: writes the game's characters into the folder given as its
// one argument: for each figure an MD2 mesh (name.md2) with every standard
// animation as named frames, its skin (name.bmp) and the same skin with the
// eyes shut (name_blink.bmp) for characters that blink; and the collision
// volume that others bump into (charbox.comp, a plain grey box the size of
// the standing player, its leaf and picture in "characters/"; the game never
// draws it).
#include "Figures.h"

#include "common/SceneWriter.h"
#include "foundation/File.h"

#include <cstdio>
#include <string>

using namespace Trevalder;

namespace
{

bool WriteCharacterBox(const std::string& folder)
{
    // Six faces, each seen from outside (the figures' own Box is a rig part).
    const float w = 0.35f, h = 1.8f;
    Mesh box;
    AddQuad(&box, {-w, 0, w}, {w, 0, w}, {w, h, w}, {-w, h, w}, 1, 1);     // front, +z
    AddQuad(&box, {w, 0, -w}, {-w, 0, -w}, {-w, h, -w}, {w, h, -w}, 1, 1); // back
    AddQuad(&box, {w, 0, w}, {w, 0, -w}, {w, h, -w}, {w, h, w}, 1, 1);     // +x
    AddQuad(&box, {-w, 0, -w}, {-w, 0, w}, {-w, h, w}, {-w, h, -w}, 1, 1); // -x
    AddQuad(&box, {-w, h, w}, {w, h, w}, {w, h, -w}, {-w, h, -w}, 1, 1);   // top
    AddQuad(&box, {-w, 0, -w}, {w, 0, -w}, {w, 0, w}, {-w, 0, w}, 1, 1);   // bottom
    RgbImage plain(8, 8);
    plain.Fill(150, 150, 160);
    return WriteBmp24(folder + "characters/charbox.bmp", plain) &&
           WriteLeaf("characters/charbox.leaf", "characters/charbox.bmp", box) &&
           WriteComposite("charbox.comp", {Placement{"characters/charbox.leaf", 0, 0, 0, 0, 0, 0}});
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "Usage: makecharacters <output folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    File::SetRoot(argv[1], "/");
    bool ok = WriteCharacterBox(folder);
    for (const Figure& figure : MakeAllFigures())
    {
        ok = WriteMd2(folder + figure.name + ".md2", BuildMesh(figure)) && ok;
        ok = WriteBmp24(folder + figure.name + ".bmp", PaintSkin(figure, false)) && ok;
        ok = WriteBmp24(folder + figure.name + "_blink.bmp", PaintSkin(figure, true)) && ok;
    }
    if (!ok)
    {
        std::fprintf(stderr, "makecharacters: could not write every file into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
