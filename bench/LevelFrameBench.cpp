// A frame of level 1 of our data as the running state plays it, in a 640 x
// 480 window, frames of 1/30 s three seconds after the level opened (a
// stupid walks; the sky stays at that hour), beside a baseline that replays
// only what that frame drew: the leaf draws as the sorted renderer records
// them (each mesh with its matrix, its texture inside its display list,
// grouped by texture) and the characters' meshes where they stand.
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
// with it.  ReplayedLevelDraws with sky_as_drawn draws the sky's faces as
// the frame drew them, so that the sky's cost falls on both sides as well.
//
// The benchmarks play on from where the last one stopped, on a level 1
// generated afresh whenever it has left play.  The game clock is held at
// the hour three seconds after the level opened: a day passes in four
// minutes of play, and the sky draws one box by day and two at dusk, night
// and dawn, so frames and a replay measured at different hours would not
// be frames of one scene.  Run vorn_bench
// --benchmark_filter='LevelFrame|LevelDraws' on a quiet machine for real
// numbers.  Generating the level drops every game object the engine holds,
// so a benchmark that keeps objects in the engine from one run to another
// must come before these or set its objects up afresh.
#include "bench/GeneratedRoom.h"
#include "engine/Camera.h"
#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "foundation/Matrix.h"
#include "scene/DayNightSky.h"
#include "scene/Frustum.h"
#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "scene/LeafServer.h"
#include "support/FrameStep.h"
#include "support/PlayableGame.h"
#include "world/CharacterGameObject.h"
#include "world/Level.h"
#include "world/LevelServeOnFly.h"
#include "world/Player.h"

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

const float FRAME_STEP = 1.0f / 30;
// Frames from the level's opening to the measured ones: a stupid is out.
const int OPENING_FRAMES = 90;

// The game's own renderer, with each leaf draw of a frame written down.
class RecordingRenderer : public LeafRenderer
{
public:
    struct LeafDraw
    {
        LeafData* pMesh;
        Matrix modelView;
        // The state the mesh was drawn in, which the sorted replay leaves
        // out: the sky's faces are drawn unlit, in the sky's colour, with
        // depth testing off.
        bool depthTest;
        bool lighting;
        float colour[4];
    };

    explicit RecordingRenderer(LeafRenderer* pGame) : m_pGame(pGame), m_recording(false) {}

    void Init(LeafData* pMesh) override { m_pGame->Init(pMesh); }
    void Draw(LeafData* pMesh) override
    {
        if (m_recording)
        {
            m_draws.push_back({pMesh, Matrix(), glIsEnabled(GL_DEPTH_TEST) == GL_TRUE,
                               glIsEnabled(GL_LIGHTING) == GL_TRUE, {}});
            m_draws.back().modelView.ModelView();
            glGetFloatv(GL_CURRENT_COLOR, m_draws.back().colour);
        }
        m_pGame->Draw(pMesh);
    }
    void Clear(LeafData* pMesh) override { m_pGame->Clear(pMesh); }
    void DrawList() override { m_pGame->DrawList(); }

    void Record(bool on)
    {
        m_recording = on;
        if (on)
        {
            m_draws.clear();
        }
    }
    const std::vector<LeafDraw>& GetDraws() const { return m_draws; }

private:
    LeafRenderer* m_pGame;
    bool m_recording;
    std::vector<LeafDraw> m_draws;
};

RecordingRenderer* g_pRecorder = 0;
// The data root of the saved files.
std::string g_folder;

// The game loaded once, with the renderer in place (the game's, each mesh
// drawn as it comes) behind the recorder; false without a display, the archive or a
// successful data load.
bool LoadGame()
{
    static int s_loaded = -1;
    if (s_loaded < 0)
    {
        s_loaded = 0;
        if (!OpenBuiltData())
        {
            return false;
        }
        ConfigHack();
        g_pRecorder = new RecordingRenderer(LeafData::s_pLeafRenderer);
        LeafData::s_pLeafRenderer = g_pRecorder;
        g_folder = (std::filesystem::temp_directory_path() / "vorn_level_frame_bench/").string();
        std::filesystem::create_directories(g_folder);
        s_loaded = StartPlaying(g_folder) ? 1 : 0;
    }
    return s_loaded == 1;
}

// The game clock's hour three seconds after the level opened.
float g_measuredHour = 0;

