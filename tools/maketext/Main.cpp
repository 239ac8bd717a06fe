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
    File::SetRoot(folder, "/");
    if (!WriteLetters(font) || !WritePictures(File::s_root, font))
    {
        std::fprintf(stderr, "maketext: could not write the letters and pictures into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
