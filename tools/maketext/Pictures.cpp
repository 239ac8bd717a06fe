#include "Pictures.h"

#include "Palette.h"
#include "common/BmpWriter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Trevalder
{

namespace
{

const int ICON_SIZE = 64;
const int TILE_SIZE = 256;
// Octagon spacing of the backgrounds; divides TILE_SIZE, so they tile.
const int OCTAGON_PITCH = 64;

void Put(RgbImage* pImage, int x, int y, Rgb8 c)
{
    pImage->Set(x, y, c.r, c.g, c.b);
}

float Clamp01(float v)
{
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// Signed distance from the pixel centre (x, y) to the edge of a rounded
// square inset by `inset` pixels with corners of radius `radius`; negative
// inside.
float RoundedSquareDistance(int x, int y, float inset, float radius)
{
    float half = ICON_SIZE / 2.0f - inset;
    float px = std::fabs(x + 0.5f - ICON_SIZE / 2.0f) - (half - radius);
    float py = std::fabs(y + 0.5f - ICON_SIZE / 2.0f) - (half - radius);
    float outside = std::sqrt(std::max(px, 0.0f) * std::max(px, 0.0f) + std::max(py, 0.0f) * std::max(py, 0.0f));
    return outside + std::min(std::max(px, py), 0.0f) - radius;
}

float CircleDistance(int x, int y, float radius)
{
    float dx = x + 0.5f - ICON_SIZE / 2.0f, dy = y + 0.5f - ICON_SIZE / 2.0f;
    return std::sqrt(dx * dx + dy * dy) - radius;
}

// Alpha picture: white inside the shape, black outside, one pixel of
// smoothing at the edge.
template <class Distance>
RgbImage AlphaPicture(Distance distance)
{
    return PaintPicture(ICON_SIZE, ICON_SIZE, [&distance](int x, int y) {
        unsigned char a = static_cast<unsigned char>(255 * Clamp01(0.5f - distance(x, y)));
        return Rgb8{a, a, a};
    });
}

const float KEY_INSET = 2;
const float KEY_RADIUS = 12;
const float KEY_BEVEL = 7;

// The key cap: a pale face in a bevelled rim, lit from the top left.  Pale,
// so that the key help can tint each key with its own colour.
RgbImage KeyPicture()
{
    return PaintPicture(ICON_SIZE, ICON_SIZE, [](int x, int y) {
        float d = RoundedSquareDistance(x, y, KEY_INSET, KEY_RADIUS);
        if (d > -1.5f)
        {
            return Palette::INK;
        }
        if (d > -KEY_BEVEL)
        {
            // Rim: lighter towards the top left, darker to the bottom right.
            float light = Clamp01(0.5f + ((ICON_SIZE - x) + (ICON_SIZE - y) - ICON_SIZE) / (1.4f * ICON_SIZE));
            return Mix(Palette::SLATE, Palette::WHITE, light);
        }
        return Mix(Palette::PALE, Palette::WHITE, Clamp01(1.0f - y / static_cast<float>(ICON_SIZE)));
    });
}

const float BUTTON_RADIUS = 30;

// A round joystick button of the colour with its letter in white.
RgbImage ButtonPicture(FT_Face face, Rgb8 colour, char letter)
{
    RgbImage image = PaintPicture(ICON_SIZE, ICON_SIZE, [colour](int x, int y) {
        // A soft highlight towards the top left, a dark ring at the edge.
        if (CircleDistance(x, y, BUTTON_RADIUS) > -3)
        {
            return Mix(colour, Palette::INK, 0.6f);
        }
        float dx = x - ICON_SIZE * 0.38f, dy = y - ICON_SIZE * 0.35f;
        float shine = Clamp01(1.0f - std::sqrt(dx * dx + dy * dy) / (ICON_SIZE * 0.6f));
        return Mix(Mix(colour, Palette::INK, 0.25f), Mix(colour, Palette::WHITE, 0.35f), shine);
    });
    if (FT_Set_Pixel_Sizes(face, 0, 40) != 0 ||
        FT_Load_Char(face, static_cast<FT_ULong>(letter), FT_LOAD_RENDER) != 0)
    {
        return image;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    int left = (ICON_SIZE - static_cast<int>(bitmap.width)) / 2;
    int top = (ICON_SIZE - static_cast<int>(bitmap.rows)) / 2;
    for (int by = 0; by < static_cast<int>(bitmap.rows); ++by)
    {
        for (int bx = 0; bx < static_cast<int>(bitmap.width); ++bx)
        {
            int x = left + bx, y = top + by;
            if (x < 0 || y < 0 || x >= ICON_SIZE || y >= ICON_SIZE)
            {
                continue;
            }
            float coverage = bitmap.buffer[by * bitmap.pitch + bx] / 255.0f;
            size_t i = (static_cast<size_t>(y) * ICON_SIZE + x) * 3;
            Rgb8 under = {image.rgb[i], image.rgb[i + 1], image.rgb[i + 2]};
            Put(&image, x, y, Mix(under, Palette::WHITE, coverage));
        }
    }
    return image;
}

// Regular octagons in rows and columns with small squares between their
// corners, a thin grout between the tiles; each octagon shades lighter
// towards its middle.
RgbImage OctagonPicture(Rgb8 octagon, Rgb8 octagonMiddle, Rgb8 square, Rgb8 grout)
{
    const float half = OCTAGON_PITCH / 2.0f;
    const float grout2 = 1.5f;
    return PaintPicture(TILE_SIZE, TILE_SIZE, [=](int x, int y) {
        float u = std::fabs(std::fmod(x + 0.5f, static_cast<float>(OCTAGON_PITCH)) - half);
        float v = std::fabs(std::fmod(y + 0.5f, static_cast<float>(OCTAGON_PITCH)) - half);
        // Distance inside the octagon's edges (the straight ones at half,
        // the diagonal ones at half from the middle too).
        float diagonal = (u + v) / std::sqrt(2.0f);
        float inside = std::min(half - std::max(u, v), half - diagonal);
        if (inside > grout2)
        {
            float f = Clamp01(1.0f - std::max(std::max(u, v), diagonal) / half);
            return Mix(octagon, octagonMiddle, f);
        }
        if (inside > -grout2 && diagonal <= half + grout2 * 1.5f)
        {
            return grout;
        }
        return square;
    });
}

// The level timer: a dark, rounded panel holding a clock face in its left
// square and a sunken trough to its right, and the bar that fills the
// trough.  The panel is drawn over 8 x 1 text cells (its pixels square);
// the bar is squeezed towards its left end as time runs out, so it varies
// only from top to bottom.
const int TIMER_WIDTH = 256;
const int TIMER_HEIGHT = 32;
const float TIMER_RADIUS = 10;
const int TIMER_BAR_HEIGHT = 16;

float PanelDistance(int x, int y)
{
    float halfW = TIMER_WIDTH / 2.0f - 1, halfH = TIMER_HEIGHT / 2.0f - 1;
    float px = std::fabs(x + 0.5f - TIMER_WIDTH / 2.0f) - (halfW - TIMER_RADIUS);
    float py = std::fabs(y + 0.5f - TIMER_HEIGHT / 2.0f) - (halfH - TIMER_RADIUS);
    float outside = std::sqrt(std::max(px, 0.0f) * std::max(px, 0.0f) + std::max(py, 0.0f) * std::max(py, 0.0f));
    return outside + std::min(std::max(px, py), 0.0f) - TIMER_RADIUS;
}

RgbImage TimerPanelPicture()
{
    const float clockX = TIMER_HEIGHT / 2.0f, clockY = TIMER_HEIGHT / 2.0f, clockRadius = 11;
    return PaintPicture(TIMER_WIDTH, TIMER_HEIGHT, [=](int x, int y) {
        if (PanelDistance(x, y) > -2)
        {
            return Palette::MIST;
        }
        float dx = x + 0.5f - clockX, dy = y + 0.5f - clockY;
        float r = std::sqrt(dx * dx + dy * dy);
        if (r < clockRadius)
        {
            // Hands at twelve and three o'clock, a rim around the face.
            bool hand = (std::fabs(dx) < 1.2f && dy < 0 && dy > -8) || (std::fabs(dy) < 1.2f && dx > 0 && dx < 6);
            if (hand || r > clockRadius - 2)
            {
                return Palette::INK;
            }
            return Palette::SUN;
        }
        // The trough, from the 40th pixel to 8 short of the right end.
        if (x >= 40 && x < TIMER_WIDTH - 8 && y >= 8 && y < TIMER_HEIGHT - 8)
        {
            return Mix(Palette::INK, Palette::SLATE, 0.25f);
        }
        return Mix(Palette::SLATE, Palette::INK, Clamp01(y / static_cast<float>(TIMER_HEIGHT)));
    });
}

RgbImage TimerPanelAlpha()
{
    return PaintPicture(TIMER_WIDTH, TIMER_HEIGHT, [](int x, int y) {
        unsigned char a = static_cast<unsigned char>(230 * Clamp01(0.5f - PanelDistance(x, y)));
        return Rgb8{a, a, a};
    });
}

RgbImage TimerBarPicture()
{
    return PaintPicture(TIMER_WIDTH, TIMER_BAR_HEIGHT, [](int, int y) {
        // Light along the top, deeper below, like a lit tube.
        float f = (y + 0.5f) / TIMER_BAR_HEIGHT;
        return f < 0.3f ? Mix(Palette::WHITE, Palette::SUN, f / 0.3f) : Mix(Palette::SUN, Palette::ROSE, (f - 0.3f) / 0.7f);
    });
}

} // namespace

bool WritePictures(const std::string& folder, FT_Face face)
{
    auto keyShape = [](int x, int y) { return RoundedSquareDistance(x, y, KEY_INSET, KEY_RADIUS); };
    auto buttonShape = [](int x, int y) { return CircleDistance(x, y, BUTTON_RADIUS); };
    bool ok = WriteBmp24(folder + "key2.bmp", KeyPicture()) &&
              WriteBmp24(folder + "key2_a.bmp", AlphaPicture(keyShape)) &&
              WriteBmp24(folder + "btn_a3.bmp", ButtonPicture(face, Palette::LEAF, 'A')) &&
              WriteBmp24(folder + "btn_b3.bmp", ButtonPicture(face, Palette::ROSE, 'B')) &&
              WriteBmp24(folder + "btn_a_a3.bmp", AlphaPicture(buttonShape)) &&
              WriteBmp24(folder + "oct_t.bmp", OctagonPicture(Palette::SKY, Palette::PALE, Palette::DEEP, Palette::WHITE)) &&
              WriteBmp24(folder + "oct_t3.bmp", OctagonPicture(Palette::PALE, Palette::WHITE, Palette::SUN, Palette::MIST)) &&
              WriteBmp24(folder + "timer_bg.bmp", TimerPanelPicture()) &&
              WriteBmp24(folder + "timer_bg_a.bmp", TimerPanelAlpha()) &&
              WriteBmp24(folder + "timer_bar.bmp", TimerBarPicture());
    return ok;
}

} // namespace Trevalder
