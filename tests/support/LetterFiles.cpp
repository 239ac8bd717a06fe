/*
 * Writes a letter as an untextured version-11 leaf square and a composite naming it; '.' is stored
 * under the stem "stop".
 */
#include "support/LetterFiles.h"

namespace Trevalder
{

void WriteSquareLetter(const SceneFiles& files, char c, float width, float height)
{
    std::string stem = std::string("letter_") + (c == '.' ? std::string("stop") : std::string(1, c));
    files.Write(stem + ".leaf", LeafFile(11, "4", 2, UpFacingSquare(0, width, 0, -height, 0), false));
    files.Write(std::string("_") + c + "_.comp", CompositeFile({{stem + ".leaf", 0, 0, 0, 0}}));
}

} // namespace Trevalder
