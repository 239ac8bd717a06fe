// The contact sheet of the data set: every scene and character of the
// archive drawn by the game's own loaders and renderers into one picture,
// one tile each, so that a person can look the whole data set over at once.
//
// The subjects are the scene files at the top level of the archive (the
// files the game names; folders hold their parts), text files under the
// configured language, every character (each MD2 mesh of the top level
// with the skin of the same name) in a few frames of its animations, and
// the overlay of play: a score, the high score and the level timer part
// way down.  Each subject is drawn in a 640 x 480 frame with
// the game's projection, lit from above, and shrunk into a tile with its
// name along the bottom.
//
// Needs a current GL context of at least 640 x 480 and Prepare() first.
#ifndef TREVALDER_TOOLS_CONTACT_SHEET_H
#define TREVALDER_TOOLS_CONTACT_SHEET_H

#include "common/BmpWriter.h"

#include <string>
#include <vector>

namespace Trevalder
{

class ContactSheet
{
public:
    static constexpr int FRAME_WIDTH = 640;
    static constexpr int FRAME_HEIGHT = 480;
    static constexpr int SHRINK = 4;
    static constexpr int TILE_WIDTH = FRAME_WIDTH / SHRINK;
    static constexpr int TILE_HEIGHT = FRAME_HEIGHT / SHRINK;
    static constexpr int COLUMNS = 10;
    static const unsigned char BACKGROUND[3];

    struct Subject
    {
        enum Kind
        {
            SCENE,   // looked at from above and in front
            SKY,     // looked at from inside
            OVERLAY, // flat text on the screen
            CHARACTER,
            PLAY_OVERLAY, // the score and the level timer over play
            LEVEL         // a generated level seen from above
        };
        Kind kind;
        std::string name;   // scene file, or character id
        std::string label;  // what the tile says
        int animation;      // characters only
        int frame;
        int level = 0;      // generated levels only: the level's id (0 for level 1)
    };

    // Sets up what drawing needs: the built-in configuration, the data root
    // (the folder of the archive), the archive, the font, the leaf renderer
    // and the polygon drawer.  False, after a line on standard output, when
    // the archive or the font cannot be read.
    static bool Prepare(const std::string& archivePath);

    // Every subject of the open archive, scenes in name order, then the
    // characters in list order, then the overlay of play when the archive
    // holds the level timer's gauge, then levels 1, 2 and 3 (ids 0 to 2,
    // labelled as the game announces them) when it holds the workers file.
    static std::vector<Subject> FindSubjects();

    // Draws the subject into the current window and shrinks it into *pTile
    // (the tile shows the background only when the subject cannot be
    // loaded, which is also reported).  False when it cannot be loaded.
    static bool RenderTile(const Subject& subject, RgbImage* pTile);

    // The tiles in rows of COLUMNS, with a gap between them.
    static RgbImage Assemble(const std::vector<RgbImage>& tiles);

    // True when fewer than one pixel in a hundred of the tile, its label
    // strip left out, differs from the background.
    static bool IsEmpty(const RgbImage& tile);

private:
    static bool DrawScene(const Subject& subject);
    static bool DrawCharacter(const Subject& subject);
    static bool DrawPlayOverlay(const Subject& subject);
    static bool DrawLevel(const Subject& subject);
    static void DrawLabel(const std::string& label);
};

} // namespace Trevalder

#endif
