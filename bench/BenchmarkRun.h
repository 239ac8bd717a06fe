// Every benchmark of the program registers with CLEAN_BENCHMARK, so that
// each of its runs (each call of its function: Google Benchmark calls it a
// few times to settle the iterations, and with random interleaving takes
// the runs of different benchmarks in turn) finds the process as the
// program started it and leaves it so, whatever ran before and after: the
// run begins with a fresh temporary folder of its own as the data root, so
// that whatever it saves lands there, and ends with the process state
// returned to its start (foundation/ProcessState.h: the engine, its states,
// the singletons, the caches, the archive, the data root), the GL state put
// back and the folder removed.  A benchmark therefore builds its fixture in
// its own function, afresh each run, outside the timed loop; nothing it
// keeps from one run to the next may hold game state.
#ifndef TREVALDER_BENCH_BENCHMARK_RUN_H
#define TREVALDER_BENCH_BENCHMARK_RUN_H

#include <benchmark/benchmark.h>

#include <string>

namespace Trevalder
{

class BenchmarkRun
{
public:
    static void Begin(const benchmark::State& state);
    static void End(const benchmark::State& state);

    // The folder of the run in progress (there is one while any benchmark
    // function runs), ending in "/".
    static const std::string& Folder();
};

} // namespace Trevalder

#define CLEAN_BENCHMARK(function) \
    BENCHMARK(function)->Setup(&::Trevalder::BenchmarkRun::Begin)->Teardown(&::Trevalder::BenchmarkRun::End)

#endif
