#include "TestBitmap.h"

#include "common/BmpWriter.h"

namespace Trevalder
{

namespace
{
// Where the header keeps the height, a little-endian 32-bit number.
const int HEIGHT_OFFSET = 22;
} // namespace

std::string TestBitmap(int width, int height, const std::function<TestRgb(int x, int y)>& colourAt, int storedHeight)
{
    // The writer takes the picture top row first and stores it bottom row
    // first.
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            TestRgb c = colourAt(x, y);
            image.Set(x, height - 1 - y, c.r, c.g, c.b);
        }
    }
    std::vector<unsigned char> bytes = EncodeBmp24(image);
    if (storedHeight != 0)
    {
        const unsigned stored = static_cast<unsigned>(storedHeight);
        for (int i = 0; i < 4; ++i)
        {
            bytes[HEIGHT_OFFSET + i] = static_cast<unsigned char>((stored >> (8 * i)) & 0xff);
        }
    }
    return std::string(bytes.begin(), bytes.end());
}

std::string TestBitmap(int width, int height, TestRgb colour)
{
    return TestBitmap(width, height, [colour](int, int) { return colour; });
}

} // namespace Trevalder
