// The fire texture's heat step: 959 cells averaged ten times a second for
// every fire on screen, with no allocation.
#include "bench/BenchmarkRun.h"
#include "scene/TextureModifier.h"

#include <benchmark/benchmark.h>

using namespace Trevalder;

static void BM_FireHeatStep(benchmark::State& state)
{
    TextureModFire fire(nullptr);
    for (auto _ : state)
    {
        fire.Step();
        benchmark::DoNotOptimize(fire.GetNextGrid()[500]);
    }
}
CLEAN_BENCHMARK(BM_FireHeatStep);
