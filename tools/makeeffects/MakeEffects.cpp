// Draws the pictures of the game's small effects and writes the title's
// block letters, into the folder given as the only argument:
//
//   spark.bmp, spark_a.bmp        a warm four-pointed sparkle (bursts, title)
//   spark3.bmp, spark3_a.bmp      a cool ring sparkle (the key help's burst)
//   fire32.bmp, fire32_a.bmp      the fire: its red, and a flame for the
//                                 smaller mipmap levels (the animation
//                                 rewrites the full-size picture)
//   melonbit.bmp, melonbit_a.bmp  a piece of melon with a pip (bonus bursts)
//   vorn_title.bmp                the colours that run across the title word
//   vorn_title.leaf               the title word in block letters
//   ripple_a.bmp                  a water ripple's ring: the opacity alone,
//                                 256 x 256 to match the plain white picture
//                                 "wh256.bmp" that colours it
//
// Every picture is paired with an alpha picture whose grey level is the
// opacity, as the game's texture cache reads them.
#include "TitleLetters.h"
#include "common/BmpWriter.h"
#include "foundation/File.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

using namespace Trevalder;

namespace
{
struct Rgb
{
    float r, g, b;
};

unsigned char Byte(float v)
{
    return static_cast<unsigned char>(std::max(0.0f, std::min(1.0f, v)) * 255.0f + 0.5f);
}

// A picture and its alpha picture from one function of the pixel's place,
// u and v from -1 to 1 (v up), giving the colour and the opacity.
bool WritePair(const std::string& folder, const std::string& name, int size,
               const std::function<void(float u, float v, Rgb* pColour, float* pAlpha)>& shade)
{
    RgbImage colour(size, size);
    RgbImage alpha(size, size);
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            float u = (x + 0.5f) / size * 2 - 1;
            float v = 1 - (y + 0.5f) / size * 2; // the image is handed over top row first
            Rgb c = {0, 0, 0};
            float a = 0;
            shade(u, v, &c, &a);
            colour.Set(x, y, Byte(c.r), Byte(c.g), Byte(c.b));
            alpha.Set(x, y, Byte(a), Byte(a), Byte(a));
        }
    }
    return WriteBmp24(folder + "/" + name + ".bmp", colour) && WriteBmp24(folder + "/" + name + "_a.bmp", alpha);
}

void Spark(float u, float v, Rgb* pColour, float* pAlpha)
{
    float r = std::sqrt(u * u + v * v);
    // A round glow with two thin beams across it.
    float glow = std::max(0.0f, 1 - r) * std::max(0.0f, 1 - r);
    float beams = std::max(0.0f, 1 - r) * (std::exp(-std::fabs(u) * 14) + std::exp(-std::fabs(v) * 14));
    float a = std::min(1.0f, glow * 1.5f + beams);
    *pColour = Rgb{1.0f, 0.95f, 0.6f + 0.4f * glow};
    *pAlpha = a;
}

void RingSpark(float u, float v, Rgb* pColour, float* pAlpha)
{
    float r = std::sqrt(u * u + v * v);
    float ring = std::exp(-(r - 0.6f) * (r - 0.6f) * 60);
    float core = std::max(0.0f, 1 - r * 3);
    *pColour = Rgb{0.6f + 0.4f * core, 0.9f, 1.0f};
    *pAlpha = std::min(1.0f, ring + core);
}

void Flame(float u, float v, Rgb* pColour, float* pAlpha)
{
    // Brightest at the bottom middle, narrowing upwards.
    float height = (v + 1) / 2; // 0 at the bottom
    float width = 0.55f * (1 - height * 0.8f);
    float across = std::max(0.0f, 1 - std::fabs(u) / std::max(width, 0.01f));
    float heat = across * (1 - height);
    *pColour = Rgb{1.0f, 0.3f + 0.6f * heat, 0.1f * heat};
    *pAlpha = std::min(1.0f, heat * 1.6f);
}

void MelonBit(float u, float v, Rgb* pColour, float* pAlpha)
{
    float r = std::sqrt(u * u + v * v);
    bool rind = r > 0.75f;
    bool pip = (u - 0.15f) * (u - 0.15f) / 0.03f + (v + 0.1f) * (v + 0.1f) / 0.08f < 1;
    if (pip)
    {
        *pColour = Rgb{0.1f, 0.05f, 0.05f};
    }
    else if (rind)
    {
        *pColour = Rgb{0.3f, 0.7f, 0.2f};
    }
    else
    {
        *pColour = Rgb{0.95f, 0.25f + 0.2f * r, 0.3f};
    }
    *pAlpha = r < 0.95f ? 1.0f : 0.0f;
}

// A bright ring near the edge with a fainter one inside it, nothing at
// the corners, so the square a ripple is drawn on shows as a circle.
bool WriteRippleAlpha(const std::string& folder)
{
    const int size = 256;
    RgbImage alpha(size, size);
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            float u = (x + 0.5f) / size * 2 - 1;
            float v = (y + 0.5f) / size * 2 - 1;
            float r = std::sqrt(u * u + v * v);
            float outer = std::exp(-(r - 0.85f) * (r - 0.85f) * 400);
            float inner = 0.45f * std::exp(-(r - 0.6f) * (r - 0.6f) * 600);
            unsigned char a = Byte(r < 1 ? outer + inner : 0);
            alpha.Set(x, y, a, a, a);
        }
    }
    return WriteBmp24(folder + "/ripple_a.bmp", alpha);
}

// Red, yellow, green and blue bands across, lighter towards the top.
bool WriteTitlePicture(const std::string& folder)
{
    const Rgb bands[] = {{1.0f, 0.2f, 0.2f}, {1.0f, 0.85f, 0.1f}, {0.2f, 0.9f, 0.3f}, {0.2f, 0.5f, 1.0f}};
    const int size = 64;
    RgbImage image(size, size);
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            float s = (x + 0.5f) / size * 3;
            int i = std::min(2, static_cast<int>(s));
            float f = s - i;
            Rgb c = {bands[i].r + (bands[i + 1].r - bands[i].r) * f, bands[i].g + (bands[i + 1].g - bands[i].g) * f,
                     bands[i].b + (bands[i + 1].b - bands[i].b) * f};
            float light = 0.3f * (1 - static_cast<float>(y) / size);
            image.Set(x, y, Byte(c.r + light), Byte(c.g + light), Byte(c.b + light));
        }
    }
    return WriteBmp24(folder + "/vorn_title.bmp", image);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: makeeffects FOLDER\n");
        return 1;
    }
    const std::string folder = argv[1];
    File::SetRoot(folder, "/");
    bool ok = WritePair(folder, "spark", 32, Spark) && WritePair(folder, "spark3", 32, RingSpark) &&
              WritePair(folder, "fire32", 32, Flame) && WritePair(folder, "melonbit", 16, MelonBit) &&
              WriteTitlePicture(folder) && WriteTitleLeaf("vorn_title.leaf", "VORN", "vorn_title.bmp") &&
              WriteRippleAlpha(folder);
    return ok ? 0 : 1;
}
