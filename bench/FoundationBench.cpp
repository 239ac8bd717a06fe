// Baselines for the foundation; run vorn_bench for real numbers.
#include "bench/BenchmarkRun.h"
#include "bench/QuietStdout.h"
#include "foundation/File.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFile.h"
#include "foundation/GlueFileMem.h"
#include "foundation/SharedPtr.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace Trevalder;

namespace
{
struct Item : public Shareable
{
};
} // namespace

static void BM_SharedPtrCopy(benchmark::State& state)
{
    SharedPtr<Item> p(new Item);
    for (auto _ : state)
    {
        SharedPtr<Item> copy(p);
        benchmark::DoNotOptimize(copy.GetPtr());
    }
}
CLEAN_BENCHMARK(BM_SharedPtrCopy);

namespace
{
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
        const char* pBase = std::getenv("TMPDIR");
        std::string templ = std::string(pBase && *pBase ? pBase : "/tmp") + "/vorn-bench-XXXXXX";
        m_root = std::string(mkdtemp(&templ[0])) + "/";
        std::ofstream text((m_root + "large.txt").c_str());
        text << "// large.txt\n// File version follows on next line.\n1\n\n";
        for (int i = 0; i < TEXT_LINES; ++i)
        {
            if (i % 10 == 0)
            {
                text << "// vertex " << i << "\n";
            }
            text << "  " << (i * 0.25f) << "  \n";
        }
        text.close();
        std::filesystem::create_directories(m_root + "items");
        std::string here = std::filesystem::current_path().string();
        std::filesystem::current_path(m_root);
        GlueFile writer;
        writer.CreateGlueFile("data.glue");
        writer.AddItem("large.txt");
        for (int i = 0; i < ARCHIVE_ITEMS; ++i)
        {
            std::string name = "items/item" + std::to_string(i) + ".txt";
            std::ofstream((m_root + name).c_str()) << "1\n" << i << "\n";
            writer.AddItem(name);
        }
        writer.Close();
        std::filesystem::current_path(here);
    }
    ~BenchData()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    const std::string& Root() const { return m_root; }

private:
    std::string m_root;
};

const BenchData& Data()
{
    static BenchData s_data;
    return s_data;
}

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
    File::SetRoot(Data().Root(), "/");
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(ReadAllFloats());
    }
    state.SetItemsProcessed(state.iterations() * TEXT_LINES);
    File::s_root.clear();
}
CLEAN_BENCHMARK(BM_FileReadLargeTextFile)->Unit(benchmark::kMillisecond);

static void BM_FileReadLargeTextItemFromArchive(benchmark::State& state)
{
    File::SetRoot(Data().Root(), "/");
    {
        QuietStdout quiet;
        FileImplGlue::OpenGlueFile("data.glue", new GlueFileMem);
    }
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(ReadAllFloats());
    }
    state.SetItemsProcessed(state.iterations() * TEXT_LINES);
    FileImplGlue::CloseGlueFile();
    File::s_root.clear();
}
CLEAN_BENCHMARK(BM_FileReadLargeTextItemFromArchive)->Unit(benchmark::kMillisecond);

static void BM_GlueFileMemOpen(benchmark::State& state)
{
    File::SetRoot(Data().Root(), "/");
    QuietStdout quiet;
    for (auto _ : state)
    {
        GlueFileMem archive;
        benchmark::DoNotOptimize(archive.OpenGlueFile("data.glue", true));
    }
    state.SetItemsProcessed(state.iterations() * (ARCHIVE_ITEMS + 1));
    File::s_root.clear();
}
CLEAN_BENCHMARK(BM_GlueFileMemOpen)->Unit(benchmark::kMillisecond);
