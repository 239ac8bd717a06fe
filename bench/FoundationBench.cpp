// Baselines for the foundation; run vorn_bench for real numbers.
#include "foundation/SharedPtr.h"

#include <benchmark/benchmark.h>

using namespace Trevalder;

namespace
{
struct Item : public Shareable
{
};
} // namespace

static void BM_SharedPtrCopy(benchmark::State& state)
{
    SharedPtr<Item> p(new Item);
    for (auto _ : state)
    {
        SharedPtr<Item> copy(p);
        benchmark::DoNotOptimize(copy.GetPtr());
    }
}
BENCHMARK(BM_SharedPtrCopy);
