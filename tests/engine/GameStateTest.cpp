#include "engine/GameState.h"
#include "support/FailingDisk.h"
#include "support/FileRoot.h"
#include "support/PlainUser.h"
#include "support/ReportCapture.h"
#include "support/UnopenableFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace Trevalder;

namespace
{
class GameStateTest : public FileRootTest
{
protected:
    // The data lines of a saved file, in order.
    std::vector<std::string> DataLines(const std::string& name)
    {
        std::vector<std::string> lines;
        std::string all = m_dir.Read(name);
        size_t start = 0;
        while (start < all.size())
        {
            size_t end = all.find('\n', start);
            std::string line = all.substr(start, end - start);
            if (!line.empty() && line.compare(0, 2, "//") != 0)
            {
                lines.push_back(line);
            }
            start = end + 1;
        }
        return lines;
    }

    // The game's own "gs.cfg" with progress in it: the level reached, the
    // mouse chosen.  Its text.
    std::string SaveProgress(float realLevel)
    {
        GameState written;
        written.SetName("gs.cfg");
        written.Set("real_level", realLevel);
        written.Set("control_style", std::string("mouse"));
        return m_dir.Read("gs.cfg");
    }
};

TEST_F(GameStateTest, SavedStateLoadsBackWithTheSameEntries)
{
    GameState saved;
    saved.SetName("gs.cfg");
    saved.Set("real_level", 3.0f);
    saved.Set("hiscore", 120.0f);
    saved.Set("control_style", std::string("mouse"));

    GameState loaded;
    loaded.SetName("gs.cfg");
    EXPECT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.Get("real_level"), "3.000000");
    EXPECT_FLOAT_EQ(loaded.GetFloat("hiscore"), 120.0f);
    EXPECT_EQ(loaded.Get("control_style"), "mouse");
    EXPECT_EQ(loaded.Get("check"), "");
    EXPECT_EQ(loaded.GetFloat("absent"), 0.0f);
}

TEST_F(GameStateTest, EditedFileIsReplacedByTheDefaults)
{
    GameState saved;
    saved.SetName("gs.cfg");
    saved.Set("real_level", 3.0f);
    saved.Set("control_style", std::string("mouse"));
    std::string text = m_dir.Read("gs.cfg");
    text.replace(text.find("real_level 3.000000"), 19, "real_level 9.000000");
    m_dir.Write("gs.cfg", text);

    GameState loaded;
    loaded.SetName("gs.cfg");
    ReportCapture reports;
    EXPECT_FALSE(loaded.Load());
    EXPECT_TRUE(reports.Has("Checksum failed for config file gs.cfg"));
    EXPECT_EQ(loaded.Get("control_style"), "rkeys");
    EXPECT_EQ(loaded.Get("camera_style"), "follow");
    EXPECT_EQ(loaded.GetFloat("real_level"), 0.0f);
    std::vector<std::string> lines = DataLines("gs.cfg");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "11");
    EXPECT_EQ(lines[1], "camera_style follow");
    EXPECT_EQ(lines[2].compare(0, 6, "check "), 0);
    EXPECT_EQ(lines[3], "control_style rkeys");

    GameState again; // the rewritten file is valid
    again.SetName("gs.cfg");
    EXPECT_TRUE(again.Load());
}

// A float Set is held unsaved (a new high score); loading the file again
// checks the file alone, so an untouched file keeps its entries while one
// changed by hand is still replaced by the defaults.
TEST_F(GameStateTest, AnEntryHeldUnsavedPlaysNoPartInTheFilesCheck)
{
    for (bool changedByHand : {false, true})
    {
        GameState state;
        state.SetName("gs.cfg");
        state.Set("control_style", std::string("dirkeys"));
        if (changedByHand)
        {
            std::string text = m_dir.Read("gs.cfg");
            text.replace(text.find("dirkeys"), 7, "mouse");
            m_dir.Write("gs.cfg", text);
        }
        const std::string before = m_dir.Read("gs.cfg");
        state.Set("hiscore", 40.0f);

        ReportCapture reports;
        EXPECT_EQ(state.Load(), !changedByHand);
        EXPECT_EQ(reports.Has("Checksum failed for config file gs.cfg"), changedByHand);
        EXPECT_EQ(state.Get("control_style"), changedByHand ? "rkeys" : "dirkeys");
        EXPECT_EQ(state.GetFloat("hiscore"), changedByHand ? 0.0f : 40.0f);
        EXPECT_EQ(m_dir.Read("gs.cfg") == before, !changedByHand);
    }
}

