// The flat pictures of the screens: the key cap and the two joystick buttons
// of the key help (each with its alpha picture), the two tiled backgrounds
// of the text screens and the menus, and the level timer's panel (with its
// alpha picture) and bar.
#ifndef TREVALDER_TOOLS_PICTURES_H
#define TREVALDER_TOOLS_PICTURES_H

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

namespace Trevalder
{

// Writes the pictures into the folder (ending in "/"); the font gives the
// buttons their letters.  False, with a line on standard error, on failure.
bool WritePictures(const std::string& folder, FT_Face face);

} // namespace Trevalder

#endif
