// A frame of level 1 of our data as the running state plays it, in a 640 x
// 480 window, frames of 1/30 s three seconds after the level opened (a
// stupid walks; the sky stays at that hour), beside a baseline that replays
// everything that frame drew and nothing else (FrameReplay, recorded by a
// FrameRecorder in front of the game's leaf renderer): the leaf draws as the
// sorted renderer records them (each mesh with its matrix, its texture
// inside its display list, grouped by texture), and every other draw (the
// characters, the blob shadows, the score, the timer gauge, the "fps" line,
// the key help, and the state each is drawn in) from display lists compiled
// as the frame ran.  Replayed with every leaf as drawn, the recording draws
// the frame's picture to the pixel (tests/bench/FrameReplayTest.cpp); the
// display lists join the characters' triangle strips with triangles of no
// area, which the GL's count of primitives includes and the rasteriser
// drops.
//
// - RunningLevelFrame and ReplayedLevelDraws: the main thread's CPU time of
//   a frame (update and draw submission) and of the replay.  Their
//   difference is the state's own work, since the GL driver's main-thread
//   share falls on both; it should stay within 0.3 ms.
// - The same two with glFinish (real time, frames per second): the game's
//   frame should reach 0.8 of the replay's frames per second.
// - RunningStateOwnWork: the same difference with frames and replays taken
//   in turn in one run, so that a busy machine weighs on both alike.
//
// The sky weighs most on the frames-per-second ratio.  Three seconds after
// level 1 opens it is dusk, so the game draws the night box over the day
// box across the whole window, with depth testing off as the sky is drawn.
// The sorted replay draws the same faces with depth testing on, where the
// second box fails the test before it is shaded.  Without the night box the
// game's frame took the rasteriser about a third of the extra time it takes
// with it.  ReplayedLevelDraws with sky_as_drawn draws the sky's faces (and
// the score's digits, the other leaves drawn with depth testing off) as the
// frame drew them, so that the sky's cost falls on both sides as well.
//
// Each run loads the game afresh and plays level 1 for three seconds before
// its measured frames.  The game clock is held at the hour three seconds
// after the level opened: a day passes in four minutes of play, and the sky
// draws one box by day and two at dusk, night and dawn, so frames and a
// replay measured at different hours would not be frames of one scene.  Run
// vorn_bench --benchmark_filter='LevelFrame|LevelDraws' on a quiet machine
// for real numbers.
#include "bench/BenchmarkRun.h"
#include "bench/PlayedGame.h"
#include "engine/Engine.h"
#include "scene/DayNightSky.h"
#include "scene/LeafData.h"
#include "scene/LeafServer.h"
#include "support/FrameRecorder.h"
#include "support/FrameReplay.h"
#include "support/FrameStep.h"

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <ctime>
#include <memory>

using namespace Trevalder;

namespace
{

const float FRAME_STEP = 1.0f / 30;
// Frames from the level's opening to the measured ones: a stupid is out.
const int OPENING_FRAMES = 90;

void Frame()
{
    StepFrame(FRAME_STEP);
    Engine::Instance()->Draw();
    Engine::Instance()->Update();
}

// The game loaded for the run, with a recorder in front of the game's leaf
// renderer (each mesh drawn as it comes), and level 1 three seconds after it
// opened, at the hour a game starts at, as in the first game of a run of the
// game.
class OpenedLevel
{
public:
    // IsOpen tells whether it could be played; when not, the benchmark is
    // marked skipped with the reason.
    explicit OpenedLevel(benchmark::State& state) : m_measuredHour(0), m_open(Open(state)) {}
    OpenedLevel(const OpenedLevel&) = delete;
    OpenedLevel& operator=(const OpenedLevel&) = delete;

    bool IsOpen() const { return m_open; }
    FrameRecorder& Recorder() { return *m_pRecorder; }

