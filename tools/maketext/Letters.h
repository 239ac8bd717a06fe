// The 3-D letters and digits of the game's text and numbers, made from the
// outlines of a TrueType font.
//
// Each character c gets the composite "_c_.comp" (the letter solid the text
// factory and the numbers load) of two leaves:
//   letters/<c>.leaf        the glyph, lying flat and facing up: its outline
//                           in the x-z plane (x to the right, the top of the
//                           glyph towards -z, the baseline at z = 0) raised
//                           into a slab LETTER_DEPTH high, top face and side
//                           walls, no bottom
//   letters/<c>_width.leaf  an invisible solid strip from x = 0 to the
//                           character's advance, so that the letter's
//                           measured width is its advance and letters set
//                           side by side keep the font's spacing
// The full stop is named "stop" in the letters folder.  Digits all advance
// DIGIT_WIDTH, the spacing of the on-screen numbers, their glyphs centred in
// it.  Every glyph shares "letters/letter.bmp": a pale face shading darker
// towards the baseline and dark walls, which the text's colours tint.
#ifndef TREVALDER_TOOLS_LETTERS_H
#define TREVALDER_TOOLS_LETTERS_H

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Trevalder
{

// Every character that has a letter solid: the game's texts are lower case.
extern const char* const LETTER_CHARACTERS;

// Writes every letter solid and the letter picture under the data root
// (File::s_root) from the font's outlines; false, with a line on standard
// error, on any failure.
bool WriteLetters(FT_Face face);

} // namespace Trevalder

#endif
