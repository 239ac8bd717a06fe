// Builds the bytes of small 24-bit BMP files for tests, encoded by the
// data-set tools' BMP writer: a header of the standard 54 bytes and padded
// rows, bottom row first, each pixel stored as blue, green, red.
#ifndef TREVALDER_TEST_BITMAP_H
#define TREVALDER_TEST_BITMAP_H

#include <functional>
#include <string>

namespace Trevalder
{

struct TestRgb
{
    unsigned char r, g, b;
};

// colourAt(x, y) gives the pixel at column x of row y, row 0 being the first
// row stored in the file (the bottom of the picture).  storedHeight, when not
// 0, is written in place of height (negative for a top-down image).
std::string TestBitmap(int width, int height, const std::function<TestRgb(int x, int y)>& colourAt,
                       int storedHeight = 0);

// A picture of one colour.
std::string TestBitmap(int width, int height, TestRgb colour);

} // namespace Trevalder

#endif
