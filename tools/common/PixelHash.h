// The data-set tools' one source of repeatable noise: a hash of a pixel (or
// lattice point) and a seed.  The same inputs give the same value on every
// run and machine, so the generated pictures never change by themselves.
#ifndef TREVALDER_TOOLS_PIXEL_HASH_H
#define TREVALDER_TOOLS_PIXEL_HASH_H

#include <cstdint>

namespace Trevalder
{

inline uint32_t PixelHash(int x, int y, int seed)
{
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

} // namespace Trevalder

#endif