    // A measured frame: one frame of play with the level kept in play (the
    // timer is topped up before it empties) and the sky held at the hour
    // the measured frames began at.
    void HeldFrame()
    {
        PowerGuage* pTimer = ER()->GetLevelTimer();
        if (pTimer->GetRemainingTime() < 20)
        {
            pTimer->SetPowerTime(pTimer->GetPowerTime());
        }
        Engine::Instance()->GetDayNightSky()->SetHour(m_measuredHour);
        Frame();
    }

private:
    bool Open(benchmark::State& state)
    {
        if (!StartPlayingRun(state))
        {
            return false;
        }
        m_pRecorder.reset(new FrameRecorder);
        LeafData* pMeadow = LeafServer::Instance()->Get("world/meadow.leaf");
        if (!pMeadow || pMeadow->GetDisplayList() == -1)
        {
            state.SkipWithError("the scenery was loaded without display lists");
            return false;
        }
        ResetFrameClock();
        for (int i = 0; i < OPENING_FRAMES; ++i)
        {
            Frame();
        }
        m_measuredHour = Engine::Instance()->GetDayNightSky()->GetHour();
        // Nothing drawn before is left for the measured frames to wait for.
        glFinish();
        return true;
    }

    std::unique_ptr<FrameRecorder> m_pRecorder;
    float m_measuredHour;
    bool m_open;
};

bool StillRunning(benchmark::State& state)
{
    if (Engine::Instance()->GetCurrentState().GetPtr() != ER())
    {
        state.SkipWithError("the level ended while measured");
        return false;
    }
    return true;
}

void BM_RunningLevelFrame(benchmark::State& state)
{
    OpenedLevel level(state);
    if (!level.IsOpen())
    {
        return;
    }
    const bool finish = state.range(0) != 0;
    for (auto _ : state)
    {
        level.HeldFrame();
        if (finish)
        {
            glFinish();
        }
    }
    StillRunning(state);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
CLEAN_BENCHMARK(BM_RunningLevelFrame)->Arg(0);
CLEAN_BENCHMARK(BM_RunningLevelFrame)->Arg(1)->UseRealTime();

void BM_ReplayedLevelDraws(benchmark::State& state)
{
    OpenedLevel level(state);
    if (!level.IsOpen())
    {
        return;
    }
    FrameReplay replay(level.Recorder(), [&level] { level.HeldFrame(); });
    const bool finish = state.range(0) != 0;
    const FrameReplay::Leaves leaves = state.range(1) != 0 ? FrameReplay::SKY_AS_DRAWN : FrameReplay::SORTED;
    for (auto _ : state)
    {
        replay.Draw(leaves);
        if (finish)
        {
            glFinish();
        }
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["leaf_draws"] = static_cast<double>(replay.LeafDraws());
}
CLEAN_BENCHMARK(BM_ReplayedLevelDraws)->ArgNames({"finish", "sky_as_drawn"})->Args({0, 0});
CLEAN_BENCHMARK(BM_ReplayedLevelDraws)->ArgNames({"finish", "sky_as_drawn"})->Args({1, 0})->UseRealTime();
CLEAN_BENCHMARK(BM_ReplayedLevelDraws)->ArgNames({"finish", "sky_as_drawn"})->Args({0, 1});
CLEAN_BENCHMARK(BM_ReplayedLevelDraws)->ArgNames({"finish", "sky_as_drawn"})->Args({1, 1})->UseRealTime();

// The frame and the replay measured side by side: blocks of frames and of
// replays taken in turn, each timed by the main thread's CPU clock, so that
// whatever else the machine does falls on both alike.  own_ms is the
// state's own work per frame, frame_ms minus replay_ms.
double ThreadCpuMs()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void BM_RunningStateOwnWork(benchmark::State& state)
{
    OpenedLevel level(state);
    if (!level.IsOpen())
    {
        return;
    }
    FrameReplay replay(level.Recorder(), [&level] { level.HeldFrame(); });
    const int BLOCK = 10;
    double frameMs = 0;
    double replayMs = 0;
    for (auto _ : state)
    {
        double start = ThreadCpuMs();
        for (int i = 0; i < BLOCK; ++i)
        {
            level.HeldFrame();
        }
        glFinish();
        double middle = ThreadCpuMs();
        for (int i = 0; i < BLOCK; ++i)
        {
            replay.Draw(FrameReplay::SORTED);
        }
        glFinish();
        double end = ThreadCpuMs();
        frameMs += middle - start;
        replayMs += end - middle;
    }
    if (!StillRunning(state))
    {
        return;
    }
    const double frames = static_cast<double>(state.iterations()) * BLOCK;
    state.counters["frame_ms"] = frameMs / frames;
    state.counters["replay_ms"] = replayMs / frames;
    state.counters["own_ms"] = (frameMs - replayMs) / frames;
}
CLEAN_BENCHMARK(BM_RunningStateOwnWork);

} // namespace
