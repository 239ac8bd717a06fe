// A level as generated at the default size, for the benchmarks of what
// works on crates: the generated room (GeneratedRoom.h: the meadow with its
// markers and the walls of a 20-unit play area) with six trunks, 40 crates
// on distinct spots of the 5-unit grid and its live navigation graph, built
// by the in-level state's rebuild.  Eighteen spots stay free.  A benchmark
// builds the meadow afresh for each of its runs (BenchmarkRun.h), and one
// that moves crates within a run puts them back.  Needs the built data set
// and a display (see GeneratedRoom.h).
#ifndef TREVALDER_BENCH_CRATE_MEADOW_H
#define TREVALDER_BENCH_CRATE_MEADOW_H

#include "bench/GeneratedRoom.h"
#include "scene/SolidComposite.h"
#include "states/EngineRunningVisGraph.h"
#include "support/CrateYard.h"
#include "support/TestValues.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Trevalder
{

class CrateMeadow
{
public:
    static const int CRATES = 40;

    CrateMeadow() : m_ok(OpenBuiltData())
    {
        SharedPtr<Room> pRoom = m_ok ? GeneratedRoom(0, 1) : SharedPtr<Room>();
        SharedPtr<SolidComponent> pScene = pRoom ? pRoom->GetScene() : SharedPtr<SolidComponent>();
        SolidComposite* pParts = dynamic_cast<SolidComposite*>(pScene.GetPtr());
        m_ok = pParts != 0;
        if (!m_ok)
        {
            return;
        }
        for (float x = -15; x <= 20; x += 5)
        {
            for (float z = -15; z <= 20; z += 5)
            {
                m_spots.push_back(std::make_pair(x, z));
            }
        }
        std::mt19937 random(5);
        std::shuffle(m_spots.begin(), m_spots.end(), random);
        for (int i = 0; i < TRUNKS; ++i)
        {
            pParts->AddComponent(
                Placed(i % 2 ? "trunk2.comp" : "trunk1.comp", m_spots[i].first, m_spots[i].second, i * 10.0f));
        }
        pScene->CreateBoundingSphere(IdentityMatrix());
        pScene->StoreHeights(IdentityMatrix());
        m_pYard.reset(new CrateYard(1, pScene));
        for (int i = TRUNKS; i < TRUNKS + CRATES; ++i)
        {
            m_crates.push_back(m_pYard->AddCrate("crate.comp", m_spots[i].first, 0, m_spots[i].second));
        }
        m_pState.reset(new InLevelState);
        EngineRunningVisGraph::RecalcVisGraph(m_pYard->GetLevel());
    }
    CrateMeadow(const CrateMeadow&) = delete;
    CrateMeadow& operator=(const CrateMeadow&) = delete;

    // Whether the meadow was built; when it was not, the benchmark is
    // marked skipped.
    bool IsReady(benchmark::State& state) const
    {
        if (!m_ok)
        {
            state.SkipWithError("no display, or the built data set cannot be read");
        }
        return m_ok;
    }
    Level* GetLevel() { return m_pYard->GetLevel(); }
    TakeableCrate* Crate(int i) { return m_crates[i % m_crates.size()]; }
    // The middle of a spot that no crate or trunk holds.
    VertexBase FreeSpot(int i) const
    {
        const std::pair<float, float>& spot = m_spots[TRUNKS + CRATES + i % (m_spots.size() - TRUNKS - CRATES)];
        return VertexBase(spot.first, 0, spot.second);
    }

private:
    static const int TRUNKS = 6;

    class InLevelState : public EngineRunningVisGraph
    {
    public:
        void DoCameraWork() override {}
    };

    static SharedPtr<SolidComponent> Placed(const std::string& name, float x, float z, float yRot)
    {
        SharedPtr<SolidComponent> pSolid = SolidComponent::LoadSolid(name);
        if (pSolid)
        {
            pSolid->SetOrientation(MakeOrientation(x, 0, z, 0, yRot, 0));
        }
        return pSolid;
    }

    bool m_ok;
    std::vector<std::pair<float, float> > m_spots;
    std::unique_ptr<CrateYard> m_pYard;
    std::vector<TakeableCrate*> m_crates;
    std::unique_ptr<InLevelState> m_pState;
};

} // namespace Trevalder

#endif
