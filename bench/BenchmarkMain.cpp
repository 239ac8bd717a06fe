// The benchmarks' entry point: Google Benchmark's own, with the allocator
// set as the game's entry sets it (for every benchmark alike, whichever runs
// first), and a check that the benchmarks saved nothing beside the build or
// in the working folder: each run keeps its files in a temporary folder of
// its own (BenchmarkRun.h), so a file added or changed there fails the
// program.
#include "platform/Shell.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace
{

namespace fs = std::filesystem;

// The plain files directly in the folders, each with its size and the time
// it was last written.
typedef std::map<fs::path, std::pair<std::uintmax_t, fs::file_time_type>> Listing;

Listing ListFiles(const std::set<fs::path>& folders)
{
    Listing files;
    for (const fs::path& folder : folders)
    {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        {
            if (entry.is_regular_file(error))
            {
                files[entry.path()] = std::make_pair(entry.file_size(error), entry.last_write_time(error));
            }
        }
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    Trevalder::HoldFreedMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    std::error_code error;
    const std::set<fs::path> folders = {fs::canonical(VORN_BUILD_DIR, error), fs::current_path(error)};
    const Listing before = ListFiles(folders);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    int left = 0;
    for (const Listing::value_type& file : ListFiles(folders))
    {
        Listing::const_iterator was = before.find(file.first);
        if (was == before.end() || was->second != file.second)
        {
            std::cerr << "vorn_bench: a benchmark wrote " << file.first.string()
                      << "; benchmarks save only into the folder of their run\n";
            ++left;
        }
    }
    return left == 0 ? 0 : 1;
}
