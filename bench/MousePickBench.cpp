// A click of the mouse style on open ground: the space search that finds
// where the pointer's line of sight meets the ground, on level 1 of our
// data as the running state plays it, in a 640 x 480 window seen from
// (0, 8, 14) looking at (0, 1, 0), with the pointer at (320, 300).  The
// search draws a box and reads a pixel for each octant it visits (about
// 170 here), so the driver's round trips make up most of it: each search
// ends with glFinish and the time is real time.  The goal is 40 ms.
//
// The game is loaded, and level 1 opened, only when no earlier benchmark
// left a level in play; the style and camera of the running state are put
// back afterwards.  Run vorn_bench --benchmark_filter=MouseSpaceSearch
// under a display of its own for real numbers.
#include "bench/GeneratedRoom.h"
#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "engine/GameState.h"
#include "states/ControlStyleMousePickBase.h"
#include "states/EngineRunning.h"
#include "support/FixedCamera.h"
#include "support/PlayableGame.h"

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <filesystem>
#include <string>

using namespace Trevalder;

namespace
{

const VertexBase EYE(0, 8, 14);
const VertexBase LOOK_AT(0, 1, 0);
const int POINTER_X = 320;
const int POINTER_Y = 300;

// The running state with a level in play; false (the reason given to the
// benchmark) when the game cannot be played.
bool Playing(benchmark::State& state)
{
    if (!OpenBuiltData())
    {
        state.SkipWithError("no display or no built archive");
        return false;
    }
    Engine* pEngine = Engine::Instance();
    if (pEngine->GetCurrentState().GetPtr() == ER() && ER()->GetLevel())
    {
        return true;
    }
    ConfigHack();
    const std::string folder = (std::filesystem::temp_directory_path() / "vorn_mouse_pick_bench/").string();
    std::filesystem::create_directories(folder);
    if (!StartPlaying(folder))
    {
        state.SkipWithError("the game's data load failed");
        return false;
    }
    return true;
}

} // namespace

static void BM_MouseSpaceSearch(benchmark::State& state)
{
    if (!Playing(state))
    {
        return;
    }
    EngineRunning* pRunning = ER();
    GameState* pSaved = Engine::Instance()->GetGameState();
    const std::string savedStyle = pSaved->Get("control_style");
    const SharedPtr<ControlStyle> pOldStyle(pRunning->GetControlStyle());
    const SharedPtr<Camera> pOldCamera = pRunning->GetCamera();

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

    pRunning->SetControlStyle(pOldStyle.GetPtr());
    pRunning->SetCameraStyle(pOldCamera.GetPtr());
    pSaved->Set("control_style", savedStyle);
}
BENCHMARK(BM_MouseSpaceSearch)->Unit(benchmark::kMillisecond)->UseRealTime();
