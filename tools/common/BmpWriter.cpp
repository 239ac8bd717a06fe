/*
 * Encodes an RgbImage as an uncompressed 24-bit BMP and writes it through WriteBytes. EncodeBmp24
 * builds the 54-byte header (14 bytes of file header, then 40 of information header). It then
 * appends the rows bottom row first, turning each pixel from R G B into B G R and zero-padding
 * each row to a multiple of 4 bytes.
 */
#include "BmpWriter.h"

#include "WriteBytes.h"

namespace Trevalder
{

namespace
{

void PutLe16(std::vector<unsigned char>* pOut, unsigned value)
{
    pOut->push_back(value & 0xff);
    pOut->push_back((value >> 8) & 0xff);
}

void PutLe32(std::vector<unsigned char>* pOut, unsigned value)
{
    PutLe16(pOut, value & 0xffff);
    PutLe16(pOut, value >> 16);
}

} // namespace

std::vector<unsigned char> EncodeBmp24(const RgbImage& image)
{
    // Row length rounded up to a multiple of 4: width 5 gives 15 + 3 = 18, masked down to 16.
    const unsigned rowBytes = (static_cast<unsigned>(image.width) * 3 + 3) & ~3u;
    const unsigned dataSize = rowBytes * static_cast<unsigned>(image.height);

    std::vector<unsigned char> out;
    out.reserve(54 + dataSize);
    out.push_back('B');
    out.push_back('M');
    PutLe32(&out, 54 + dataSize); // file size
    PutLe32(&out, 0);             // reserved
    PutLe32(&out, 54);            // pixel data offset
    PutLe32(&out, 40);            // information header size
    PutLe32(&out, image.width);
    PutLe32(&out, image.height);  // positive: bottom row first
    PutLe16(&out, 1);             // planes
    PutLe16(&out, 24);            // bits per pixel
    PutLe32(&out, 0);             // no compression
    PutLe32(&out, dataSize);
    PutLe32(&out, 2835);          // 72 dpi, both ways
    PutLe32(&out, 2835);
    PutLe32(&out, 0);             // colours used
    PutLe32(&out, 0);             // important colours

    // Walks the source rows from the last (bottom) one upward, matching the positive height
    // written in the header.
    for (int y = image.height - 1; y >= 0; --y)
    {
        const unsigned char* pRow = &image.rgb[static_cast<size_t>(y) * image.width * 3];
        for (int x = 0; x < image.width; ++x)
        {
            out.push_back(pRow[x * 3 + 2]);
            out.push_back(pRow[x * 3 + 1]);
            out.push_back(pRow[x * 3]);
        }
        // Zero bytes from the row's pixel length up to rowBytes.
        for (unsigned pad = static_cast<unsigned>(image.width) * 3; pad < rowBytes; ++pad)
        {
            out.push_back(0);
        }
    }

    return out;
}

bool WriteBmp24(const std::string& path, const RgbImage& image)
{
    return WriteBytes(path, EncodeBmp24(image));
}

} // namespace Trevalder
