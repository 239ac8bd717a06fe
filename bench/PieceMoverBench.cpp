// Carrying on the crate meadow (CrateMeadow.h) with a carrier of the
// player's size standing on a free spot: the drop target judged afresh on a
// new cell (every frame the carrier crosses a cell line, so it must stay
// well within a frame: the goal is 50 microseconds), and a whole take and a
// whole drop as a control style makes them, announced through the piece
// notifier (the live graph follows) with the room's shadows refreshed.
#include "ai/SingleNotifier.h"
#include "bench/BenchmarkRun.h"
#include "bench/CrateMeadow.h"
#include "engine/ConfigHack.h"
#include "world/Player.h"
#include "world/SingleMoveMemorizer.h"

#include <benchmark/benchmark.h>

using namespace Trevalder;

namespace
{

// The player's sphere and bursts, standing on the meadow's first free spot.
class Carrier : public Player
{
public:
    explicit Carrier(CrateMeadow* pMeadow)
    {
        ConfigHack();
        SetSphereParams(0.5f, 0, 0.6f, 0);
        SetLevel(pMeadow->GetLevel());
        LoadExplosion();
        m_spot = pMeadow->FreeSpot(0);
        StandAt(m_spot.x);
    }

    void StandAt(float x)
    {
        Orientation o;
        o.x = x;
        o.z = m_spot.z;
        SetOrientation(o);
        RefreshHeightServer();
    }

    // A take and a drop as a control style announces them.
    bool Take(Takeable* pPiece)
    {
        bool taken = ActionTakePiece(pPiece);
        Singleton<SingleNotifier>::Instance()->NotifyPieceTaken(pPiece, this);
        return taken;
    }
    bool Drop()
    {
        bool dropped = ActionDropPiece();
        Singleton<SingleNotifier>::Instance()->NotifyPieceDropped(GetCurrentPiece(), this);
        return dropped;
    }

    // The piece back at its start and in the graph there, the carrier idle.
    // A carried piece is out of the graph already; the reset lets it rest.
    void PutBack(Takeable* pPiece)
    {
        bool inGraph = !IsCarryingPiece();
        ResetPieceMover();
        if (inGraph)
        {
            EngineRunningVisGraph::RecalcVisGraphPieceTaken(pPiece);
        }
        pPiece->Reset();
        EngineRunningVisGraph::RecalcVisGraphPieceDropped(pPiece);
        RefreshShadows(pPiece);
    }

    const VertexBase& GetSpot() const { return m_spot; }

private:
    VertexBase m_spot;
};

} // namespace

// Back and forth between two cells of a free spot, carrying a crate: each
// step is a new cell, judged in full (ceiling, ground, boxes, footprint).
static void BM_DropTargetOnNewCell(benchmark::State& state)
{
    CrateMeadow meadow;
    if (!meadow.IsReady(state))
    {
        return;
    }
    Carrier carrier(&meadow);
    TakeableCrate* pCrate = meadow.Crate(0);
    carrier.Take(pCrate);
    int step = 0, valid = 0;
    for (auto _ : state)
    {
        carrier.GetOrientation()->x = carrier.GetSpot().x + (++step % 2);
        carrier.UpdatePieceFootprint();
        valid += !carrier.IsDropTargetInvalid();
    }
    state.counters["valid"] = benchmark::Counter(valid, benchmark::Counter::kAvgIterations);
    carrier.PutBack(pCrate);
}
CLEAN_BENCHMARK(BM_DropTargetOnNewCell)->Unit(benchmark::kMicrosecond);

// Each crate in turn taken (put back, untimed, before the next).
static void BM_TakeThroughNotifier(benchmark::State& state)
{
    CrateMeadow meadow;
    if (!meadow.IsReady(state))
    {
        return;
    }
    Carrier carrier(&meadow);
    int i = 0, taken = 0;
    for (auto _ : state)
    {
        TakeableCrate* pCrate = meadow.Crate(i++);
        taken += carrier.Take(pCrate);
        state.PauseTiming();
        carrier.PutBack(pCrate);
        state.ResumeTiming();
    }
    state.counters["taken"] = benchmark::Counter(taken, benchmark::Counter::kAvgIterations);
}
CLEAN_BENCHMARK(BM_TakeThroughNotifier)->Unit(benchmark::kMicrosecond);

// One crate dropped on the free spot (taken up again, untimed, before the
// next drop).
static void BM_DropThroughNotifier(benchmark::State& state)
{
    CrateMeadow meadow;
    if (!meadow.IsReady(state))
    {
        return;
    }
    Carrier carrier(&meadow);
    TakeableCrate* pCrate = meadow.Crate(0);
    carrier.Take(pCrate);
    carrier.UpdatePieceFootprint();
    int dropped = 0;
    for (auto _ : state)
    {
        dropped += carrier.Drop();
        state.PauseTiming();
        Singleton<SingleMoveMemorizer>::Instance()->Clear();
        carrier.StandAt(carrier.GetSpot().x + 3); // beside it, so that it can be taken
        carrier.Take(pCrate);
        carrier.StandAt(carrier.GetSpot().x);
        carrier.UpdatePieceFootprint();
        state.ResumeTiming();
    }
    state.counters["dropped"] = benchmark::Counter(dropped, benchmark::Counter::kAvgIterations);
    carrier.PutBack(pCrate);
}
CLEAN_BENCHMARK(BM_DropThroughNotifier)->Unit(benchmark::kMicrosecond);
