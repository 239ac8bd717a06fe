/*
 * Converts numbers between the little-endian file order and host order. On a little-endian host
 * every call returns its input; on a big-endian host the bytes are reversed. The readers copy
 * bytes with memcpy, so unaligned pointers work.
 */
#include "foundation/Endian.h"

#include <cstring>

namespace Trevalder
{

namespace
{
bool HostIsBigEndian()
{
#if defined(__BYTE_ORDER__) && defined(__ORDER_BIG_ENDIAN__)
    // The byte-order macros, where the compiler defines them, answer at compile time; otherwise
    // the first byte of 1 in memory is 0 only on a big-endian host.
    return __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;
#else
    const unsigned int one = 1;
    unsigned char first;
    std::memcpy(&first, &one, 1);
    return first == 0;
#endif
}
} // namespace

unsigned short Endian(unsigned short value)
{
    if (!HostIsBigEndian())
    {
        return value;
    }
    // For example, 0x1234 becomes 0x3412.
    return static_cast<unsigned short>((value >> 8) | (value << 8));
}

unsigned int Endian(unsigned int value)
{
    if (!HostIsBigEndian())
    {
        return value;
    }
    // For example, 0x11223344 becomes 0x44332211.
    return ((value >> 24) & 0xffu) | ((value >> 8) & 0xff00u) | ((value << 8) & 0xff0000u) |
           ((value << 24) & 0xff000000u);
}

float Endian(float value)
{
    unsigned int bits;
    static_assert(sizeof(bits) == sizeof(value), "float must be four bytes");
    // The float is swapped through its bit pattern, copied into an unsigned int of the same size.
    std::memcpy(&bits, &value, sizeof(bits));
    bits = Endian(bits);
    float result;
    std::memcpy(&result, &bits, sizeof(result));
    return result;
}

unsigned int LittleEndianUInt(const unsigned char* p)
{
    unsigned int value;
    std::memcpy(&value, p, sizeof(value));
    return Endian(value);
}

unsigned short LittleEndianUShort(const unsigned char* p)
{
    unsigned short value;
    std::memcpy(&value, p, sizeof(value));
    return Endian(value);
}

} // namespace Trevalder
