#include "TestBitmap.h"

namespace Trevalder
{

namespace
{

void PutLe(std::string* pOut, unsigned value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
    {
        pOut->push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

} // namespace

std::string TestBitmap(int width, int height, const std::function<TestRgb(int x, int y)>& colourAt, int storedHeight)
{
    const unsigned rowBytes = (static_cast<unsigned>(width) * 3 + 3) & ~3u;
    const unsigned dataSize = rowBytes * static_cast<unsigned>(height);
    std::string out = "BM";
    PutLe(&out, 54 + dataSize, 4);
    PutLe(&out, 0, 4);
    PutLe(&out, 54, 4);
    PutLe(&out, 40, 4);
    PutLe(&out, static_cast<unsigned>(width), 4);
    PutLe(&out, static_cast<unsigned>(storedHeight != 0 ? storedHeight : height), 4);
    PutLe(&out, 1, 2);
    PutLe(&out, 24, 2);
    PutLe(&out, 0, 4);
    PutLe(&out, dataSize, 4);
    PutLe(&out, 2835, 4);
    PutLe(&out, 2835, 4);
    PutLe(&out, 0, 4);
    PutLe(&out, 0, 4);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            TestRgb c = colourAt(x, y);
            out.push_back(static_cast<char>(c.b));
            out.push_back(static_cast<char>(c.g));
            out.push_back(static_cast<char>(c.r));
        }
        out.append(rowBytes - static_cast<unsigned>(width) * 3, '\0');
    }
    return out;
}

std::string TestBitmap(int width, int height, TestRgb colour)
{
    return TestBitmap(width, height, [colour](int, int) { return colour; });
}

} // namespace Trevalder
