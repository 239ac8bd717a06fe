#include "WorldPictures.h"

#include "common/PixelHash.h"

#include <cmath>

namespace Trevalder
{

namespace
{

using WorldPictures::SIZE;

// The palette.
const Rgb8 GRASS = {92, 156, 66};
const Rgb8 GRASS_DARK = {68, 128, 52};
const Rgb8 GRASS_LIGHT = {128, 184, 86};
const Rgb8 STONE = {156, 154, 146};
const Rgb8 STONE_LIGHT = {186, 184, 174};
const Rgb8 STONE_DARK = {104, 102, 98};
const Rgb8 WOOD = {200, 150, 88};
const Rgb8 WOOD_LIGHT = {226, 184, 118};
const Rgb8 WOOD_DARK = {120, 78, 40};
const Rgb8 BARN = {178, 62, 46};
const Rgb8 BARN_DARK = {104, 34, 28};
const Rgb8 SLATE = {76, 90, 118};
const Rgb8 SLATE_LIGHT = {108, 124, 152};
const Rgb8 SLATE_DARK = {46, 54, 74};
const Rgb8 STRAW = {226, 194, 112};
const Rgb8 RED = {206, 48, 40};
const Rgb8 BRICK = {176, 100, 70};
const Rgb8 BRICK_DARK = {128, 70, 52};
const Rgb8 MORTAR = {190, 180, 160};
const Rgb8 BARK = {116, 80, 50};
const Rgb8 BARK_DARK = {74, 50, 32};
const Rgb8 BIRCH = {234, 232, 222};
const Rgb8 BIRCH_MARK = {52, 50, 48};
const Rgb8 LEAF = {70, 148, 56};
const Rgb8 LEAF_LIGHT = {118, 188, 84};
const Rgb8 LEAF_DARK = {42, 104, 40};
const Rgb8 PINE = {40, 106, 70};
const Rgb8 PINE_DARK = {24, 72, 48};
const Rgb8 MELON = {92, 170, 66};
const Rgb8 MELON_DARK = {38, 104, 38};
const Rgb8 BEAN = {146, 58, 168};
const Rgb8 BEAN_LIGHT = {204, 132, 224};
const Rgb8 WATER = {40, 96, 170};
const Rgb8 WATER_LIGHT = {120, 170, 220};
const Rgb8 MARKER = {244, 206, 48};
const Rgb8 MARKER_DARK = {58, 44, 30};

// A repeatable pseudo-random value in [0, 1) for a pixel and a seed.
float Hash(int x, int y, int seed)
{
    return (PixelHash(x, y, seed) & 0xffffff) / float(0x1000000);
}

template <typename Paint>
RgbImage Paint64(Paint paint)
{
    return PaintPicture(SIZE, SIZE, paint);
}

// Distance between two pixels on the torus of a tiling picture.
float WrapDistance(float x0, float y0, float x1, float y1)
{
    float dx = std::fabs(x0 - x1), dy = std::fabs(y0 - y1);
    dx = std::fmin(dx, SIZE - dx);
    dy = std::fmin(dy, SIZE - dy);
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

namespace WorldPictures
{

RgbImage Grass()
{
    return Paint64([](int x, int y) {
        float n = Hash(x, y, 1);
        // Short upright blades: a dark pixel often has a dark one above it.
        bool blade = Hash(x, y / 3, 2) > 0.86f;
        if (blade)
        {
            return GRASS_DARK;
        }
        if (n > 0.93f)
        {
            return GRASS_LIGHT;
        }
        return Mix(GRASS, GRASS_LIGHT, n * 0.3f);
    });
}

RgbImage Stone()
{
    // Four courses of 16 rows; each course is cut into stones of varying
    // width, the cuts of a course taken from its own seed.
    return Paint64([](int x, int y) {
        int course = y / 16;
        int row = y % 16;
        int shift = course * 13;
        int cx = (x + shift) % SIZE;
        int stoneStart = 0;
        for (int edge = 0; edge < SIZE;)
        {
            int width = 12 + int(Hash(course, edge, 3) * 10);
            if (cx < edge + width)
            {
                stoneStart = edge;
                break;
            }
            edge += width;
            stoneStart = edge;
        }
        bool mortar = row == 0 || cx == stoneStart;
        if (mortar)
        {
            return STONE_DARK;
        }
        float shade = Hash(course, stoneStart, 4) * 0.35f;
        Rgb8 c = Mix(STONE, STONE_DARK, shade);
        if (row == 1)
        {
            return Mix(c, STONE_LIGHT, 0.6f);
        }
        if (row == 15)
        {
            return Mix(c, STONE_DARK, 0.5f);
        }
        return Mix(c, STONE_LIGHT, Hash(x, y, 5) * 0.25f);
    });
}

RgbImage Crate()
{
    return Paint64([](int x, int y) {
        bool frame = x < 6 || y < 6 || x >= SIZE - 6 || y >= SIZE - 6;
        // The brace runs from the bottom left to the top right.
        bool brace = std::abs((SIZE - 1 - y) - x) < 5;
        if (frame || brace)
        {
            bool edge = x == 0 || y == 0 || x == SIZE - 1 || y == SIZE - 1 || x == 6 || y == 6 ||
                        x == SIZE - 7 || y == SIZE - 7;
            if (frame && edge)
            {
                return WOOD_DARK;
            }
            return Mix(WOOD_LIGHT, WOOD, Hash(x / 2, y, 6) * 0.5f);
        }
        bool seam = (x - 6) % 13 == 12;
        if (seam)
        {
            return WOOD_DARK;
        }
        return Mix(WOOD, WOOD_DARK, Hash(x, y / 4, 7) * 0.35f);
    });
}

RgbImage ShedBoards()
{
    return Paint64([](int x, int y) {
        if (x % 8 == 0)
        {
            return BARN_DARK;
        }
        float grain = Hash(x, y / 6, 8);
        return Mix(BARN, BARN_DARK, grain * 0.3f);
    });
}

RgbImage Roof()
{
    // Rows of slates 8 pixels high, each row's joints half a slate along;
    // the lower edge of each slate (towards the eaves, t = 0) is dark.
    return Paint64([](int x, int y) {
        int row = y / 8;
        int inRow = y % 8;
        int shifted = (x + (row % 2) * 8) % SIZE;
        if (inRow == 7 || shifted % 16 == 0)
        {
            return SLATE_DARK;
        }
        Rgb8 c = Mix(SLATE, SLATE_LIGHT, Hash(row, shifted / 16, 9) * 0.6f);
        return inRow == 0 ? Mix(c, SLATE_LIGHT, 0.5f) : c;
    });
}

RgbImage HomeMat()
{
    return Paint64([](int x, int y) {
        float d = WrapDistance(x + 0.5f, y + 0.5f, 32, 32);
        bool ring = (d > 20 && d < 26) || d < 8;
        if (x < 2 || y < 2 || x >= SIZE - 2 || y >= SIZE - 2)
        {
            return WOOD_DARK;
        }
        if (ring)
        {
            return RED;
        }
        return Mix(STRAW, WOOD, Hash(x, y, 10) * 0.3f);
    });
}

RgbImage Bricks()
{
    return Paint64([](int x, int y) {
        int row = y / 8;
        int shifted = (x + (row % 2) * 8) % SIZE;
        if (y % 8 == 7 || shifted % 16 == 15)
        {
            return MORTAR;
        }
        return Mix(BRICK, BRICK_DARK, Hash(row, shifted / 16, 11) * 0.6f);
    });
}

RgbImage Bark()
{
    return Paint64([](int x, int y) {
        // Grooves wander a little from row to row.
        int wobble = int(Hash(x / 8, y / 6, 12) * 3);
        bool groove = (x + wobble) % 8 < 2;
        return groove ? BARK_DARK : Mix(BARK, BARK_DARK, Hash(x, y, 13) * 0.3f);
    });
}

RgbImage Birch()
{
    return Paint64([](int x, int y) {
        // Short dark bands across the trunk, two rows high.
        int band = y / 2;
        bool mark = Hash(band, 0, 14) > 0.7f && Hash(x / 6, band, 15) > 0.45f;
        return mark ? BIRCH_MARK : Mix(BIRCH, STONE_LIGHT, Hash(x, y, 16) * 0.4f);
    });
}

RgbImage Foliage()
{
    // Round clusters of light leaves on a dark ground, placed on a jittered
    // grid so that the picture tiles.
    return Paint64([](int x, int y) {
        float best = 100;
        float shade = 0;
        for (int gy = 0; gy < 4; ++gy)
        {
            for (int gx = 0; gx < 4; ++gx)
            {
                float cx = gx * 16 + 4 + Hash(gx, gy, 17) * 8;
                float cy = gy * 16 + 4 + Hash(gx, gy, 18) * 8;
                float d = WrapDistance(x + 0.5f, y + 0.5f, cx, cy);
                if (d < best)
                {
                    best = d;
                    shade = Hash(gx, gy, 19);
                }
            }
        }
        if (best > 9)
        {
            return LEAF_DARK;
        }
        // A few dark gaps between the leaves of a cluster.
        return Hash(x, y, 20) > 0.9f ? LEAF_DARK : Mix(LEAF, LEAF_LIGHT, shade * 0.7f);
    });
}

RgbImage Pine()
{
    return Paint64([](int x, int y) {
        // Chevrons pointing down the tree: rows of 8 pixels.
        int v = (y + std::abs((x % 16) - 8)) % 8;
        if (v == 0)
        {
            return PINE_DARK;
        }
        return Mix(PINE, PINE_DARK, Hash(x, y, 21) * 0.4f);
    });
}

RgbImage Melon()
{
    return Paint64([](int x, int y) {
        // Eight dark stripes round the melon, with ragged edges.
        int phase = (x + int(Hash(x / 4, y / 4, 22) * 3)) % 8;
        bool stripe = phase < 3;
        return stripe ? MELON_DARK : Mix(MELON, GRASS_LIGHT, Hash(x, y, 23) * 0.3f);
    });
}

RgbImage Bean()
{
    return Paint64([](int x, int y) {
        if (Hash(x / 2, y / 2, 24) > 0.96f)
        {
            return BEAN_LIGHT;
        }
        // A paler band along the bean's middle, where the light falls.
        float middle = 1.0f - std::fabs(y - 36.0f) / 32.0f;
        return Mix(BEAN, BEAN_LIGHT, middle * middle * 0.5f);
    });
}

RgbImage Water()
{
    return Paint64([](int x, int y) {
        // Crests of two waves crossing, whole periods across the picture so
        // that it tiles.
        const float k = 2 * 3.14159265f / SIZE;
        float crest = std::sin((x + y) * 2 * k) * 0.5f + std::sin((x - 2 * y) * k + 1) * 0.5f;
        float light = std::fmax(0.0f, crest) * 0.6f + Hash(x, y, 25) * 0.1f;
        return Mix(WATER, WATER_LIGHT, light);
    });
}

RgbImage WaterAlpha()
{
    return Paint64([](int, int) { return Rgb8{170, 170, 170}; });
}

RgbImage Diag()
{
    // Stripes 8 pixels wide across the diagonal; 64 holds four whole pairs
    // both ways, so the stripes run on across the picture's edges.
    return Paint64([](int x, int y) { return ((x + y) / 8) % 2 == 0 ? MARKER : MARKER_DARK; });
}

} // namespace WorldPictures

} // namespace Trevalder
