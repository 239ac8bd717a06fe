// The live navigation graph of a level as generated at the default size:
// the meadow with its markers, the four walls of a 20-unit play area, six
// trunks and 40 crates on distinct grid spots, built by the in-level state's
// rebuild.  Times a crate's take and its drop (each undone, untimed, before
// the next), the full rebuild, and one path search across the crates.
// Needs the built data set ("data.glue" in the build folder) and a display,
// since the scenery's pictures are bound as they load (xvfb-run will do).
#include "ai/AStarPathFinder.h"
#include "ai/VisibilityGraphRc2.h"
#include "foundation/File.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFileMem.h"
#include "scene/DrawingStrategies.h"
#include "scene/Polygon.h"
#include "scene/SolidComposite.h"
#include "states/EngineRunningVisGraph.h"
#include "support/CrateYard.h"
#include "support/GlContext.h"
#include "support/TestValues.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class InLevelState : public EngineRunningVisGraph
{
public:
    void DoCameraWork() override {}
};

SharedPtr<SolidComponent> Placed(const std::string& name, float x, float z, float yRot)
{
    SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(name);
    if (pSolid)
    {
        pSolid->SetOrientation(MakeOrientation(x, 0, z, 0, yRot, 0));
    }
    return pSolid;
}

class Meadow
{
public:
    Meadow()
    {
        // The drawing strategies and the archive, unless another benchmark
        // has set them up already.
        if (!Polygon::s_polyLoader)
        {
            PrepareDrawing(LeafRendering::NONE);
        }
        File::SetRoot(VORN_BUILD_DIR, "/");
        m_ok = GlContext::Ensure() &&
               (FileImplGlue::IsReady() || FileImplGlue::OpenGlueFile("data.glue", new GlueFileMem));
        if (!m_ok)
        {
            return;
        }
        SharedPtr<SolidComponent> pScene = SolidComponent::LoadSolid("meadow.comp");
        SolidComposite* pRoom = dynamic_cast<SolidComposite*>(pScene.GetPtr());
        m_ok = m_ok && pRoom;
        if (!m_ok)
        {
            return;
        }
        const float size = 20;
        pRoom->AddComponent(Placed("boundary.comp", size + 2, 0, 270));
        pRoom->AddComponent(Placed("boundary.comp", -(size + 2), 0, 90));
        pRoom->AddComponent(Placed("boundary.comp", 0, size + 2, 180));
        pRoom->AddComponent(Placed("boundary.comp", 0, -(size + 2), 0));
        std::vector<std::pair<float, float> > spots;
        for (float x = -15; x <= 20; x += 5)
        {
            for (float z = -15; z <= 20; z += 5)
            {
                spots.push_back(std::make_pair(x, z));
            }
        }
        std::mt19937 random(5);
        std::shuffle(spots.begin(), spots.end(), random);
        for (int i = 0; i < 6; ++i)
        {
            pRoom->AddComponent(Placed(i % 2 ? "trunk2.comp" : "trunk1.comp", spots[i].first, spots[i].second, i * 10.0f));
        }
        pScene->CreateBoundingSphere(IdentityMatrix());
        pScene->StoreHeights(IdentityMatrix());
        m_pYard.reset(new CrateYard(1, pScene));
        for (int i = 6; i < 46; ++i)
        {
            m_crates.push_back(m_pYard->AddCrate("crate.comp", spots[i].first, 0, spots[i].second));
        }
        m_pState.reset(new InLevelState);
        EngineRunningVisGraph::RecalcVisGraph(m_pYard->GetLevel());
    }

    bool IsReady() const { return m_ok; }
    Level* GetLevel() { return m_pYard->GetLevel(); }
    TakeableCrate* Crate(int i) { return m_crates[i % m_crates.size()]; }

    static Meadow& Instance()
    {
        static Meadow s_meadow;
        return s_meadow;
    }

private:
    bool m_ok;
    std::unique_ptr<CrateYard> m_pYard;
    std::vector<TakeableCrate*> m_crates;
    std::unique_ptr<InLevelState> m_pState;
};

// The meadow, or null after the benchmark is marked skipped.
Meadow* ReadyMeadow(benchmark::State& state)
{
    Meadow& meadow = Meadow::Instance();
    if (!meadow.IsReady())
    {
        state.SkipWithError("no display, or the built data set cannot be read");
        return 0;
    }
    return &meadow;
}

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
    Meadow* pMeadow = ReadyMeadow(state);
    if (!pMeadow)
    {
        return;
    }
    int i = 0;
    for (auto _ : state)
    {
        TakeableCrate* pCrate = pMeadow->Crate(i++);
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
BENCHMARK(BM_RecalcVisGraphPieceTaken)->Unit(benchmark::kMicrosecond);

static void BM_RecalcVisGraphPieceDropped(benchmark::State& state)
{
    TimeCrateMoves(state, false);
}
BENCHMARK(BM_RecalcVisGraphPieceDropped)->Unit(benchmark::kMicrosecond);

static void BM_RecalcVisGraph(benchmark::State& state)
{
    Meadow* pMeadow = ReadyMeadow(state);
    if (!pMeadow)
    {
        return;
    }
    for (auto _ : state)
    {
        EngineRunningVisGraph::RecalcVisGraph(pMeadow->GetLevel());
    }
    CountGraph(state);
}
BENCHMARK(BM_RecalcVisGraph)->Unit(benchmark::kMicrosecond);

// From one corner of the play area to the opposite one, on the ground.
static void BM_PathFinderAcrossTheCrates(benchmark::State& state)
{
    Meadow* pMeadow = ReadyMeadow(state);
    if (!pMeadow)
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
BENCHMARK(BM_PathFinderAcrossTheCrates)->Unit(benchmark::kMicrosecond);
