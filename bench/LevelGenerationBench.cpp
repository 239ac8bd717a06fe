// Generating a level with our workers file as the level server does when a
// level starts: the previous level's objects cleared (not timed), then the
// factory builds the next.  The iterations walk levels 0 to 200 in turn (a
// run of the default half second goes round them about twice); the time per
// iteration is the mean, and the counters give the slowest level and its
// time (its quickest build, so that a moment when the machine was busy
// elsewhere does not count).  The goal is 2 ms for
// every level.  Run vorn_bench for real numbers; it needs a display, since
// the solids build their display lists as they load.
#include "bench/BenchmarkRun.h"
#include "bench/GeneratedRoom.h"
#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "game/LevelFactorySimple.h"
#include "world/CharacterManager.h"
#include "world/Level.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace Trevalder;

namespace
{

// The factory loaded from the built archive's workers file; null when the
// data cannot be read.
SharedPtr<LevelFactorySimple> ShippedFactory()
{
    if (!OpenBuiltData())
    {
        return SharedPtr<LevelFactorySimple>();
    }
    ConfigHack();
    Engine* pEngine = Engine::Instance();
    File file;
    SharedPtr<LevelFactorySimple> pFactory(new LevelFactorySimple);
    if (!CharacterManager::Instance()->LoadCharacters(pEngine->GetConfigValue("characters")) ||
        !file.OpenRead(pEngine->GetConfigValue("levels")) || !pFactory->Load(&file))
    {
        return SharedPtr<LevelFactorySimple>();
    }
    return pFactory;
}

void BM_GenerateLevel(benchmark::State& state)
{
    SharedPtr<LevelFactorySimple> pFactory = ShippedFactory();
    if (!pFactory)
    {
        state.SkipWithError("no display or no data.glue");
        return;
    }
    Engine* pEngine = Engine::Instance();
    const int levels = 201;
    int level = 0;
    std::vector<double> quickest(levels, 0);
    SharedPtr<Level> pLevel;
    for (auto _ : state)
    {
        state.PauseTiming();
        pEngine->ClearGameObjects();
        pLevel = SharedPtr<Level>();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        pLevel = pFactory->Create(level);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (quickest[level] == 0 || ms < quickest[level])
        {
            quickest[level] = ms;
        }
        level = (level + 1) % levels;
    }
    pEngine->ClearGameObjects();
    std::vector<double>::iterator slowest = std::max_element(quickest.begin(), quickest.end());
    state.counters["slowest_ms"] = *slowest;
    state.counters["slowest_level"] = static_cast<double>(slowest - quickest.begin());
}
CLEAN_BENCHMARK(BM_GenerateLevel)->Unit(benchmark::kMillisecond);

} // namespace
