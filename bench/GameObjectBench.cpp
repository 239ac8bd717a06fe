// A game object refills its own height server from the level whenever it
// moves, and every frame asks whether it has to.  These measure both on the
// generated room (the meadow and its four boundary walls) from the built
// archive: a refill of a crate in the open and of one by a wall, and the
// question for a crate that stays put.  Run vorn_bench for real numbers; it
// needs a display, since the scenery binds its textures as it loads.
#include "bench/BenchmarkRun.h"
#include "bench/GeneratedRoom.h"
#include "support/TestValues.h"
#include "world/Level.h"
#include "world/SolidGameObject.h"

#include <benchmark/benchmark.h>

using namespace Trevalder;

namespace
{

class Crate : public SolidGameObject
{
public:
    const char* GetTypeName() const override { return "crate"; }
};

// A level of one room as the level builder makes it: the meadow, and the
// boundary walls around the play area of 20.
class MeadowLevel
{
public:
    MeadowLevel()
    {
        m_ready = OpenBuiltData();
        SharedPtr<Room> pRoom = m_ready ? GeneratedRoom(1, 0) : SharedPtr<Room>();
        m_ready = m_ready && pRoom;
        if (m_ready)
        {
            m_level.AddRoom(pRoom);
            m_level.SetRoomId(1);
        }
    }

    bool IsReady() const { return m_ready; }

    // A crate of the level standing at (x, z).
    void Place(Crate* pCrate, float x, float z)
    {
        pCrate->SetLevel(&m_level);
        pCrate->SetSolid(SolidComponent::LoadSolid("crate.comp"));
        pCrate->SetOrientation(MakeOrientation(x, 0, z, 0, 0, 0));
        pCrate->RefreshShadow();
    }

private:
    Level m_level;
    bool m_ready;
};

} // namespace

// Argument 0: a crate in the open (the meadow's triangles); 1: a crate by a
// wall (the meadow's and the wall's).
static void BM_GameObjectRefill(benchmark::State& state)
{
    MeadowLevel meadow;
    if (!meadow.IsReady())
    {
        state.SkipWithError("no display or no data.glue");
        return;
    }
    Crate crate;
    meadow.Place(&crate, 0, state.range(0) ? 21 : 0);
    for (auto _ : state)
    {
        crate.RefreshShadow();
    }
    state.counters["triangles"] =
        crate.GetHeightServer().GetNumHeightPolys() + crate.GetHeightServer().GetNumWallPolys();
}
CLEAN_BENCHMARK(BM_GameObjectRefill)->Arg(0)->Arg(1);

static void BM_GameObjectRefreshUnmoved(benchmark::State& state)
{
    MeadowLevel meadow;
    if (!meadow.IsReady())
    {
        state.SkipWithError("no display or no data.glue");
        return;
    }
    Crate crate;
    meadow.Place(&crate, 0, 0);
    VisibleGameObject* pObject = &crate;
    benchmark::DoNotOptimize(pObject);
    for (auto _ : state)
    {
        pObject->RefreshHeightServer();
    }
}
CLEAN_BENCHMARK(BM_GameObjectRefreshUnmoved);