// A file that ends its reading at a bad line is no file the game wrote,
// whatever value it carries: what was read before the line is dropped as a
// hand edit is, the defaults are saved with a fresh value, and the next
// start finds only them.
TEST_F(GameStateTest, AFileReadOnlyInPartIsReplacedByTheDefaults)
{
    const std::string byTheGame = SaveProgress(4.0f);
    // A hand edit without a value, and the game's own file with a bad line
    // added after its value.
    for (const std::string& text : {std::string("11\nreal_level 99\nhiscore 99999\nx\n"), byTheGame + "x\n"})
    {
        m_dir.Write("gs.cfg", text);
        GameState loaded;
        loaded.SetName("gs.cfg");
        loaded.Set("score", 7.0f);
        ReportCapture reports;
        EXPECT_FALSE(loaded.Load()) << text;
        EXPECT_TRUE(reports.Has("No value for x in config file.")) << text;
        EXPECT_TRUE(reports.Has("Checksum failed for config file gs.cfg")) << text;
        for (const char* dropped : {"real_level", "hiscore", "score"})
        {
            EXPECT_EQ(loaded.Get(dropped), "") << dropped << " in\n" << text;
        }
        EXPECT_EQ(loaded.Get("control_style"), "rkeys") << text;
        std::vector<std::string> lines = DataLines("gs.cfg");
        ASSERT_EQ(lines.size(), 4u) << text;
        EXPECT_EQ(lines[1], "camera_style follow");
        EXPECT_EQ(lines[3], "control_style rkeys");

        GameState next; // the next start
        next.SetName("gs.cfg");
        EXPECT_TRUE(next.Load()) << text;
        EXPECT_EQ(next.Get("real_level"), "") << text;
    }
    // The game's own file still loads.
    m_dir.Write("gs.cfg", byTheGame);
    GameState loaded;
    loaded.SetName("gs.cfg");
    EXPECT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.Get("real_level"), "4.000000");
}

TEST_F(GameStateTest, MissingFileSetsAndSavesTheDefaults)
{
    GameState state;
    state.SetName("gs.cfg");
    EXPECT_FALSE(state.Load());
    EXPECT_EQ(state.Get("control_style"), "rkeys");
    EXPECT_TRUE(m_dir.Exists("gs.cfg"));
}

TEST_F(GameStateTest, FileWithoutCheckFails)
{
    m_dir.Write("gs.cfg", "11\nscore 5.000000\n");
    GameState state;
    state.SetName("gs.cfg");
    EXPECT_FALSE(state.Load());
    EXPECT_EQ(state.Get("score"), "");
}

// How a new high score reaches "gs.cfg" (README.md, "Saved progress"):
// held, then written by the next save, such as a style chosen.
TEST_F(GameStateTest, FloatSetWaitsForTheNextSave)
{
    GameState state;
    state.SetName("gs.cfg");
    state.Init();
    std::string before = m_dir.Read("gs.cfg");
    state.Set("score", 12.0f);
    EXPECT_EQ(m_dir.Read("gs.cfg"), before);
    state.Set("control_style", std::string("mouse"));
    std::vector<std::string> lines = DataLines("gs.cfg");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "score 12.000000"), lines.end());
    GameState loaded;
    loaded.SetName("gs.cfg");
    EXPECT_TRUE(loaded.Load());
}

