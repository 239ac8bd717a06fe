// The level generator draws thousands of numbers per attempt; these time one
// draw, including the amortised regeneration of the state.
#include "bench/BenchmarkRun.h"
#include "foundation/MT19937.h"

#include <benchmark/benchmark.h>

using namespace Trevalder;

static void BM_GenrandInt32(benchmark::State& state)
{
    init_genrand(5489);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(genrand_int32());
    }
}
CLEAN_BENCHMARK(BM_GenrandInt32);

static void BM_GenrandReal2(benchmark::State& state)
{
    init_genrand(5489);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(genrand_real2());
    }
}
CLEAN_BENCHMARK(BM_GenrandReal2);

// Seeding happens once per generation attempt.
static void BM_InitGenrand(benchmark::State& state)
{
    unsigned long seed = 1000;
    for (auto _ : state)
    {
        init_genrand(seed);
        seed += 1000;
    }
}
CLEAN_BENCHMARK(BM_InitGenrand);
