// Makes the shadow pictures of the data set:
//   shadow.bmp     the blob shadow's colour: plain black
//   shadow_a.bmp   its alpha as grey levels: a soft round blob, darkest in
//                  the middle, fading to nothing before the picture's edge
//   sky5top.bmp    the top of the sky with soft clouds; the block shadows use
//                  it as both colour and alpha
// Usage: makeshadows FOLDER (the pictures are written into FOLDER).
#include "common/BmpWriter.h"
#include "common/PixelHash.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using namespace Trevalder;

namespace
{

const int BLOB_SIZE = 64;
const int SKY_SIZE = 128;
// The blob's alpha in the middle: a shadow darkens the ground, it does not
// black it out.
const double BLOB_CENTRE_ALPHA = 0.7;

unsigned char Byte(double v)
{
    return static_cast<unsigned char>(std::lround(std::max(0.0, std::min(1.0, v)) * 255.0));
}

// Alpha falls from the centre value to 0 at the circle touching the edges'
// middles, smoothly at both ends.  Measured at pixel centres, so the
// outermost ring of pixels is 0 and the picture tiles without seams.
RgbImage BlobAlpha()
{
    RgbImage image(BLOB_SIZE, BLOB_SIZE);
    const double half = BLOB_SIZE * 0.5;
    for (int y = 0; y < BLOB_SIZE; ++y)
    {
        for (int x = 0; x < BLOB_SIZE; ++x)
        {
            double dx = (x + 0.5 - half) / (half - 1.0);
            double dy = (y + 0.5 - half) / (half - 1.0);
            double r2 = dx * dx + dy * dy;
            double a = r2 < 1.0 ? BLOB_CENTRE_ALPHA * (1.0 - r2) * (1.0 - r2) : 0.0;
            unsigned char v = Byte(a);
            image.Set(x, y, v, v, v);
        }
    }
    return image;
}

// A repeatable pseudo-random value in [0, 1) for a lattice point.
double Lattice(int x, int y, int seed)
{
    return (PixelHash(x, y, seed) & 0xffffff) / 16777216.0;
}

// Smooth value noise on a lattice of `cells` cells across the picture,
// wrapping at its edges so that the picture tiles.
double Noise(double u, double v, int cells, int seed)
{
    double fx = u * cells;
    double fy = v * cells;
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    double tx = fx - x0;
    double ty = fy - y0;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int x, int y) { return Lattice(((x % cells) + cells) % cells, ((y % cells) + cells) % cells, seed); };
    double top = at(x0, y0) * (1 - tx) + at(x0 + 1, y0) * tx;
    double bottom = at(x0, y0 + 1) * (1 - tx) + at(x0 + 1, y0 + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

RgbImage SkyTop()
{
    RgbImage image(SKY_SIZE, SKY_SIZE);
    const double skyR = 0.36, skyG = 0.56, skyB = 0.86;
    for (int y = 0; y < SKY_SIZE; ++y)
    {
        for (int x = 0; x < SKY_SIZE; ++x)
        {
            double u = (x + 0.5) / SKY_SIZE;
            double v = (y + 0.5) / SKY_SIZE;
            double n = 0.5 * Noise(u, v, 4, 1) + 0.3 * Noise(u, v, 8, 2) + 0.2 * Noise(u, v, 16, 3);
            // Only the denser part of the noise becomes cloud, softly.
            double c = std::max(0.0, std::min(1.0, (n - 0.45) / 0.3));
            c = c * c * (3 - 2 * c) * 0.85;
            image.Set(x, y, Byte(skyR + (0.97 - skyR) * c), Byte(skyG + (0.97 - skyG) * c),
                      Byte(skyB + (0.98 - skyB) * c));
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: makeshadows FOLDER\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    RgbImage colour(BLOB_SIZE, BLOB_SIZE);
    colour.Fill(0, 0, 0);
    bool ok = WriteBmp24(folder + "shadow.bmp", colour);
    ok = WriteBmp24(folder + "shadow_a.bmp", BlobAlpha()) && ok;
    ok = WriteBmp24(folder + "sky5top.bmp", SkyTop()) && ok;
    return ok ? 0 : 1;
}
