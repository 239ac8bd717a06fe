// Running to a point that cannot be reached, on the crate meadow
// (CrateMeadow.h: 40 crates, six trunks, the live graph of the in-level
// state), with a character of the player's size on a free spot and the
// goal beyond the boundary wall, which no sight line of the graph crosses.
//
// - RunToUnreachableFrame: a frame of the run-to behaviour once its first
//   search failed.  The search is tried again every frame, but it runs
//   again only once the graph, the start or the goal changed, so the frame
//   must cost next to nothing: the goal is 50 microseconds.
// - RunToFailedSearch: for comparison, the search itself, each one fresh
//   (the goal moves a little between frames): what every frame would cost
//   if an identical search were repeated.
#include "ai/AiRunToBehaviour.h"
#include "bench/BenchmarkRun.h"
#include "bench/CrateMeadow.h"
#include "scene/BoundingSphere.h"
#include "world/Npc.h"
#include "world/Target.h"

#include <benchmark/benchmark.h>

using namespace Trevalder;

namespace
{

// Beyond the wall at z 22.5.
const VertexBase UNREACHABLE(0, 1, 30);

// A character of the player's size on the meadow's first free spot, running
// to the point.
class Runner
{
public:
    Runner(CrateMeadow* pMeadow, const VertexBase& goal) : m_pCharacter(new Npc), m_pRun(new AiRunToBehaviour)
    {
        m_pCharacter->SetSphereParams(0.5f, 0, 0.6f, 0);
        m_pCharacter->SetLevel(pMeadow->GetLevel());
        const VertexBase spot = pMeadow->FreeSpot(0);
        m_pCharacter->SetOrientation(MakeOrientation(spot.x, 0, spot.z, 0, 0, 0));
        m_pRun->SetCharacter(m_pCharacter.GetPtr());
        RunTo(goal);
    }

    void RunTo(const VertexBase& goal)
    {
        SharedPtr<Target> pTarget(new Target);
        pTarget->SetSphere(BoundingSphere(goal, 1.0f));
        m_pRun->SetTarget(SharedPtr<GameObject>(pTarget.GetPtr()));
        m_pRun->OnActivated();
    }
    AiRunToBehaviour* Behaviour() { return m_pRun.GetPtr(); }

private:
    SharedPtr<Npc> m_pCharacter;
    SharedPtr<AiRunToBehaviour> m_pRun;
};

} // namespace

static void BM_RunToUnreachableFrame(benchmark::State& state)
{
    CrateMeadow meadow;
    if (!meadow.IsReady(state))
    {
        return;
    }
    Runner runner(&meadow, UNREACHABLE);
    AiRunToBehaviour* pRun = runner.Behaviour();
    // The first search, which fails.
    pRun->Update();
    for (auto _ : state)
    {
        pRun->Update();
    }
    state.counters["searching"] = pRun->IsActivating();
}
CLEAN_BENCHMARK(BM_RunToUnreachableFrame)->Unit(benchmark::kMicrosecond);

static void BM_RunToFailedSearch(benchmark::State& state)
{
    CrateMeadow meadow;
    if (!meadow.IsReady(state))
    {
        return;
    }
    Runner runner(&meadow, UNREACHABLE);
    AiRunToBehaviour* pRun = runner.Behaviour();
    int frame = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        runner.RunTo(VertexBase(UNREACHABLE.x + (++frame % 2), UNREACHABLE.y, UNREACHABLE.z));
        state.ResumeTiming();
        pRun->Update();
    }
    state.counters["searching"] = pRun->IsActivating();
}
CLEAN_BENCHMARK(BM_RunToFailedSearch)->Unit(benchmark::kMicrosecond);