TEST_F(GameStateTest, FailedSaveIsReportedAndKeepsWhatIsThere)
{
    m_dir.Write("gs.cfg/keep", "kept"); // a folder where the file should go
    GameState state;
    state.SetName("gs.cfg");
    ReportCapture reports;
    EXPECT_FALSE(state.Save());
    EXPECT_TRUE(reports.Has("Failed to save game state file gs.cfg"));
    EXPECT_EQ(m_dir.Read("gs.cfg/keep"), "kept");
}

// A "gs.cfg" that is there but cannot be opened (this account may not read
// it, or it is no plain file) may hold the player's progress: it is reported
// once, left exactly as it is, and no save replaces it, each refused save
// reported, while play goes on with the defaults.  Once a later load can
// read the file, it counts again and saves go through.
TEST_F(GameStateTest, AFileThatCannotBeOpenedIsKeptAsItIs)
{
    GameState progress;
    progress.SetName("saved.cfg");
    progress.Set("real_level", 6.0f);
    progress.Set("hiscore", 900.0f);
    ASSERT_TRUE(progress.Save());
    const std::string saved = m_dir.Read("saved.cfg");
    const std::string path = m_dir.Path() + "gs.cfg";
    for (UnopenableFile::Kind kind : UnopenableFile::Kinds())
    {
        std::filesystem::remove(path);
        UnopenableFile file(kind, path, saved);
        SCOPED_TRACE(file.What());
        ReportCapture reports;
        ASSERT_TRUE(RunAsPlainUser([&] {
            GameState state;
            state.SetName("gs.cfg");
            state.Set("real_level", 2.0f); // held from earlier in the run
            EXPECT_FALSE(state.Load());
            EXPECT_EQ(state.Get("control_style"), "rkeys");
            EXPECT_EQ(state.Get("camera_style"), "follow");
            EXPECT_EQ(state.GetFloat("real_level"), 2.0f);
            EXPECT_TRUE(reports.Has("Couldn't read config file gs.cfg (" + file.Cause() +
                                    "): it is kept as it is, and the game plays on without saving."));
            EXPECT_FALSE(reports.Has("Checksum failed for config file gs.cfg"));
            EXPECT_FALSE(reports.Has("Not saving gs.cfg: it could not be read, so it is kept as it is."));
            state.Set("control_style", std::string("mouse"));
            EXPECT_FALSE(state.Save());
            EXPECT_EQ(std::count(reports.Lines().begin(), reports.Lines().end(),
                                 "Not saving gs.cfg: it could not be read, so it is kept as it is."),
                      2);
        }));
        EXPECT_TRUE(file.IsUntouched());
    }

    // Readable again (the player mended it): loaded, and saved over again.
    std::filesystem::remove(path);
    m_dir.Write("gs.cfg", saved);
    chmod(path.c_str(), 0);
    GameState state;
    state.SetName("gs.cfg");
    ASSERT_TRUE(RunAsPlainUser([&] { EXPECT_FALSE(state.Load()); }));
    chmod(path.c_str(), 0644);
    EXPECT_TRUE(state.Load());
    EXPECT_EQ(state.GetFloat("hiscore"), 900.0f);
    EXPECT_TRUE(state.Save());
}

