// contactsheet ARCHIVE PICTURE.png
//
// Draws every scene and character of the archive into one PNG (see
// ContactSheet.h).  Needs a display (run it under xvfb-run on a machine
// without one).  Prints one line per tile; the exit status is 1 when a
// subject cannot be loaded or draws nothing, 2 on bad arguments or when the
// archive, the font or the picture cannot be read or written.
#include "ContactSheet.h"
#include "common/PngWriter.h"

#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>

using namespace Trevalder;

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: contactsheet ARCHIVE PICTURE.png\n");
        return 2;
    }
    if (!std::getenv("DISPLAY"))
    {
        std::fprintf(stderr, "contactsheet: no display (try xvfb-run)\n");
        return 2;
    }
    int glutArgc = 1;
    glutInit(&glutArgc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DEPTH | GLUT_DOUBLE);
    glutInitWindowSize(ContactSheet::FRAME_WIDTH, ContactSheet::FRAME_HEIGHT);
    glutCreateWindow("contact sheet");
    if (!ContactSheet::Prepare(argv[1]))
    {
        return 2;
    }
    std::vector<ContactSheet::Subject> subjects = ContactSheet::FindSubjects();
    std::vector<RgbImage> tiles;
    bool allGood = true;
    for (const ContactSheet::Subject& subject : subjects)
    {
        RgbImage tile(0, 0);
        bool drawn = ContactSheet::RenderTile(subject, &tile);
        bool empty = ContactSheet::IsEmpty(tile);
        std::printf("%3d %s%s\n", static_cast<int>(tiles.size()), subject.label.c_str(),
                    !drawn ? "  (failed to load)" : empty ? "  (empty)" : "");
        allGood = allGood && drawn && !empty;
        tiles.push_back(tile);
    }
    if (tiles.empty() || !WritePng(argv[2], ContactSheet::Assemble(tiles)))
    {
        return 2;
    }
    std::printf("%d tiles written to %s\n", static_cast<int>(tiles.size()), argv[2]);
    return allGood ? 0 : 1;
}
