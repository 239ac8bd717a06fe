// Writes the sky of the data set into the folder given on the command line:
//
//   sky/day_F.bmp, sky/day_F.leaf      the six faces F (front, back, left,
//   sky/night_F.bmp, sky/night_F.leaf  right, top, bottom) of the day and
//                                      night sky boxes
//   sky/sun.bmp, sky/moon.bmp, sky/sparkle.bmp, sky/shstar.bmp and their
//   alpha pictures (name_a.bmp)        the billboards' pictures
//
// The boxes are cubes of half-side 700 around the origin (inside the view's
// far plane of 1500, outside the sun's and moon's circles of 400), each face
// a leaf of two triangles wound counter-clockwise as seen from inside, its
// picture upright on the side faces and clamped at the edges so the faces
// meet without seams.  The composites that gather the faces, the billboard
// files and the outdoor lighting file are text files in data/.
#include "common/BmpWriter.h"
#include "common/PixelHash.h"
#include "common/SceneWriter.h"
#include "foundation/File.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

const float HALF = 700;
const int FACE_SIZE = 128;

struct Colour
{
    float r, g, b;
};

Colour Mix(Colour a, Colour b, float t)
{
    t = std::min(1.0f, std::max(0.0f, t));
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void Put(RgbImage* pImage, int x, int y, Colour c)
{
    auto byte = [](float v) { return static_cast<unsigned char>(std::min(255.0f, std::max(0.0f, v + 0.5f))); };
    pImage->Set(x, y, byte(c.r), byte(c.g), byte(c.b));
}

float Random01(int x, int y, int seed)
{
    return (PixelHash(x, y, seed) % 10000) / 10000.0f;
}

// Smooth value noise on a lattice of cell pixels.
float Noise(float x, float y, float cell, int seed)
{
    float fx = x / cell, fy = y / cell;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = fx - ix, ty = fy - iy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float a = Random01(ix, iy, seed), b = Random01(ix + 1, iy, seed);
    float c = Random01(ix, iy + 1, seed), d = Random01(ix + 1, iy + 1, seed);
    return a + (b - a) * tx + (c - a) * ty + (a - b - c + d) * tx * ty;
}

enum Face
{
    FRONT, // -z, seen looking along -z
    BACK,  // +z
    LEFT,  // -x
    RIGHT, // +x
    TOP,
    BOTTOM,
    NUM_FACES
};

const char* FACE_NAMES[NUM_FACES] = {"front", "back", "left", "right", "top", "bottom"};

// ---------------------------------------------------------------- pictures

// A face's picture from the colour at each pixel.
template <class Shade>
RgbImage FacePicture(Shade shade)
{
    RgbImage image(FACE_SIZE, FACE_SIZE);
    for (int y = 0; y < FACE_SIZE; ++y)
    {
        for (int x = 0; x < FACE_SIZE; ++x)
        {
            Put(&image, x, y, shade(x, y));
        }
    }
    return image;
}

// A side face's elevation at a row: +1 at the top row, -1 at the bottom row.
float Elevation(int y)
{
    return 1 - 2.0f * y / (FACE_SIZE - 1);
}

// Puts a star of random brightness into *pColour at the pixel with the
// given chance.
void MaybeStar(int x, int y, int seed, float chance, Colour* pColour)
{
    if (Random01(x, y, seed) < chance)
    {
        float bright = 150 + 105 * Random01(x, y, seed + 1);
        *pColour = {bright, bright, bright * 0.95f + 12};
    }
}

RgbImage DaySide(int seed)
{
    const Colour zenithSide = {75, 135, 215}, horizon = {185, 214, 240};
    const Colour haze = {165, 188, 198}, ground = {112, 132, 112};
    return FacePicture([&](int x, int y) {
        const float e = Elevation(y);
        Colour c = e >= 0 ? Mix(horizon, zenithSide, std::pow(e, 0.8f)) : Mix(haze, ground, -3 * e);
        if (e > 0.06f && e < 0.7f)
        {
            // Fair-weather clouds, kept off the face's edges so no cloud
            // is cut at a seam.
            float edge = std::min(x, FACE_SIZE - 1 - x) / 24.0f;
            float band = std::sin((e - 0.06f) / 0.64f * 3.14159f);
            float n = 0.65f * Noise(x, y * 2.2f, 22, seed) + 0.35f * Noise(x, y * 2.2f, 9, seed + 7);
            float cloud = std::min(1.0f, edge) * band * std::max(0.0f, (n - 0.55f) * 3.5f);
            c = Mix(c, {248, 250, 253}, cloud);
        }
        return c;
    });
}

RgbImage NightSide(int seed)
{
    const Colour top = {8, 12, 40}, horizon = {32, 40, 84};
    const Colour below = {22, 26, 55}, ground = {6, 6, 14};
    return FacePicture([&](int x, int y) {
        const float e = Elevation(y);
        Colour c = e >= 0 ? Mix(horizon, top, std::pow(e, 0.7f)) : Mix(below, ground, -3 * e);
        // Stars above the horizon, more of them higher up.
        if (y < FACE_SIZE / 2)
        {
            MaybeStar(x, y, seed, 0.004f + 0.008f * e, &c);
        }
        return c;
    });
}

// The top and bottom faces: a colour at the centre running to the colour
// the side faces have at their edge.
RgbImage Cap(Colour centre, Colour edge, int seed, bool stars)
{
    const float half = (FACE_SIZE - 1) / 2.0f;
    return FacePicture([&](int x, int y) {
        float r = std::max(std::fabs(x - half), std::fabs(y - half)) / half;
        Colour c = Mix(centre, edge, r * r);
        if (stars)
        {
            MaybeStar(x, y, seed, 0.012f, &c);
        }
        return c;
    });
}

// A billboard picture and its alpha, from a function giving colour and
// opacity (0 to 1) at a point of the unit square (y down).
template <class Shade>
void Billboard(int size, Shade shade, RgbImage* pColour, RgbImage* pAlpha)
{
    *pColour = RgbImage(size, size);
    *pAlpha = RgbImage(size, size);
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            float u = (x + 0.5f) / size, v = (y + 0.5f) / size;
            float alpha = 0;
            Colour c = shade(u, v, &alpha);
            Put(pColour, x, y, c);
            float a = 255 * std::min(1.0f, std::max(0.0f, alpha));
            Put(pAlpha, x, y, {a, a, a});
        }
    }
}

