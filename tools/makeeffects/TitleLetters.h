// The title word as a leaf mesh of block letters: every lit cell of a 5 x 7
// letter grid is a small box, and only the box faces that no neighbouring
// box covers are written.  The letters stand in the x-z plane, their height
// along -z and their thickness along y, as 3-D text is modelled (its draw
// turns it upright), centred on the origin.  The mesh is textured by an
// automatic texture method: the picture runs across the word from left to
// right.
#ifndef TREVALDER_TOOLS_TITLE_LETTERS_H
#define TREVALDER_TOOLS_TITLE_LETTERS_H

#include <string>

namespace Trevalder
{

// Writes the leaf file name under the data root (File::s_root) for the word
// (letters V, O, R, N are known) with the named picture; false when the file
// cannot be written.
bool WriteTitleLeaf(const std::string& name, const std::string& word, const std::string& picture);

} // namespace Trevalder

#endif
