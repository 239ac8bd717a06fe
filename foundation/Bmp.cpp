#include "foundation/Bmp.h"

#include "foundation/Endian.h"
#include "foundation/File.h"
#include "foundation/ReportError.h"

#include <climits>
#include <cstring>
#include <new>
#include <vector>

namespace Trevalder
{

namespace
{
const unsigned FILE_HEADER_SIZE = 14;
const unsigned INFO_HEADER_SIZE = 40;

// Offsets within the 40-byte information header.
const unsigned INFO_WIDTH = 4;
const unsigned INFO_HEIGHT = 8;
const unsigned INFO_BIT_COUNT = 14;
const unsigned INFO_COMPRESSION = 16;
const unsigned INFO_IMAGE_SIZE = 20;

int SignedLittleEndian(const unsigned char* p)
{
    unsigned bits = LittleEndianUInt(p);
    int value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

unsigned char* Fail(const std::string& message, const char* name)
{
    ReportError(message + name);
    return 0;
}

// Reads exactly size bytes, growing the buffer only as bytes actually arrive,
// so a header that claims a huge image cannot make us allocate for it.
bool ReadAll(File* pFile, unsigned long long size, std::vector<unsigned char>* pBytes)
{
    const unsigned chunk = 1 << 16;
    while (pBytes->size() < size)
    {
        unsigned long long left = size - pBytes->size();
        unsigned want = left < chunk ? static_cast<unsigned>(left) : chunk;
        std::size_t at = pBytes->size();
        pBytes->resize(at + want);
        unsigned got = pFile->GetBinary(want, &(*pBytes)[at]);
        if (got != want)
        {
            return false;
        }
    }
    return true;
}
} // namespace

unsigned char* LoadDIBitmap(const char* name, unsigned* pWidth, unsigned* pHeight)
{
    File f(false, true);
    if (!f.OpenRead(name, File::BINARY))
    {
        return Fail("Couldn't open .BMP file: ", name);
    }

    unsigned char fileHeader[FILE_HEADER_SIZE];
    if (f.GetBinary(FILE_HEADER_SIZE, fileHeader) != FILE_HEADER_SIZE)
    {
        return Fail("Couldn't load .BMP file header: ", name);
    }
    if (fileHeader[0] != 'B' || fileHeader[1] != 'M')
    {
        return Fail("Apparently not a .BMP file: ", name);
    }

    // Only the standard 40 bytes of the information header are held; a longer
    // header's extra bytes (and a colour table) are skipped by seeking to the
    // pixel data.  An offset inside the headers cannot be right.
    unsigned pixelOffset = LittleEndianUInt(fileHeader + 10);
    if (pixelOffset < FILE_HEADER_SIZE + INFO_HEADER_SIZE)
    {
        return Fail("Couldn't read .BMP file header: ", name);
    }
    unsigned char info[INFO_HEADER_SIZE];
    if (f.GetBinary(INFO_HEADER_SIZE, info) != INFO_HEADER_SIZE)
    {
        return Fail("Couldn't read .BMP file header: ", name);
    }

    unsigned bitCount = LittleEndianUShort(info + INFO_BIT_COUNT);
    if (bitCount != 24)
    {
        return Fail(".BMP file is not 24-bit: ", name);
    }
    // Anything but plain rows (0) would be handed on as if it were pixels.
    if (LittleEndianUInt(info + INFO_COMPRESSION) != 0)
    {
        return Fail("Compressed .BMP files are not supported: ", name);
    }

    int width = SignedLittleEndian(info + INFO_WIDTH);
    int height = SignedLittleEndian(info + INFO_HEIGHT);
    *pWidth = static_cast<unsigned>(width);
    *pHeight = static_cast<unsigned>(height);

    // Rows are padded to 4 bytes.  Everything is computed in 64 bits, so no
    // width or height can wrap the size round to something small.
    if (width <= 0 || height == 0)
    {
        return Fail("Couldn't read .BMP file header: ", name);
    }
    unsigned long long rowSize = ((static_cast<unsigned long long>(width) * bitCount + 31) / 32) * 4;
    unsigned long long rows = height < 0 ? -static_cast<long long>(height) : height;
    unsigned long long needed = rowSize * rows;
    unsigned long long size = LittleEndianUInt(info + INFO_IMAGE_SIZE);
    if (size == 0)
    {
        size = needed;
    }
    if (needed > UINT_MAX)
    {
        return Fail(".BMP file is too large: ", name);
    }
    if (size < needed)
    {
        return Fail("Couldn't read .BMP data: ", name);
    }

    if (pixelOffset > FILE_HEADER_SIZE + INFO_HEADER_SIZE)
    {
        f.BinarySeek(pixelOffset);
    }
    std::vector<unsigned char> bytes;
    if (!ReadAll(&f, size, &bytes))
    {
        return Fail("Couldn't read .BMP data: ", name);
    }
    unsigned char* pPixels = new (std::nothrow) unsigned char[bytes.size()];
    if (!pPixels)
    {
        return Fail("Couldn't allocate space for .BMP file (bad size ?) : ", name);
    }
    std::memcpy(pPixels, &bytes[0], bytes.size());
    return pPixels;
}

} // namespace Trevalder
