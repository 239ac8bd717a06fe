/*
 * Shared tools for every level worker: the object id counter, wrappers around the one MT19937
 * generator, per-level list picking, whole-number configuration reads, grid placement and reading
 * name lists from the workers file. Rnd, RndIndex and GetOrientation all draw from the state that
 * RndSeed sets, so the order in which workers draw decides the level. GetOrientation scans a fixed
 * grid, keeps the free spots, spends one draw to pick one and marks it occupied in the CubeMap so
 * that later calls skip it.
 */
#include "game/LevelWorker.h"

#include "engine/EngineConfig.h"
#include "foundation/File.h"
#include "foundation/MT19937.h"
#include "foundation/Orientation.h"
#include "foundation/ProcessState.h"
#include "foundation/StringUtils.h"
#include "scene/BoundingBox.h"
#include "world/CubeMap.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Trevalder
{

int LevelWorker::s_lastId = 100;
const bool LevelWorker::s_startRegistered = RegisterStartValue(&s_lastId);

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
    // Each call uses exactly one draw of the generator.
    return FractionToIndex(Rnd(), count);
}

int LevelWorker::PickForLevel(int levelId, int count)
{
    // C++ % keeps the sign of levelId, so -7 % 3 is -1, which the next line turns into 2; count
    // must not be zero.
    int index = levelId % count;
    return index < 0 ? index + count : index;
}

int LevelWorker::GetGridSpacing()
{
    int spacing = GetConfigInt("level_grid_spacing");
    return spacing < 1 ? DEFAULT_GRID_SPACING : spacing;
}

int LevelWorker::GetConfigInt(const std::string& key)
{
    return TruncateToInt(ConfigFloat(key));
}

bool LevelWorker::GetOrientation(CubeMap* pMap, const BoundingBox& box, int playAreaSize, Orientation* pOut)
{
    const float spacing = static_cast<float>(GetGridSpacing());
    // With a play area of 20 and spacing 5, halfCells is 4, so the spots run -15 to 20, eight each
    // side, 64 in all.
    const float halfCells = static_cast<float>(playAreaSize) / spacing;
    const float lo = RndToPos(0, halfCells, spacing);
    const float hi = RndToPos(1, halfCells, spacing);
    std::vector<Orientation> free;
    // The bounds and the spacing are whole numbers, so repeated float additions stay exact.
    for (float x = lo; x <= hi; x += spacing)
    {
        for (float z = lo; z <= hi; z += spacing)
        {
            BoundingBox placed = box;
            placed.Translate(x, 0, z);
            // Spots reserved by earlier calls for this level are already in pMap, so they are
            // skipped here.
            if (!pMap->Intersects(placed))
            {
                Orientation spot;
                spot.x = x;
                spot.z = z;
                free.push_back(spot);
            }
        }
    }
    // No draw is taken when nothing is free.
    if (free.empty())
    {
        return false;
    }
    *pOut = free[RndIndex(static_cast<int>(free.size()))];
    BoundingBox placed = box;
    placed.Translate(pOut->x, 0, pOut->z);
    // Reserving the box here is what keeps later placements from overlapping this one.
    pMap->Set(placed, CubeMap::OCCUPIED);
    return true;
}

bool LevelWorker::ReadNames(File* pFile, const std::string& countMessage, const std::string& nameMessage,
                            const std::function<bool(const std::string&)>& accept, std::vector<std::string>* pNames)
{
    // A negative count is as broken as a missing one: no list is empty by
    // accident of a sign.
    int count = 0;
    // The upper bound is the largest int, so only a missing or negative count fails this read.
    if (!pFile->ExpectIntegerIn(&count, 0, std::numeric_limits<int>::max(), countMessage, countMessage))
    {
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        std::string name;
        // accept runs before the push, so a refused name is never stored; names accepted before a
        // failure stay in *pNames.
        if (!pFile->ExpectDataLine(&name, nameMessage) || !accept(name))
        {
            return false;
        }
        if (pNames)
        {
            pNames->push_back(name);
        }
    }
    return true;
}

int FractionToIndex(float r, int count)
{
    int index = static_cast<int>(r * static_cast<float>(count));
    // If r reads 1.0 with count 6, the product 6 is clamped to 5.
    return index < count ? index : count - 1;
}

float RndToPos(float r, float halfCells, float spacing)
{
    // This maps r to [-halfCells, halfCells], adds 0.5 and truncates towards zero; with halfCells
    // 4, r = 0 gives -3.5, which becomes -3, and r = 1 gives 4.5, which becomes 4.
    float cells = static_cast<float>(static_cast<int>(2 * (r - 0.5f) * halfCells + 0.5f));
    // This scales to world units and truncates again, so the coordinate is always whole.
    return static_cast<float>(static_cast<int>(cells * spacing));
}

} // namespace Trevalder
