// A click of the mouse style on open ground: the space search that finds
// where the pointer's line of sight meets the ground, on level 1 of our
// data as the running state plays it, in a 640 x 480 window seen from
// (0, 8, 14) looking at (0, 1, 0), with the pointer at (320, 300).  The
// search draws a box and reads a pixel for each octant it visits (about
// 170 here), so the driver's round trips make up most of it: each search
// ends with glFinish and the time is real time.  The goal is 40 ms.
//
// Each run loads the game and opens level 1 afresh.  Run vorn_bench
// --benchmark_filter=MouseSpaceSearch under a display of its own for real
// numbers.
#include "bench/BenchmarkRun.h"
#include "bench/PlayedGame.h"
#include "engine/Engine.h"
#include "states/ControlStyleMousePickBase.h"
#include "states/EngineRunning.h"
#include "support/FixedCamera.h"

#include <benchmark/benchmark.h>

#include <GL/gl.h>

using namespace Trevalder;

namespace
{

const VertexBase EYE(0, 8, 14);
const VertexBase LOOK_AT(0, 1, 0);
const int POINTER_X = 320;
const int POINTER_Y = 300;

} // namespace

static void BM_MouseSpaceSearch(benchmark::State& state)
{
    if (!StartPlayingRun(state))
    {
        return;
    }
    EngineRunning* pRunning = ER();
    pRunning->SetControlStyle(CONTROL_MOUSE);
    pRunning->SetCameraStyle(new FixedCamera(EYE, LOOK_AT));
    ControlStyleMousePickBase* pStyle = dynamic_cast<ControlStyleMousePickBase*>(pRunning->GetControlStyle());
    pStyle->MousePos(POINTER_X, POINTER_Y);
    glFinish();
    int found = 0;
    for (auto _ : state)
    {
        // As a frame starts: the view is built on the identity.
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        found += pStyle->PickSpaceDraw();
        glFinish();
    }
    state.counters["found"] = benchmark::Counter(found, benchmark::Counter::kAvgIterations);
    state.counters["hits"] = static_cast<double>(pStyle->GetSpaceHits().size());
}
CLEAN_BENCHMARK(BM_MouseSpaceSearch)->Unit(benchmark::kMillisecond)->UseRealTime();