Colour Sun(float u, float v, float* pAlpha)
{
    float r = std::hypot(u - 0.5f, v - 0.5f) * 2; // 0 centre, 1 edge midpoint
    if (r < 0.5f)
    {
        *pAlpha = 1;
        return Mix({255, 255, 240}, {255, 240, 170}, r * 2);
    }
    *pAlpha = std::max(0.0f, 1 - (r - 0.5f) / 0.5f);
    *pAlpha *= *pAlpha;
    return {255, 225, 140};
}

Colour Moon(float u, float v, float* pAlpha)
{
    float r = std::hypot(u - 0.5f, v - 0.5f) * 2;
    *pAlpha = std::min(1.0f, std::max(0.0f, (0.9f - r) / 0.06f));
    Colour c = Mix({236, 236, 222}, {200, 200, 190}, r);
    // A few dark seas.
    const float seas[][3] = {{0.38f, 0.36f, 0.12f}, {0.6f, 0.45f, 0.09f}, {0.47f, 0.66f, 0.1f}, {0.33f, 0.58f, 0.05f}};
    for (const auto& sea : seas)
    {
        float d = std::hypot(u - sea[0], v - sea[1]);
        if (d < sea[2])
        {
            c = Mix(c, {165, 165, 160}, 0.8f * (1 - d / sea[2]) + 0.2f);
        }
    }
    return c;
}

Colour Sparkle(float u, float v, float* pAlpha)
{
    float x = u - 0.5f, y = v - 0.5f, r = std::hypot(x, y) * 2;
    float rays = 0;
    for (int k = 0; k < 4; ++k)
    {
        float angle = k * 3.14159f / 4;
        float along = std::fabs(x * std::cos(angle) + y * std::sin(angle)) * 2;
        float across = std::fabs(-x * std::sin(angle) + y * std::cos(angle)) * 2;
        float length = k % 2 == 0 ? 1.0f : 0.6f;
        float width = 0.025f * (1 - along / length) + 0.004f;
        if (along < length)
        {
            rays = std::max(rays, std::exp(-across * across / (width * width)) * (1 - along / length));
        }
    }
    float glow = std::max(0.0f, 1 - r / 0.25f);
    *pAlpha = std::min(1.0f, rays + glow * glow);
    return {255, 248, 215};
}

Colour ShootingStar(float u, float v, float* pAlpha)
{
    // A streak from the lower left to its bright head at the upper right.
    const float hx = 0.8f, hy = 0.2f, tx = 0.1f, ty = 0.9f;
    float dx = tx - hx, dy = ty - hy, length2 = dx * dx + dy * dy;
    float t = std::min(1.0f, std::max(0.0f, ((u - hx) * dx + (v - hy) * dy) / length2));
    float px = hx + t * dx - u, py = hy + t * dy - v;
    float distance = std::hypot(px, py);
    float width = 0.05f * (1 - t) + 0.008f;
    *pAlpha = std::exp(-distance * distance / (width * width)) * (1 - t);
    return Mix({255, 255, 235}, {170, 200, 255}, t);
}

