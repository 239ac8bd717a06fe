// Letter solids for tests of 3-D text, menus and numbers: the letter solid
// "_c_.comp" of a character as one flat, untextured square lying facing up,
// from x = 0 to the width and from z = -height (the letter's top) to 0, so
// that where a letter is drawn is easy to tell.
#ifndef TREVALDER_TEST_LETTER_FILES_H
#define TREVALDER_TEST_LETTER_FILES_H

#include "support/LeafFiles.h"

namespace Trevalder
{

void WriteSquareLetter(const SceneFiles& files, char c, float width, float height = 1.0f);

} // namespace Trevalder

#endif
