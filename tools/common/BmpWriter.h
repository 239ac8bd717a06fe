// Writes uncompressed 24-bit BMP files for the data-set tools.
//
// The picture is handed over top row first (the way one draws it), three
// bytes per pixel in red, green, blue order; the file gets the usual
// bottom-up rows in blue, green, red order, each padded to 4 bytes, behind
// the standard 54-byte header, which is what the game's BMP reader expects.
#ifndef TREVALDER_TOOLS_BMP_WRITER_H
#define TREVALDER_TOOLS_BMP_WRITER_H

#include <string>
#include <vector>

namespace Trevalder
{

// A colour of three bytes, as the pictures are painted.
struct Rgb8
{
    unsigned char r, g, b;
};

// a + (b - a) * f for each byte, rounded; f from 0 to 1.
inline Rgb8 Mix(Rgb8 a, Rgb8 b, float f)
{
    auto mix = [f](unsigned char x, unsigned char y) {
        return static_cast<unsigned char>(x + (static_cast<float>(y) - x) * f + 0.5f);
    };
    return Rgb8{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

struct RgbImage
{
    RgbImage(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3, 0) {}

    void Set(int x, int y, unsigned char r, unsigned char g, unsigned char b)
    {
        size_t i = (static_cast<size_t>(y) * width + x) * 3;
        rgb[i] = r;
        rgb[i + 1] = g;
        rgb[i + 2] = b;
    }
    void Fill(unsigned char r, unsigned char g, unsigned char b)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                Set(x, y, r, g, b);
    }

    int width;
    int height;
    std::vector<unsigned char> rgb; // top row first, R G B per pixel
};

// The picture whose pixel (x, y), top row first, takes the colour that
// paint(x, y) returns: any value with members r, g and b holding bytes.
template <class Paint>
RgbImage PaintPicture(int width, int height, Paint paint)
{
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            auto c = paint(x, y);
            image.Set(x, y, c.r, c.g, c.b);
        }
    }
    return image;
}

// The bytes of the image's BMP file.
std::vector<unsigned char> EncodeBmp24(const RgbImage& image);

// Writes the image to path; false (with a line on standard error) when the
// file cannot be written whole.
bool WriteBmp24(const std::string& path, const RgbImage& image);

} // namespace Trevalder

#endif
