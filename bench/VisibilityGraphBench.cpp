// The live navigation graph of the crate meadow (CrateMeadow.h), built by
// the in-level state's rebuild.  Times a crate's take and its drop (each
// undone, untimed, before the next), the full rebuild, and one path search
// across the crates.
#include "ai/AStarPathFinder.h"
#include "bench/BenchmarkRun.h"
#include "bench/CrateMeadow.h"
#include "states/EngineRunningVisGraph.h"

#include <benchmark/benchmark.h>

using namespace Trevalder;

namespace
{

void CountGraph(benchmark::State& state)
{
    SharedPtr<VisibilityGraph> graph = EngineRunningVisGraph::GetVisibilityGraph();
    int links = 0;
    for (const VisibilityGraph::NodeMap::value_type& node : graph->GetNodes())
    {
        links += static_cast<int>(node.second.points.size());
    }
    state.counters["nodes"] = graph->GetNumNodes();
    state.counters["links"] = links / 2;
}

// Takes and drops crate after crate, timing the takes or the drops.
void TimeCrateMoves(benchmark::State& state, bool timeTakes)
{
    CrateMeadow meadow;
    if (!meadow.IsReady(state))
    {
        return;
    }
    int i = 0;
    for (auto _ : state)
    {
        TakeableCrate* pCrate = meadow.Crate(i++);
        if (!timeTakes)
        {
            state.PauseTiming();
        }
        EngineRunningVisGraph::RecalcVisGraphPieceTaken(pCrate);
        if (timeTakes)
        {
            state.PauseTiming();
        }
        else
        {
            state.ResumeTiming();
        }
        EngineRunningVisGraph::RecalcVisGraphPieceDropped(pCrate);
        if (timeTakes)
        {
            state.ResumeTiming();
        }
    }
    CountGraph(state);
}

} // namespace

static void BM_RecalcVisGraphPieceTaken(benchmark::State& state)
{
    TimeCrateMoves(state, true);
}
CLEAN_BENCHMARK(BM_RecalcVisGraphPieceTaken)->Unit(benchmark::kMicrosecond);

static void BM_RecalcVisGraphPieceDropped(benchmark::State& state)
{
    TimeCrateMoves(state, false);
}
CLEAN_BENCHMARK(BM_RecalcVisGraphPieceDropped)->Unit(benchmark::kMicrosecond);

static void BM_RecalcVisGraph(benchmark::State& state)
{
    CrateMeadow meadow;
    if (!meadow.IsReady(state))
    {
        return;
    }
    for (auto _ : state)
    {
        EngineRunningVisGraph::RecalcVisGraph(meadow.GetLevel());
    }
    CountGraph(state);
}
CLEAN_BENCHMARK(BM_RecalcVisGraph)->Unit(benchmark::kMicrosecond);

// From one corner of the play area to the opposite one, on the ground.
static void BM_PathFinderAcrossTheCrates(benchmark::State& state)
{
    CrateMeadow meadow;
    if (!meadow.IsReady(state))
    {
        return;
    }
    SharedPtr<VisibilityGraph> graph = EngineRunningVisGraph::GetVisibilityGraph();
    int found = 0;
    for (auto _ : state)
    {
        SharedPtr<AStarPathFinder> finder(new AStarPathFinder(graph));
        found += finder->FindPath(VertexBase(-19, 1, -19), VertexBase(19, 1, 19)) == 0;
    }
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
CLEAN_BENCHMARK(BM_PathFinderAcrossTheCrates)->Unit(benchmark::kMicrosecond);
