// The rival's search for a move, which runs inside one frame: the finder
// for level ground, with the shipped moves and evaluators, over the room of
// a generated level holding 40 resting crates on distinct spots of the
// 5-unit grid (32 crates and 8 of the rival's ramps, read as a level file
// gives them) and a goal 3 above the floor.  The goal is 10 milliseconds.
// The room is a level of its own with a navigation graph of its own, built
// afresh for each run.
#include "ai/Ai.h"
#include "ai/Finder.h"
#include "ai/VisibilityGraphRc2.h"
#include "bench/BenchmarkRun.h"
#include "bench/GeneratedRoom.h"
#include "engine/ConfigHack.h"
#include "states/EngineRunningVisGraph.h"
#include "support/CrateYard.h"
#include "support/TestValues.h"
#include "world/Target.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace Trevalder;

namespace
{

class RivalRoom
{
public:
    static const int CRATES = 32;
    static const int RAMPS = 8;

    RivalRoom() : m_ok(OpenBuiltData())
    {
        ConfigHack();
        SharedPtr<Room> pRoom = m_ok ? GeneratedRoom(0, LEVEL) : SharedPtr<Room>();
        m_ok = static_cast<bool>(pRoom);
        if (!m_ok)
        {
            return;
        }
        m_pYard.reset(new CrateYard(LEVEL, pRoom->GetScene()));
        std::vector<std::pair<float, float> > spots;
        for (float x = -15; x <= 20; x += 5)
        {
            for (float z = -15; z <= 20; z += 5)
            {
                spots.push_back(std::make_pair(x, z));
            }
        }
        std::mt19937 random(27);
        std::shuffle(spots.begin(), spots.end(), random);
        for (int i = 0; i < CRATES + RAMPS && m_ok; ++i)
        {
            m_ok = AddCrate(i < CRATES ? "crate.comp" : "ramp2_2_4.comp", spots[i].first, spots[i].second, 90.0f * i);
        }
        SharedPtr<Target> pGoal(new Target);
        pGoal->SetSphere(BoundingSphere(VertexBase(spots[CRATES + RAMPS].first, 3, spots[CRATES + RAMPS].second), 1));
        m_pYard->Add(pGoal);
        m_pAi = new Ai;
        m_pYard->Add(m_pAi);
        m_pAi->SetSphereParams(0.4f, 0, 1, 0);
        m_pAi->SetOrientation(MakeOrientation(spots[CRATES + RAMPS + 1].first, 0, spots[CRATES + RAMPS + 1].second, 0, 0, 0));
        m_ok = m_ok && LoadGoal(pGoal->GetId()) && m_pAi->LoadPlanner();
        m_pGraph = new VisibilityGraphRc2;
        m_pGraph->SetScene(pRoom->GetScene());
        m_pGraph->SetLevel(m_pYard->GetLevel());
        m_pGraph->CreateGraph(EngineRunningVisGraph::LINE_OF_SIGHT_RADIUS);
    }
    RivalRoom(const RivalRoom&) = delete;
    RivalRoom& operator=(const RivalRoom&) = delete;

    bool IsReady() const { return m_ok; }
    Finder* GetFinder() const { return m_pAi ? m_pAi->GetFinder(0) : 0; }
    VisibilityGraphWithObjects* GetGraph() const { return m_pGraph.GetPtr(); }

private:

    // A crate read from a level file's record, as the rival's crates are, so
    // that its type is its solid's name.  The record is a plain file in the
    // run's folder, the data root, for the moment it is read.
    bool AddCrate(const std::string& solid, float x, float z, float yRot)
    {
        SharedPtr<TakeableCrate> pCrate(new TakeableCrate);
        bool ok = ReadRecord(solid + "\n" + std::to_string(x) + "\n0\n" + std::to_string(z) + "\n0\n" +
                                 std::to_string(yRot) + "\n0\n",
                             [&pCrate](File* pFile) { return pCrate->Load(pFile); });
        if (ok)
        {
            m_pYard->Add(pCrate);
            pCrate->SetOrientation(pCrate->GetStartOrientation());
        }
        return ok;
    }

    bool LoadGoal(int id)
    {
        return ReadRecord("1\n" + std::to_string(id) + "\n", [this](File* pFile) { return m_pAi->LoadGoalList(pFile); });
    }

    template <class Loader>
    static bool ReadRecord(const std::string& lines, Loader load)
    {
        const std::string name = BenchmarkRun::Folder() + "finder_bench_record.txt";
        std::ofstream(name) << "1\n" << lines;
        File file(true, false);
        bool ok = file.OpenRead("finder_bench_record.txt") && load(&file);
        std::remove(name.c_str());
        return ok;
    }

    static const int LEVEL = 27;

    bool m_ok;
    std::unique_ptr<CrateYard> m_pYard;
    SharedPtr<Ai> m_pAi;
    SharedPtr<VisibilityGraphWithObjects> m_pGraph;
};

void BM_FinderGetMove(benchmark::State& state)
{
    RivalRoom room;
    if (!room.IsReady())
    {
        state.SkipWithError("no display, or the built data set cannot be read");
        return;
    }
    Finder* pFinder = room.GetFinder();
    VisibilityGraphWithObjects* pGraph = room.GetGraph();
    for (auto _ : state)
    {
        Orientation target;
        TakeableCrate* pCrate = 0;
        benchmark::DoNotOptimize(pFinder->GetMove(&target, &pCrate, pGraph));
        benchmark::DoNotOptimize(pCrate);
    }
    // The work of one search: its candidates, each scored by every evaluator.
    const double candidates =
        static_cast<double>(pFinder->GetAllPossibleMoves(pGraph).size() + pFinder->GetAllPossibleSeedMoves(pGraph).size());
    state.counters["candidates"] = candidates;
    state.counters["evaluator_calls"] = candidates * pFinder->GetEvaluators().size();
}
CLEAN_BENCHMARK(BM_FinderGetMove)->Unit(benchmark::kMillisecond);

} // namespace
