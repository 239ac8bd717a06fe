// The few colours the pictures of the screens and the letters are painted
// with, so that keys, buttons, backgrounds and letters look of one piece.
#ifndef TREVALDER_TOOLS_PALETTE_H
#define TREVALDER_TOOLS_PALETTE_H

#include "common/BmpWriter.h"

namespace Trevalder
{

namespace Palette
{
const Rgb8 WHITE = {255, 255, 255};
const Rgb8 PALE = {226, 230, 240};
const Rgb8 MIST = {190, 198, 218};
const Rgb8 SLATE = {104, 112, 138};
const Rgb8 INK = {44, 48, 66};
const Rgb8 SKY = {150, 190, 230};
const Rgb8 DEEP = {70, 110, 175};
const Rgb8 ROSE = {226, 128, 128};
const Rgb8 SUN = {244, 206, 104};
const Rgb8 LEAF = {120, 180, 100};
} // namespace Palette

} // namespace Trevalder

#endif