void Frame()
{
    StepFrame(FRAME_STEP);
    Engine::Instance()->Draw();
    Engine::Instance()->Update();
}

// Level 1 three seconds after it opened, opened afresh unless the level
// of the last benchmark is still in play; false (with the reason given to
// the benchmark) when it cannot be played.
bool OpenLevel(benchmark::State& state)
{
    if (!LoadGame())
    {
        state.SkipWithError("no display, no built archive or a failed data load");
        return false;
    }
    LeafData* pMeadow = LeafServer::Instance()->Get("world/meadow.leaf");
    if (!pMeadow || pMeadow->GetDisplayList() == -1)
    {
        state.SkipWithError("the scenery was loaded without display lists");
        return false;
    }
    // Another benchmark may have pointed the data root elsewhere.
    File::SetRoot(g_folder, "/");
    Engine* pEngine = Engine::Instance();
    static bool s_opened = false;
    if (!s_opened || pEngine->GetCurrentState().GetPtr() != ER())
    {
        s_opened = true;
        // The level opens at the hour a game starts at, as in the first
        // game of a run of the game.
        DayNightSky* pSky = pEngine->GetDayNightSky();
        pSky->SetHour(pEngine->GetConfigFloat("start_time_of_day"));
        Singleton<LevelServeOnFly>::Instance()->Clear();
        pEngine->StartGame("");
        pEngine->ChangeState(EngineRunning::Name, Engine::IMMEDIATE);
        ER()->OnNewLevel();
        ResetFrameClock();
        for (int i = 0; i < OPENING_FRAMES; ++i)
        {
            Frame();
        }
        g_measuredHour = pSky->GetHour();
    }
    // Nothing drawn before is left for the measured frames to wait for.
    glFinish();
    return true;
}

// The level stays in play however long the benchmark runs: the timer is
// topped up before it empties; and the sky stays at the hour the measured
// frames began at.
void KeepTime()
{
    PowerGuage* pTimer = ER()->GetLevelTimer();
    if (pTimer->GetRemainingTime() < 20)
    {
        pTimer->SetPowerTime(pTimer->GetPowerTime());
    }
    Engine::Instance()->GetDayNightSky()->SetHour(g_measuredHour);
}

// A measured frame: one frame of play with the level kept in play and the
// hour held.
void HeldFrame()
{
    KeepTime();
    Frame();
}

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
    if (!OpenLevel(state))
    {
        return;
    }
    const bool finish = state.range(0) != 0;
    for (auto _ : state)
    {
        HeldFrame();
        if (finish)
        {
            glFinish();
        }
    }
    StillRunning(state);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunningLevelFrame)->Arg(0);
BENCHMARK(BM_RunningLevelFrame)->Arg(1)->UseRealTime();

// What the running state's frame drew, recorded from one frame.
struct RecordedFrame
{
    std::vector<RecordingRenderer::LeafDraw> leaves;
    std::vector<CharacterGameObject*> characters;
};

RecordedFrame RecordFrame()
{
    RecordedFrame frame;
    g_pRecorder->Record(true);
    HeldFrame();
    g_pRecorder->Record(false);
    frame.leaves = g_pRecorder->GetDraws();
    Engine* pEngine = Engine::Instance();
    frame.characters.push_back(pEngine->GetPlayer());
    Level* pLevel = ER()->GetLevel();
    for (const auto& entry : pEngine->GetGameObjects(pLevel->GetId(), pLevel->GetRoomId()))
    {
        CharacterGameObject* pCharacter = dynamic_cast<CharacterGameObject*>(entry.second.GetPtr());
        if (pCharacter && pCharacter->GetState() != OUT_OF_PLAY)
        {
            frame.characters.push_back(pCharacter);
        }
    }
    return frame;
}

// The next frame of play recorded, and replayed as often as asked: the
// leaves through the sorted renderer, then each character in view, its
// meshes at its orientation seen by the running state's camera.  With the
// sky as drawn, the leaves the frame drew with depth testing off (the sky
// boxes) are first replayed through the game's own renderer, one by one in
// the order, colour and lighting they were drawn with, and the sorted
// renderer gets the rest.
class FrameReplay
{
public:
    explicit FrameReplay(bool skyAsDrawn = false);

