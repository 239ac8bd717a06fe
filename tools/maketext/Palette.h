// The few colours the pictures of the screens and the letters are painted
// with, so that keys, buttons, backgrounds and letters look of one piece.
#ifndef TREVALDER_TOOLS_PALETTE_H
#define TREVALDER_TOOLS_PALETTE_H

namespace Trevalder
{

struct Rgb
{
    unsigned char r, g, b;
};

namespace Palette
{
const Rgb WHITE = {255, 255, 255};
const Rgb PALE = {226, 230, 240};
const Rgb MIST = {190, 198, 218};
const Rgb SLATE = {104, 112, 138};
const Rgb INK = {44, 48, 66};
const Rgb SKY = {150, 190, 230};
const Rgb DEEP = {70, 110, 175};
const Rgb ROSE = {226, 128, 128};
const Rgb SUN = {244, 206, 104};
const Rgb LEAF = {120, 180, 100};
} // namespace Palette

// a + (b - a) * f, f from 0 to 1.
inline Rgb Mix(Rgb a, Rgb b, float f)
{
    auto mix = [f](unsigned char x, unsigned char y) {
        return static_cast<unsigned char>(x + (static_cast<float>(y) - x) * f + 0.5f);
    };
    return Rgb{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

} // namespace Trevalder

#endif
