// Makes the 3-D letters and digits and the pictures of the screens.
//
//   maketext <font.ttf> <output folder>
//
// See Letters.h and Pictures.h for what is written.
#include "Letters.h"
#include "Pictures.h"
#include "foundation/File.h"

#include <cstdio>
#include <string>

using namespace Trevalder;

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: maketext FONT.ttf OUTPUT_FOLDER\n");
        return 2;
    }
    std::string font = argv[1];
    std::string folder = argv[2];
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0)
    {
        std::fprintf(stderr, "maketext: FreeType would not start\n");
        return 1;
    }
    FT_Face face;
    if (FT_New_Face(library, font.c_str(), 0, &face) != 0)
    {
        std::fprintf(stderr, "maketext: cannot read the font %s\n", font.c_str());
        FT_Done_FreeType(library);
        return 1;
    }
    File::SetRoot(folder, "/");
    bool ok = WriteLetters(face) && WritePictures(File::s_root, face);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (!ok)
    {
        std::fprintf(stderr, "maketext: could not write the letters and pictures into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
