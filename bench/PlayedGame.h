// The game brought to play for a run of a benchmark: the built data set
// opened (GeneratedRoom.h), the engine's built-in configuration, and the
// game started as a player starts it (support/PlayableGame.h), with its
// saved files in the run's folder (BenchmarkRun.h).
#ifndef TREVALDER_BENCH_PLAYED_GAME_H
#define TREVALDER_BENCH_PLAYED_GAME_H

#include "bench/BenchmarkRun.h"
#include "bench/GeneratedRoom.h"
#include "engine/ConfigHack.h"
#include "support/PlayableGame.h"

#include <benchmark/benchmark.h>

namespace Trevalder
{

// Level 1 in play in the running state; false, with the benchmark marked
// skipped and the reason given, when the game cannot be played.
inline bool StartPlayingRun(benchmark::State& state)
{
    if (!OpenBuiltData())
    {
        state.SkipWithError("no display or no built archive");
        return false;
    }
    ConfigHack();
    if (!StartPlaying(BenchmarkRun::Folder()))
    {
        state.SkipWithError("the game's data load failed");
        return false;
    }
    return true;
}

} // namespace Trevalder

#endif
