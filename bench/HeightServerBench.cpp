// The collision queries every character makes each frame walk their height
// server's lists; these measure the walk over a room-sized server (a floor of
// 800 triangles and 400 wall triangles) and the geometry kit's distance test
// under it.  Run vorn_bench for real numbers.
#include "bench/BenchmarkRun.h"
#include "foundation/MgcDistance.h"
#include "scene/BoundingSphere.h"
#include "support/TestPlane.h"
#include "world/HeightServer.h"

#include <benchmark/benchmark.h>

using namespace Trevalder;

namespace
{

// A 20 x 20 floor of unit squares and 100 crates' worth of wall faces,
// built once for the program: plain geometry, no process state.
const HeightServer& Room()
{
    static HeightServer s_room;
    if (s_room.GetNumHeightPolys() == 0)
    {
        for (int x = -10; x < 10; ++x)
        {
            for (int z = -10; z < 10; ++z)
            {
                s_room.InsertPoly(TestPlane(VertexBase(x, 0, z), VertexBase(x, 0, z + 1), VertexBase(x + 1, 0, z + 1)));
                s_room.InsertPoly(TestPlane(VertexBase(x, 0, z), VertexBase(x + 1, 0, z + 1), VertexBase(x + 1, 0, z)));
            }
        }
        for (int i = 0; i < 100; ++i)
        {
            float x = static_cast<float>(i % 10) * 2 - 9;
            float z = static_cast<float>(i / 10) * 2 - 9;
            s_room.InsertPoly(TestPlane(VertexBase(x, 0, z), VertexBase(x + 0.5f, 0, z), VertexBase(x + 0.5f, 2, z)));
            s_room.InsertPoly(TestPlane(VertexBase(x, 0, z), VertexBase(x + 0.5f, 2, z), VertexBase(x, 2, z)));
            s_room.InsertPoly(TestPlane(VertexBase(x, 0, z), VertexBase(x, 2, z), VertexBase(x, 2, z + 0.5f)));
            s_room.InsertPoly(TestPlane(VertexBase(x, 0, z), VertexBase(x, 2, z + 0.5f), VertexBase(x, 0, z + 0.5f)));
        }
    }
    return s_room;
}

} // namespace

static void BM_HeightServerGround(benchmark::State& state)
{
    const HeightServer& room = Room();
    float x = -9.7f;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(room.GetHeightPoly(x, 1.0f, 3.3f));
        x = x > 9 ? -9.7f : x + 0.37f;
    }
}
CLEAN_BENCHMARK(BM_HeightServerGround);

static void BM_HeightServerSweptSphere(benchmark::State& state)
{
    const HeightServer& room = Room();
    BoundingSphere from(VertexBase(-9.5f, 1, -9.5f), 0.5f);
    BoundingSphere to(VertexBase(9.5f, 1, 9.5f), 0.5f);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(room.Intersects(from, to));
    }
}
CLEAN_BENCHMARK(BM_HeightServerSweptSphere);

static void BM_MgcSegmentTriangleDistance(benchmark::State& state)
{
    Mgc::Triangle3 tri = Mgc::Triangle3::FromCorners(Mgc::Vector3(0, 0, 0), Mgc::Vector3(1, 0, 0), Mgc::Vector3(0, 1, 0.2f));
    Mgc::Segment3 seg(Mgc::Vector3(2, 3, 1), Mgc::Vector3(-1, -2.5f, 0.5f));
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Mgc::SqrDistance(seg, tri));
    }
}
CLEAN_BENCHMARK(BM_MgcSegmentTriangleDistance);
