// Writes 24-bit PNG files for the data-set tools, with no library beyond
// the standard one: the pixels go into stored (uncompressed) deflate blocks,
// which every PNG reader accepts.  Meant for pictures that people look at
// (the contact sheet), not for the game, which reads BMP files.
#ifndef TREVALDER_TOOLS_PNG_WRITER_H
#define TREVALDER_TOOLS_PNG_WRITER_H

#include "common/BmpWriter.h"

#include <string>

namespace Trevalder
{

// Writes the image (top row first) to path; false, with a line on standard
// error, when the file cannot be written whole.
bool WritePng(const std::string& path, const RgbImage& image);

} // namespace Trevalder

#endif