// ------------------------------------------------------------------ leaves

// The corners of a face as seen from inside the box: bottom-left,
// bottom-right, top-right, top-left.
void FaceCorners(Face face, Point out[4])
{
    const float h = HALF;
    switch (face)
    {
    case FRONT: // looking along -z, right is +x
        out[0] = {-h, -h, -h}, out[1] = {h, -h, -h}, out[2] = {h, h, -h}, out[3] = {-h, h, -h};
        break;
    case BACK: // looking along +z, right is -x
        out[0] = {h, -h, h}, out[1] = {-h, -h, h}, out[2] = {-h, h, h}, out[3] = {h, h, h};
        break;
    case LEFT: // looking along -x, right is -z
        out[0] = {-h, -h, h}, out[1] = {-h, -h, -h}, out[2] = {-h, h, -h}, out[3] = {-h, h, h};
        break;
    case RIGHT: // looking along +x, right is +z
        out[0] = {h, -h, -h}, out[1] = {h, -h, h}, out[2] = {h, h, h}, out[3] = {h, h, -h};
        break;
    case TOP: // looking up, the front (-z) at the top of the picture
        out[0] = {h, h, h}, out[1] = {-h, h, h}, out[2] = {-h, h, -h}, out[3] = {h, h, -h};
        break;
    default: // BOTTOM: looking down, the front (-z) at the top of the picture
        out[0] = {-h, -h, h}, out[1] = {h, -h, h}, out[2] = {h, -h, -h}, out[3] = {-h, -h, -h};
        break;
    }
}

bool WriteFaceLeaf(const std::string& name, const std::string& picture, Face face)
{
    Point p[4];
    FaceCorners(face, p);
    // Half a texel in from the picture's edges, so the clamped picture never
    // blends in its border colour where two faces meet.
    const float lo = 0.5f / FACE_SIZE, hi = 1 - lo;
    const float s[4] = {lo, hi, hi, lo}, t[4] = {lo, lo, hi, hi};
    Corner c[4];
    for (int k = 0; k < 4; ++k)
    {
        c[k] = Corner{p[k].x, p[k].y, p[k].z, s[k], t[k]};
    }
    Mesh mesh = {Triangle{{c[0], c[1], c[2]}}, Triangle{{c[0], c[2], c[3]}}};

    LeafOptions options;
    options.picture = picture;
    options.clampEdges = true;
    options.solid = false; // nothing collides with the sky
    return WriteLeaf(name, mesh, options);
}

bool WriteBillboardPictures(const std::string& folder, const std::string& name, int size,
                            Colour (*shade)(float, float, float*))
{
    RgbImage colour(1, 1), alpha(1, 1);
    Billboard(size, shade, &colour, &alpha);
    return WriteBmp24(folder + "/sky/" + name + ".bmp", colour) && WriteBmp24(folder + "/sky/" + name + "_a.bmp", alpha);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: makesky OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    File::SetRoot(folder, "/");

    bool ok = true;
    for (int f = 0; f < NUM_FACES; ++f)
    {
        const Face face = static_cast<Face>(f);
        RgbImage day(1, 1), night(1, 1);
        if (face == TOP)
        {
            day = Cap({55, 110, 200}, {75, 135, 215}, f, false);
            night = Cap({6, 9, 34}, {8, 12, 40}, 100 + f, true);
        }
        else if (face == BOTTOM)
        {
            day = Cap({112, 132, 112}, {112, 132, 112}, f, false);
            night = Cap({6, 6, 14}, {6, 6, 14}, 100 + f, false);
        }
        else
        {
            day = DaySide(f);
            night = NightSide(100 + f);
        }
        const std::string dayName = std::string("sky/day_") + FACE_NAMES[f];
        const std::string nightName = std::string("sky/night_") + FACE_NAMES[f];
        ok = WriteBmp24(folder + "/" + dayName + ".bmp", day) && ok;
        ok = WriteBmp24(folder + "/" + nightName + ".bmp", night) && ok;
        ok = WriteFaceLeaf(dayName + ".leaf", dayName + ".bmp", face) && ok;
        ok = WriteFaceLeaf(nightName + ".leaf", nightName + ".bmp", face) && ok;
    }
    ok = WriteBillboardPictures(folder, "sun", 64, Sun) && ok;
    ok = WriteBillboardPictures(folder, "moon", 64, Moon) && ok;
    ok = WriteBillboardPictures(folder, "sparkle", 128, Sparkle) && ok;
    ok = WriteBillboardPictures(folder, "shstar", 64, ShootingStar) && ok;
    if (!ok)
    {
        std::fprintf(stderr, "makesky: could not write the sky into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
