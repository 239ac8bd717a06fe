// Baselines for the foundation; run vorn_bench for real numbers.
#include "bench/BenchmarkRun.h"
#include "bench/QuietStdout.h"
#include "foundation/File.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFile.h"
#include "foundation/GlueFileMem.h"
#include "foundation/SharedPtr.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace Trevalder;

namespace
{
// The smallest Shareable, so the copy benchmark times little beyond SharedPtr's own copy and
// release.
struct Item : public Shareable
{
};
} // namespace

static void BM_SharedPtrCopy(benchmark::State& state)
{
    SharedPtr<Item> p(new Item);
    for (auto _ : state)
    {
        // Each iteration copies and destroys one SharedPtr, and DoNotOptimize keeps the copy from
        // being dropped.
        SharedPtr<Item> copy(p);
        benchmark::DoNotOptimize(copy.GetPtr());
    }
}
CLEAN_BENCHMARK(BM_SharedPtrCopy);

namespace
{
// The count of numbers written to large.txt, so a full read yields this many floats per iteration.
const int TEXT_LINES = 100000;
const int ARCHIVE_ITEMS = 2000;

// One folder of fixtures for the whole program, removed at exit: a large
// text data file (a scene-sized list of numbers with comments), and an
// archive of many small items that also holds the large file.  It holds
// files only, no process state, so it stays from one benchmark run to the
// next.
class BenchData
{
public:
    BenchData()
    {
        std::ofstream text((Root() + "large.txt").c_str());
        text << "// large.txt\n// File version follows on next line.\n1\n\n";
        for (int i = 0; i < TEXT_LINES; ++i)
        {
            // A comment line comes before every tenth value (0, 10, 20 and so on), and the values
            // run 0, 0.25, 0.5 up to 24999.75.
            if (i % 10 == 0)
            {
                text << "// vertex " << i << "\n";
            }
            text << "  " << (i * 0.25f) << "  \n";
        }
        text.close();
        std::string here = std::filesystem::current_path().string();
        // The archive and its items are named relative to the working folder, so it moves to the
        // root while the archive is written and moves back after.
        std::filesystem::current_path(Root());
        GlueFile writer;
        writer.CreateGlueFile("data.glue");
        writer.AddItem("large.txt");
        // The archive holds ARCHIVE_ITEMS + 1 items: large.txt and 2000 numbered ones.
        for (int i = 0; i < ARCHIVE_ITEMS; ++i)
        {
            std::string name = "items/item" + std::to_string(i) + ".txt";
            m_folder.Write(name, "1\n" + std::to_string(i) + "\n");
            writer.AddItem(name);
        }
        writer.Close();
        std::filesystem::current_path(here);
    }
    const std::string& Root() const { return m_folder.Path(); }

private:
    TempDir m_folder;
};

const BenchData& Data()
{
    // Built on first use, once for the whole program, and removed at exit along with its TempDir.
    static BenchData s_data;
    return s_data;
}

// The sum is returned so that the reads cannot be optimised away; the loop ends at the first
// GetFloat that fails.
float ReadAllFloats()
{
    File f;
    f.OpenRead("large.txt");
    float sum = 0;
    float value = 0;
    while (f.GetFloat(&value))
    {
        sum += value;
    }
    return sum;
}
} // namespace

static void BM_FileReadLargeTextFile(benchmark::State& state)
{
    // Each run's Begin makes its own folder the data root, so the root is pointed back at the
    // shared fixtures here.
    File::SetRoot(Data().Root(), "/");
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(ReadAllFloats());
    }
    state.SetItemsProcessed(state.iterations() * TEXT_LINES);
}
CLEAN_BENCHMARK(BM_FileReadLargeTextFile)->Unit(benchmark::kMillisecond);

static void BM_FileReadLargeTextItemFromArchive(benchmark::State& state)
{
    File::SetRoot(Data().Root(), "/");
    {
        QuietStdout quiet;
        // The archive is opened once, outside the timed loop, and End's reset of the process state
        // drops it after the run.
        FileImplGlue::OpenGlueFile("data.glue", new GlueFileMem);
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(ReadAllFloats());
    }
    state.SetItemsProcessed(state.iterations() * TEXT_LINES);
}
CLEAN_BENCHMARK(BM_FileReadLargeTextItemFromArchive)->Unit(benchmark::kMillisecond);

static void BM_GlueFileMemOpen(benchmark::State& state)
{
    File::SetRoot(Data().Root(), "/");
    QuietStdout quiet;
    for (auto _ : state)
    {
        // A new archive object each iteration, so the whole open is timed: 2001 items per open.
        GlueFileMem archive;
        benchmark::DoNotOptimize(archive.OpenGlueFile("data.glue", true));
    }
    state.SetItemsProcessed(state.iterations() * (ARCHIVE_ITEMS + 1));
}
CLEAN_BENCHMARK(BM_GlueFileMemOpen)->Unit(benchmark::kMillisecond);
