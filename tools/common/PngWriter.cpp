/*
 * Encodes an RgbImage as an uncompressed PNG and writes it through WriteBytes. WritePng builds the
 * IHDR data and prefixes each pixel row with filter byte 0. It wraps the rows in a zlib stream of
 * stored deflate blocks and frames each piece as a chunk whose CRC covers its type and data.
 */
#include "PngWriter.h"

#include "WriteBytes.h"

#include <cstdint>
#include <vector>

namespace Trevalder
{

namespace
{

typedef std::vector<unsigned char> Bytes;

void PutBe32(Bytes* pOut, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
    {
        pOut->push_back((value >> shift) & 0xff);
    }
}

uint32_t Crc32(const unsigned char* p, size_t n)
{
    static uint32_t s_table[256];
    static bool s_made = false;
    if (!s_made)
    {
        for (uint32_t i = 0; i < 256; ++i)
        {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
            {
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            }
            s_table[i] = c;
        }
        s_made = true;
    }
    uint32_t crc = 0xffffffffu;
    for (size_t i = 0; i < n; ++i)
    {
        crc = s_table[(crc ^ p[i]) & 0xff] ^ (crc >> 8);
    }
    return crc ^ 0xffffffffu;
}

void PutChunk(Bytes* pOut, const char* type, const Bytes& data)
{
    PutBe32(pOut, static_cast<uint32_t>(data.size()));
    size_t start = pOut->size();
    pOut->insert(pOut->end(), type, type + 4);
    pOut->insert(pOut->end(), data.begin(), data.end());
    // The CRC covers the 4 type bytes and the data but not the length, so start is taken after the
    // length is written.
    PutBe32(pOut, Crc32(&(*pOut)[start], pOut->size() - start));
}

// A zlib stream of stored blocks holding raw.
Bytes StoredZlib(const Bytes& raw)
{
    const size_t BLOCK = 65535;
    Bytes out = {0x78, 0x01};
    size_t done = 0;
    // do-while, so that empty raw still writes one final block of length 0.
    do
    {
        // Stored blocks hold at most 65535 bytes: 150000 raw bytes give blocks of 65535, 65535 and
        // 18930, and only the last is flagged final.
        size_t n = raw.size() - done < BLOCK ? raw.size() - done : BLOCK;
        bool last = done + n == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(n & 0xff);
        out.push_back((n >> 8) & 0xff);
        // Each length is followed by its ones' complement, both low byte first as deflate
        // requires.
        out.push_back(~n & 0xff);
        out.push_back((~n >> 8) & 0xff);
        out.insert(out.end(), raw.begin() + done, raw.begin() + done + n);
        done += n;
    } while (done < raw.size());
    // Adler-32 of the uncompressed bytes, the trailer zlib needs.
    uint32_t a = 1, b = 0;
    for (unsigned char byte : raw)
    {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBe32(&out, (b << 16) | a);
    return out;
}

} // namespace

bool WritePng(const std::string& path, const RgbImage& image)
{
    Bytes header;
    PutBe32(&header, image.width);
    PutBe32(&header, image.height);
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, no interlace

    // Each row: filter type 0 (none), then its pixels.
    Bytes raw;
    size_t rowBytes = static_cast<size_t>(image.width) * 3;
    for (int y = 0; y < image.height; ++y)
    {
        raw.push_back(0);
        raw.insert(raw.end(), image.rgb.begin() + y * rowBytes, image.rgb.begin() + (y + 1) * rowBytes);
    }

    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    PutChunk(&out, "IHDR", header);
    PutChunk(&out, "IDAT", StoredZlib(raw));
    PutChunk(&out, "IEND", Bytes());
    return WriteBytes(path, out);
}

} // namespace Trevalder