    // The state the replays start from: depth test and texturing on.
    void Prepare() const
    {
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_TEXTURE_2D);
    }
    void Draw();
    std::size_t LeafDraws() const { return m_sky.size() + m_sortedLeaves.size(); }

private:
    void DrawSky();

    std::vector<CharacterGameObject*> m_characters;
    // The recorded leaves split once: those replayed as drawn (none unless
    // the sky is) and those the sorted renderer gets, each in drawing order.
    std::vector<RecordingRenderer::LeafDraw> m_sky;
    std::vector<RecordingRenderer::LeafDraw> m_sortedLeaves;
    LeafRenderOglSorted m_sorted;
    LeafRenderOpenGL m_immediate;
    const SharedPtr<Camera> m_pCamera;
};

FrameReplay::FrameReplay(bool skyAsDrawn) : m_pCamera(ER()->GetCamera())
{
    const RecordedFrame frame = RecordFrame();
    m_characters = frame.characters;
    for (const RecordingRenderer::LeafDraw& draw : frame.leaves)
    {
        (skyAsDrawn && !draw.depthTest ? m_sky : m_sortedLeaves).push_back(draw);
    }
}

void FrameReplay::DrawSky()
{
    glPushAttrib(GL_DEPTH_BUFFER_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
    glDisable(GL_DEPTH_TEST);
    for (const RecordingRenderer::LeafDraw& draw : m_sky)
    {
        if (draw.lighting)
        {
            glEnable(GL_LIGHTING);
        }
        else
        {
            glDisable(GL_LIGHTING);
        }
        glColor4fv(draw.colour);
        draw.modelView.LoadMatrix();
        m_immediate.Draw(draw.pMesh);
    }
    glPopAttrib();
}

void FrameReplay::Draw()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Lit as the level is, by the lights the recorded frame set.
    glEnable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    if (!m_sky.empty())
    {
        DrawSky();
    }
    for (const RecordingRenderer::LeafDraw& draw : m_sortedLeaves)
    {
        draw.modelView.LoadMatrix();
        m_sorted.Draw(draw.pMesh);
    }
    m_sorted.DrawList();
    glLoadIdentity();
    m_pCamera->Draw();
    Frustum::Instance()->Create();
    glDisable(GL_LIGHTING);
    for (CharacterGameObject* pCharacter : m_characters)
    {
        if (!Frustum::Instance()->Contains(*pCharacter->GetBoundingSphere()))
        {
            continue;
        }
        glPushMatrix();
        pCharacter->GetOrientation()->Draw();
        for (int i = 0; i < pCharacter->GetNumMeshes(); ++i)
        {
            pCharacter->GetMesh(i)->Draw();
        }
        glPopMatrix();
    }
}

void BM_ReplayedLevelDraws(benchmark::State& state)
{
    if (!OpenLevel(state))
    {
        return;
    }
    FrameReplay replay(state.range(1) != 0);
    const bool finish = state.range(0) != 0;
    replay.Prepare();
    for (auto _ : state)
    {
        replay.Draw();
        if (finish)
        {
            glFinish();
        }
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["leaf_draws"] = static_cast<double>(replay.LeafDraws());
}
BENCHMARK(BM_ReplayedLevelDraws)->ArgNames({"finish", "sky_as_drawn"})->Args({0, 0});
BENCHMARK(BM_ReplayedLevelDraws)->ArgNames({"finish", "sky_as_drawn"})->Args({1, 0})->UseRealTime();
BENCHMARK(BM_ReplayedLevelDraws)->ArgNames({"finish", "sky_as_drawn"})->Args({0, 1});
BENCHMARK(BM_ReplayedLevelDraws)->ArgNames({"finish", "sky_as_drawn"})->Args({1, 1})->UseRealTime();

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
    if (!OpenLevel(state))
    {
        return;
    }
    FrameReplay replay;
    const int BLOCK = 10;
    double frameMs = 0;
    double replayMs = 0;
    for (auto _ : state)
    {
        double start = ThreadCpuMs();
        for (int i = 0; i < BLOCK; ++i)
        {
            HeldFrame();
        }
        glFinish();
        double middle = ThreadCpuMs();
        replay.Prepare();
        for (int i = 0; i < BLOCK; ++i)
        {
            replay.Draw();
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
BENCHMARK(BM_RunningStateOwnWork);

} // namespace
