// Makes the game's bitmap font from a TrueType font at build time.
//
//   makefont <font.ttf> <output folder>
//
// Writes three files into the output folder:
//   "wh256.bmp"                 the colour image: plain white, 256 x 256 (the
//                               water ripples use it as well, so it stays white)
//   "arial_256_8pt.bmp"         the alpha image: 256 glyphs in a 16 x 16 grid of
//                               16-pixel cells, white shapes on black; character
//                               code c sits in column c % 16 and row c / 16,
//                               row 0 at the top of the picture
//   "arial_256_8pt_widths.ini"  one header line, then "code=width" for the 256
//                               codes, the width being the glyph's advance in
//                               pixels of the image
// Codes map to Unicode as Latin-1; codes without a printable character (the
// control ranges) stay empty with width 0.
#include "common/BmpWriter.h"
#include "common/WriteBytes.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <string>

using namespace Trevalder;

namespace
{

const int IMAGE_SIZE = 256;
const int CELL = IMAGE_SIZE / 16;
// Glyph size in pixels and where the baseline sits within a cell, with room
// for descenders below it.  Glyphs keep off the outermost pixels of their
// cell: a glyph quad's edges are filtered half a texel into the neighbouring
// cells, which must show nothing there.
const int PIXEL_SIZE = 13;
const int BASELINE_FROM_BOTTOM = 4;
const int PEN_X = 1;
const int MARGIN = 1;

bool IsPrintable(int code)
{
    return (code >= 32 && code < 127) || code >= 160;
}

// Renders one glyph into its cell of the alpha image; returns its advance in
// pixels (0 when the font has no such glyph).
int RenderGlyph(FT_Face face, int code, RgbImage* pAlpha)
{
    if (!IsPrintable(code))
    {
        return 0;
    }
    FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
    {
        return 0;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int cellLeft = (code % 16) * CELL;
    const int cellTop = (code / 16) * CELL;
    const int originX = cellLeft + PEN_X;
    const int baselineY = cellTop + CELL - BASELINE_FROM_BOTTOM; // top-down rows

    for (unsigned row = 0; row < bitmap.rows; ++row)
    {
        for (unsigned col = 0; col < bitmap.width; ++col)
        {
            const int x = originX + slot->bitmap_left + static_cast<int>(col);
            const int y = baselineY - slot->bitmap_top + static_cast<int>(row);
            if (x < cellLeft + MARGIN || x >= cellLeft + CELL - MARGIN || y < cellTop + MARGIN ||
                y >= cellTop + CELL - MARGIN)
            {
                continue;
            }
            const unsigned char level = bitmap.buffer[row * bitmap.pitch + col];
            pAlpha->Set(x, y, level, level, level);
        }
    }
    return static_cast<int>(std::lround(slot->advance.x / 64.0));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: makefont <font.ttf> <output folder>\n");
        return 2;
    }
    const std::string ttf = argv[1];
    const std::string out = std::string(argv[2]) + "/";

    FT_Library library;
    if (FT_Init_FreeType(&library) != 0)
    {
        std::fprintf(stderr, "makefont: cannot start FreeType\n");
        return 1;
    }
    FT_Face face;
    if (FT_New_Face(library, ttf.c_str(), 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, PIXEL_SIZE) != 0)
    {
        std::fprintf(stderr, "makefont: cannot read font %s\n", ttf.c_str());
        FT_Done_FreeType(library);
        return 1;
    }

    RgbImage alpha(IMAGE_SIZE, IMAGE_SIZE);
    std::string widths = "[Widths]\n";
    for (int code = 0; code < 256; ++code)
    {
        int advance = RenderGlyph(face, code, &alpha);
        widths += std::to_string(code) + "=" + std::to_string(advance) + "\n";
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    RgbImage white(IMAGE_SIZE, IMAGE_SIZE);
    white.Fill(255, 255, 255);

    if (!WriteBmp24(out + "wh256.bmp", white) || !WriteBmp24(out + "arial_256_8pt.bmp", alpha))
    {
        return 1;
    }
    return WriteBytes(out + "arial_256_8pt_widths.ini", widths) ? 0 : 1;
}
