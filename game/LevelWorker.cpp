#include "game/LevelWorker.h"

#include "foundation/MT19937.h"

#include <cstdint>

namespace Trevalder
{

int LevelWorker::s_lastId = 100;

int LevelWorker::GetUniqueId()
{
    return ++s_lastId;
}

float LevelWorker::Rnd()
{
    return static_cast<float>(genrand_real2());
}

void LevelWorker::RndSeed(int seed)
{
    // 1000 * seed + 1000 overflows an int from seed 2147483 on; the
    // generator keeps the low 32 bits anyway.
    std::uint32_t s = static_cast<std::uint32_t>(seed) * 1000u + 1000u;
    init_genrand(s);
}

int LevelWorker::RndIndex(int count)
{
    return FractionToIndex(Rnd(), count);
}

int LevelWorker::PickForLevel(int levelId, int count)
{
    int index = levelId % count;
    return index < 0 ? index + count : index;
}

int FractionToIndex(float r, int count)
{
    int index = static_cast<int>(r * static_cast<float>(count));
    return index < count ? index : count - 1;
}

float RndToPos(float r, float halfCells, float spacing)
{
    float cells = static_cast<float>(static_cast<int>(2 * (r - 0.5f) * halfCells + 0.5f));
    return static_cast<float>(static_cast<int>(cells * spacing));
}

} // namespace Trevalder
