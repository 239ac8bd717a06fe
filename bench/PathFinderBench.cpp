// A path search as the seek behaviours make it: a new finder on a plain
// navigation graph (no scene) of 150 nodes scattered over a 40 x 40 square,
// linked up to 8 units apart (about 2,400 directed links), from a random
// start to a random goal, neither on the graph.
#include "ai/AStarPathFinder.h"
#include "ai/VisibilityGraph.h"
#include "bench/BenchmarkRun.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace Trevalder;

namespace
{

SharedPtr<VisibilityGraph> ScatteredGraph()
{
    VisibilityGraph::SetMaxLinkLength(8);
    SharedPtr<VisibilityGraph> graph(new VisibilityGraph);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(0, 40);
    while (graph->GetNumNodes() < 150)
    {
        graph->AddPoint(VertexBase(coordinate(random), 0, coordinate(random)));
    }
    graph->CreateGraph(0.5f);
    return graph;
}

int DirectedLinks(const VisibilityGraph& graph)
{
    int links = 0;
    for (const VisibilityGraph::NodeMap::value_type& node : graph.GetNodes())
    {
        links += static_cast<int>(node.second.points.size());
    }
    return links;
}

} // namespace

static void BM_PathFinderScatteredGraph(benchmark::State& state)
{
    SharedPtr<VisibilityGraph> graph = ScatteredGraph();
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(0, 40);
    std::vector<VertexBase> ends;
    for (int i = 0; i < 512; ++i)
    {
        ends.push_back(VertexBase(coordinate(random), 0, coordinate(random)));
    }
    size_t next = 0;
    int found = 0;
    for (auto _ : state)
    {
        SharedPtr<AStarPathFinder> finder(new AStarPathFinder(graph));
        found += finder->FindPath(ends[next], ends[next + 1]) == 0;
        next = (next + 2) % ends.size();
    }
    state.counters["links"] = DirectedLinks(*graph);
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
}
CLEAN_BENCHMARK(BM_PathFinderScatteredGraph);
