// Every benchmark registers through CLEAN_BENCHMARK (bench/BenchmarkRun.h),
// so that each of its runs leaves the process as it found it and saves
// only into a folder of its own; one registered by Google Benchmark's own
// macros or calls would carry what it did into whichever benchmark runs
// next.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace
{

TEST(BenchmarkRun, EveryBenchmarkRegistersThroughCleanBenchmark)
{
    namespace fs = std::filesystem;
    // BENCHMARK(...), BENCHMARK_CAPTURE(...) and the rest of the family, or
    // RegisterBenchmark(...), anywhere but after "CLEAN_".
    const std::regex plain("(^|[^A-Za-z0-9_])(BENCHMARK(_[A-Z0-9_]+)?|RegisterBenchmark)\\s*\\(");
    std::vector<std::string> plainRegistrations;
    int sources = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(VORN_SOURCE_DIR) / "bench"))
    {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
        {
            continue;
        }
        ++sources;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
        {
            const std::string code = line.substr(0, line.find("//"));
            if (std::regex_search(code, plain) && entry.path().filename() != "BenchmarkRun.h")
            {
                plainRegistrations.push_back(entry.path().filename().string() + ":" + std::to_string(number) + ": " +
                                             line);
            }
        }
    }
    EXPECT_GT(sources, 0);
    EXPECT_TRUE(plainRegistrations.empty()) << ::testing::PrintToString(plainRegistrations);
}

} // namespace
