// Character fixtures: a small MD2 figure with short named animations
// ("stand" 16 frames, "run" and "walk" 2, "paina", "jump" and "deatha" 3),
// its two skins ("fig_blink.bmp" dark blue, "fig.bmp" white) and the text
// of character lists and records that name them.
#ifndef TREVALDER_TEST_CHARACTER_FILES_H
#define TREVALDER_TEST_CHARACTER_FILES_H

#include "support/TempDir.h"

#include <string>

namespace Trevalder
{

// Frame counts of the figure's animations.
const int FIG_STAND_FRAMES = 16;
const int FIG_SHORT_FRAMES = 3; // pain, jump, death

// Writes "fig.md2", "fig_blink.bmp" and "fig.bmp" into the folder.
void WriteCharacterFiles(const TempDir& dir);

// A version 3 character list of the figure's mesh and the given entries.
std::string CharacterList(int count, const std::string& entries);
// Entries of the figure: a blinking one (both skins) and a one-skin one.
std::string BlinkingEntry(const std::string& id);
std::string RegularEntry(const std::string& id);

// Writes "charlist.txt" with a blinking "fig" and a regular "plain" and
// loads it into the library; false when the load fails.  Loading binds the
// skins, so the caller needs a GL context.
bool LoadFigureLibrary(const TempDir& dir);

} // namespace Trevalder

#endif
