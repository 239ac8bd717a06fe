// makecharacters: writes the game's characters into the folder given as its
// one argument: for each figure an MD2 mesh (name.md2) with every standard
// animation as named frames, its skin (name.bmp) and the same skin with the
// eyes shut (name_blink.bmp) for characters that blink.
#include "Figures.h"

#include <cstdio>
#include <string>

using namespace Trevalder;

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "Usage: makecharacters <output folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    bool ok = true;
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