// A "gs.cfg" whose reading fails (a failing disk, a network folder gone),
// wherever in the file that comes, is no file changed outside the game: its
// progress is not wiped.  The failure is reported once with its cause, the
// file stays exactly as it is, and no save of that run replaces it (each
// refused save reported); once the disk reads again, the progress is there.
TEST_F(GameStateTest, AFileWhoseReadingFailsIsKeptAsItIs)
{
    const std::string saved = SaveProgress(6.0f);
    const std::string path = m_dir.Path() + "gs.cfg";
    const std::vector<off_t> readables = {0, 20, static_cast<off_t>(saved.size() / 2),
                                          static_cast<off_t>(saved.size())};
    for (off_t readable : readables)
    {
        SCOPED_TRACE(readable);
        ReportCapture reports;
        GameState state;
        state.SetName("gs.cfg");
        {
            FailingDisk disk(path, readable);
            EXPECT_FALSE(state.Load());
            EXPECT_GE(FailingDisk::Failures(), 1);
            ASSERT_EQ(reports.Lines().size(), 3u);
            EXPECT_EQ(reports.Lines()[0].rfind("gs.cfg, Line ", 0), 0u) << reports.Lines()[0];
            EXPECT_EQ(reports.Lines()[1], "Couldn't read config file.");
            EXPECT_EQ(reports.Lines()[2], "Couldn't read config file gs.cfg (" + std::string(std::strerror(EIO)) +
                                              "): it is kept as it is, and the game plays on without saving.");
            EXPECT_EQ(state.Get("control_style"), "rkeys");
            EXPECT_EQ(state.Get("real_level"), "");
        }
        state.Set("camera_style", std::string("fixed"));
        EXPECT_FALSE(state.Save());
        EXPECT_EQ(std::count(reports.Lines().begin(), reports.Lines().end(),
                             "Not saving gs.cfg: it could not be read, so it is kept as it is."),
                  2);
        EXPECT_EQ(m_dir.Read("gs.cfg"), saved);
    }
    GameState mended;
    mended.SetName("gs.cfg");
    EXPECT_TRUE(mended.Load());
    EXPECT_EQ(mended.GetFloat("real_level"), 6.0f);
}

// In a game folder that other accounts may write to (sticky and writable by
// everyone, as a shared install may be), another account makes "gs.cfg" a
// link to a file of the player's own.  Whatever the load makes of that
// file, the player's game never saves through the link: the file stays as
// it was, and the link stays.
TEST_F(GameStateTest, AnotherAccountsLinkInASharedFolderIsNeverSavedThrough)
{
    if (!RunsAsRoot())
    {
        GTEST_SKIP() << "only root makes links of another account";
    }
    m_dir.Write("notes.txt", "my own notes\n");
    const std::string shared = m_dir.Path() + "game";
    std::filesystem::create_directory(shared);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    std::filesystem::create_symlink("../notes.txt", shared + "/gs.cfg");
    ASSERT_EQ(lchown((shared + "/gs.cfg").c_str(), ANOTHER_ACCOUNT, ANOTHER_ACCOUNT), 0);
    ReportCapture reports;
    ASSERT_TRUE(RunAsPlainUser([&] {
        GameState state;
        state.SetName("game/gs.cfg");
        EXPECT_FALSE(state.Load());
        state.Set("control_style", std::string("mouse"));
        EXPECT_FALSE(state.Save());
    }));
    EXPECT_EQ(m_dir.Read("notes.txt"), "my own notes\n");
    EXPECT_TRUE(std::filesystem::is_symlink(shared + "/gs.cfg"));
}

// The README's "Saved progress": "gs.cfg" deleted while the game runs comes
// back with the progress loaded, at the next save or the next game's load,
// so starting again from level 1 needs the game closed.
TEST_F(GameStateTest, ProgressLoadedComesBackWhenTheFileIsDeletedDuringTheRun)
{
    GameState progress;
    progress.SetName("gs.cfg");
    progress.Set("real_level", 4.0f);
    ASSERT_TRUE(progress.Save());

    GameState running;
    running.SetName("gs.cfg");
    ASSERT_TRUE(running.Load());
    std::filesystem::remove(m_dir.Path() + "gs.cfg");
    EXPECT_FALSE(running.Load()); // the next game: no file
    std::vector<std::string> lines = DataLines("gs.cfg");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "real_level 4.000000"), lines.end());

    GameState closedFirst;
    closedFirst.SetName("gs.cfg");
    std::filesystem::remove(m_dir.Path() + "gs.cfg");
    EXPECT_FALSE(closedFirst.Load());
    EXPECT_EQ(closedFirst.GetFloat("real_level"), 0.0f);
}

} // namespace
