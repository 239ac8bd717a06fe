// Saves of one file made at the same time, by two processes and by two
// threads: none fails, the file on disk is whole whenever it is read, and a
// save killed mid-write leaves at most its own temporary file, which the
// next save removes.
#include "foundation/File.h"
#include "support/ChildProcess.h"
#include "support/FileRoot.h"
#include "support/SaveRepeatedly.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <filesystem>
#include <sys/wait.h>
#include <thread>

using namespace Trevalder;

namespace
{
const char* const SAVED = "gs.cfg";

class FileSavesSideBySideTest : public FileRootTest
{
protected:
    // Starts vorn_save_repeatedly saving SAVED count times; its process id,
    // or -1.
    pid_t StartSaving(int count, const std::string& writer)
    {
        return StartProgram({VORN_SAVE_REPEATEDLY, m_dir.Path(), SAVED, std::to_string(count), writer});
    }

    // Reads the saved file until running turns false: how many reads found
    // the file missing or not whole.
    int BrokenReadsWhile(const std::function<bool()>& running)
    {
        int broken = 0;
        while (running())
        {
            if (!IsWholeSave(m_dir.Read(SAVED)))
            {
                ++broken;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return broken;
    }

    // How many files in the folder bear the name of a temporary file of a
    // save of SAVED.
    int TemporaryFiles()
    {
        const std::string prefix = std::string(".") + SAVED + ".";
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
        {
            count += entry.path().filename().string().compare(0, prefix.size(), prefix) == 0;
        }
        return count;
    }
};
} // namespace

TEST_F(FileSavesSideBySideTest, TwoProcessesSavingOneFileNeverFail)
{
    // The file is there before the two start, so every read must find it whole.
    ASSERT_EQ(0, SaveRepeatedly(SAVED, 1, "first"));
    pid_t first = StartSaving(2000, "one");
    pid_t second = StartSaving(2000, "two");
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    std::atomic<int> running(2);
    std::thread waiter([&] {
        int failures = ExitStatusOf(first) != 0;
        failures += ExitStatusOf(second) != 0;
        EXPECT_EQ(0, failures) << "a save failed; the process reported it above";
        running = 0;
    });
    EXPECT_EQ(0, BrokenReadsWhile([&] { return running > 0; }));
    waiter.join();
    EXPECT_TRUE(IsWholeSave(m_dir.Read(SAVED)));
    EXPECT_EQ(0, TemporaryFiles());
}

TEST_F(FileSavesSideBySideTest, TwoThreadsSavingOneFileNeverFail)
{
    ASSERT_EQ(0, SaveRepeatedly(SAVED, 1, "first"));
    std::atomic<int> failed(0);
    std::atomic<int> running(2);
    std::vector<std::thread> savers;
    for (const char* writer : {"one", "two"})
    {
        savers.emplace_back([&, writer] {
            failed += SaveRepeatedly(SAVED, 2000, writer);
            --running;
        });
    }
    EXPECT_EQ(0, BrokenReadsWhile([&] { return running > 0; }));
    for (std::thread& saver : savers)
    {
        saver.join();
    }
    EXPECT_EQ(0, failed);
    EXPECT_TRUE(IsWholeSave(m_dir.Read(SAVED)));
    EXPECT_EQ(0, TemporaryFiles());
}

TEST_F(FileSavesSideBySideTest, KilledSavesLeaveOneTemporaryFileAtMostWhichTheNextSaveRemoves)
{
    // Each saver is killed at some point of its saves, once it has saved at
    // least once: its first save removed what the one before it left.
    for (int round = 0; round < 5; ++round)
    {
        const std::string writer = "killed" + std::to_string(round);
        pid_t saver = StartSaving(1000000, writer);
        ASSERT_GT(saver, 0);
        while (m_dir.Read(SAVED).find("writer " + writer + "\n") == std::string::npos)
        {
            // A saver that ended without saving would be waited on for ever.
            ASSERT_EQ(0, waitpid(saver, 0, WNOHANG)) << writer << " ended before it saved";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10 + 7 * round));
        kill(saver, SIGKILL);
        ASSERT_EQ(saver, waitpid(saver, 0, 0));
        EXPECT_LE(TemporaryFiles(), 1) << writer;
        EXPECT_TRUE(IsWholeSave(m_dir.Read(SAVED))) << writer;
    }
    ASSERT_EQ(0, SaveRepeatedly(SAVED, 1, "next"));
    EXPECT_EQ(0, TemporaryFiles());
}
