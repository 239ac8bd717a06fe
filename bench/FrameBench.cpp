// What a frame costs on the software rasteriser, in one run on one display,
// with the allocator set as the game sets it (BenchmarkMain.cpp):
// - the file-check screen (seven shadowed lines of scroll text on its plain
//   background) drawn by the shell's own frame, beside a minimal program that
//   clears, draws the same glyph quads with one call and swaps: the screen
//   should keep up with it (at least 0.8 of its frames per second);
// - 3-D text, whose letters are meshes drawn through display lists, a few
//   hundred lists a frame as a level's scenery will call.
// Once steady, every frame should take next to no page faults: a frame that
// hands memory back to the system and takes it again spends its time in the
// kernel.  Run vorn_bench on a quiet machine for real numbers.
#include "bench/BenchmarkRun.h"
#include "bench/GeneratedRoom.h"
#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "foundation/SharedPtr.h"
#include "platform/Shell.h"
#include "scene/TextFactory.h"
#include "scene/TextMenu.h"
#include "scene/Texture.h"
#include "scene/TextWriter.h"
#include "states/FileCheckState.h"
#include "support/GlContext.h"

#include <benchmark/benchmark.h>

#include <GL/freeglut.h>
#include <GL/glu.h>
#include <sys/resource.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

const char* const SCREEN_LINES[] = {
    "VORN version 1.1",
    "Steer the stupids home before the time runs out.",
    "Loading...",
    "The player is not built yet.",
    "Failed to load player from file player.txt",
    "Sorry, cannot continue due to file errors.",
    "Please quit and check files.",
};

// The file-check state with a data load that fails as the game's does while
// the game is being built, without reading the data set: the screen stays as
// the player sees it.
class FailingLoadCheck : public FileCheckState
{
protected:
    bool LoadData() override
    {
        GetEngine()->ReportError(SCREEN_LINES[3]);
        GetEngine()->ReportError(SCREEN_LINES[4]);
        return false;
    }
};

// The engine as the game starts it, with the built archive's font, its window
// and its GL state, and the meshes drawn as they come; false without a
// display or the archive.
bool StartEngine()
{
    if (!OpenBuiltData())
    {
        return false;
    }
    engine = Engine::Instance();
    ConfigHack();
    if (!engine->LoadFont())
    {
        return false;
    }
    engine->SetViewport(GlContext::WIDTH, GlContext::HEIGHT);
    engine->InitGl();
    Singleton<SingleTextFactory>::Instance()->Init();
    return true;
}

long MinorFaults()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Runs the frame as often as the benchmark asks, after a few frames so that
// whatever a frame keeps from frame to frame is there before the count
// starts, and reports frames per second and the minor page faults of an
// average frame.
template <typename Frame>
void TimeFrames(benchmark::State& state, Frame frame)
{
    for (int i = 0; i < 10; ++i)
    {
        frame();
    }
    long faults = MinorFaults();
    for (auto _ : state)
    {
        frame();
    }
    faults = MinorFaults() - faults;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["faults_per_frame"] =
        benchmark::Counter(static_cast<double>(faults) / static_cast<double>(state.iterations()));
}

void BM_FileCheckScreenFrame(benchmark::State& state)
{
    if (!StartEngine())
    {
        state.SkipWithError("no display or no built archive");
        return;
    }
    engine->RegisterEngineState("bench_filecheck", new FailingLoadCheck);
    engine->ChangeState("bench_filecheck", Engine::IMMEDIATE_INITIALISE);
    TimeFrames(state, [] { draw(); });
}
CLEAN_BENCHMARK(BM_FileCheckScreenFrame)->UseRealTime();

// The same glyph quads as the screen's text (each line's shadow and the line
// itself), in one vertex array drawn with one call in the engine's view.
void BM_OneBatchGlyphFrame(benchmark::State& state)
{
    if (!StartEngine())
    {
        state.SkipWithError("no display or no built archive");
        return;
    }
    TextWriter* pWriter = engine->GetTextWriter();
    std::vector<float> corners; // x, y, u, v of each corner
    int row = 0;
    for (const char* line : SCREEN_LINES)
    {
        for (float offset : {0.0f, 0.01f})
        {
            float x = -3.1f + offset;
            const float y = 1.8f - row * 0.25f + offset;
            for (const char* p = line; *p; ++p)
            {
                const unsigned char c = static_cast<unsigned char>(*p);
                const float u = (c % 16) / 16.0f;
                const float v = 1 - (c / 16) / 16.0f;
                const float quad[] = {x, y, u, v - 0.0625f, x + 0.25f, y, u + 0.0625f, v - 0.0625f,
                                      x + 0.25f, y + 0.25f, u + 0.0625f, v, x, y + 0.25f, u, v};
                corners.insert(corners.end(), quad, quad + 16);
                x += pWriter->GetCharacterWidth(*p);
            }
        }
        row++;
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1.5, 0.5, 1500);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0, 0, -5);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    pWriter->GetTexture()->Bind();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 4 * sizeof(float), &corners[0]);
    glTexCoordPointer(2, GL_FLOAT, 4 * sizeof(float), &corners[2]);
    const GLsizei count = static_cast<GLsizei>(corners.size() / 4);
    glClearColor(0.5f, 0, 1, 1);
    TimeFrames(state, [count] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_QUADS, 0, count);
        glutSwapBuffers();
    });
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}
CLEAN_BENCHMARK(BM_OneBatchGlyphFrame)->UseRealTime();

} // namespace

namespace
{

// The pause menu's four items of 3-D text, drawn 16 times over in the
// engine's frame: about 600 display lists a frame.
void BM_ThreeDTextFrame(benchmark::State& state)
{
    TextMenu menu;
    if (!StartEngine() || !menu.Load("paused.menu"))
    {
        state.SkipWithError("no display, no built archive or no menu");
        return;
    }
    glClearColor(0.5f, 0, 1, 1);
    TimeFrames(state, [&menu] {
        glEnable(GL_DEPTH_TEST);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(0, 0, -10);
        for (int i = 0; i < 16; ++i)
        {
            menu.Draw();
        }
        glutSwapBuffers();
    });
}
CLEAN_BENCHMARK(BM_ThreeDTextFrame)->UseRealTime();

} // namespace
