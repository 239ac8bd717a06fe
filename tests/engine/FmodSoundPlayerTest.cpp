/*
 * Checks FmodSoundPlayer installed in the engine and reading from a packed archive. The archive
 * holds one effect and two songs. The engine's config points sound paths under "./Data/", which
 * the archive serves by bare name. Effects play on mixer channels at a volume scaled to 0–255, and
 * finished effects are released on the next engine Update. Songs play one at a time; a failing
 * song leaves none, and StopSong stops whatever plays. Without an audio device the player reports
 * once and goes on silently.
 */
#include "engine/FmodSoundPlayer.h"

#include "engine/Engine.h"
#include "foundation/FileImplGlue.h"
#include "foundation/GlueFileMem.h"
#include "support/FileRoot.h"
#include "support/ReportCapture.h"
#include "support/SoundFixtures.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Trevalder
{

namespace
{

std::string BuiltSong(const std::string& name)
{
    // Reads the whole staged file as bytes; a missing file gives an empty string, which SetUp
    // asserts against.
    std::ifstream in((std::string(VORN_BUILD_DIR) + "/staged-data/" + name).c_str(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The player as the game installs it, with the archive in use: the engine's
// defaults name sounds under "./Data/", which the archive serves by bare name.
class FmodSoundPlayerTest : public FileRootTest
{
protected:
    void SetUp() override
    {
        FileRootTest::SetUp();
        m_pEngine = Engine::Instance();
        m_pEngine->SetConfigValue("glue", "y");
        m_pEngine->SetConfigValue("data_dir", "./Data/");
        m_pEngine->SetConfigValue("slash", "/");
        std::string chase = BuiltSong("chase2.it");
        std::string gameOver = BuiltSong("gameover.it");
        ASSERT_FALSE(chase.empty());
        ASSERT_FALSE(gameOver.empty());
        // The effect plays until the test stops it.
        PackArchive({{"cashreg.wav", MakeWavBytes(880.0, LONG_SOUND_SECONDS, LONG_SOUND_RATE)},
                     {"chase2.it", chase},
                     {"gameover.it", gameOver}});
        // The archive is opened only after it is packed, so later sound loads find the three
        // entries.
        ASSERT_TRUE(FileImplGlue::OpenGlueFile("data.glue", new GlueFileMem));
    }
    void TearDown() override
    {
        // Releasing the player closes the sound kit.
        m_pEngine->SetSoundPlayer(SharedPtr<SoundPlayer>());
        FileRootTest::TearDown();
    }

    FmodSoundPlayer* InstallPlayer()
    {
        FmodSoundPlayer* pPlayer = new FmodSoundPlayer;
        m_pEngine->SetSoundPlayer(pPlayer);
        return pPlayer;
    }

    Engine* m_pEngine = 0;
};

} // namespace

TEST_F(FmodSoundPlayerTest, PlaysAnEffectFromTheArchiveAtItsVolume)
{
    FmodSoundPlayer* pPlayer = InstallPlayer();
    ASSERT_TRUE(SoundKit::IsOpen());
    EXPECT_TRUE(m_pEngine->PlayWav("cashreg.wav", 0.5f)); // "./Data//cashreg.wav"
    EXPECT_TRUE(Mix_Playing(0));
    // Volume 0.5 maps to 127 (0.5 × 255 = 127.5, truncated) and 1.0 to 255.
    EXPECT_EQ(127, SoundKit::GetVolume(0));

    // A backslash path under a Sounds folder still finds the archived cashreg.wav.
    EXPECT_TRUE(pPlayer->PlayWav("Data\\Sounds\\cashreg.wav", 1.0f));
    EXPECT_TRUE(Mix_Playing(1));
    EXPECT_EQ(255, SoundKit::GetVolume(1));

    EXPECT_TRUE(m_pEngine->PlayWav("nothing.wav", 1.0f)) << "a missing effect still reports success";
    // Two streams: the missing effect added none despite its true result.
    EXPECT_EQ(2, SoundKit::GetStreamCount());

    // Ended, as they would be at their end: no channel plays any more.
    Mix_HaltChannel(-1);
    m_pEngine->Update();
    EXPECT_EQ(0, SoundKit::GetStreamCount()) << "finished effects are released each frame";
}

TEST_F(FmodSoundPlayerTest, PlaysSongsFromTheArchiveOneAtATime)
{
    InstallPlayer();
    EXPECT_TRUE(m_pEngine->PlaySong("chase2.it")); // "./Data/chase2.it"
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(m_pEngine->PlaySong("gameover.it"));
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(1, SoundKit::GetSongCount()) << "the song before is released";

    EXPECT_FALSE(m_pEngine->PlaySong("missing.it"));
    EXPECT_FALSE(Mix_PlayingMusic()) << "a song that fails leaves no current song";
    EXPECT_EQ(0, SoundKit::GetSongCount());

    EXPECT_TRUE(m_pEngine->PlaySong("chase2.it"));
    // StopSong stops the current song whatever name it is given and releases it.
    m_pEngine->StopSong("anything.it");
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(0, SoundKit::GetSongCount());
}

TEST_F(FmodSoundPlayerTest, GoesOnSilentlyWithoutAnAudioDevice)
{
    NoAudioDevice noDevice;
    ReportCapture reports;
    FmodSoundPlayer* pPlayer = InstallPlayer();
    // The missing device is reported once, at install; later calls add no report.
    ASSERT_EQ(1u, reports.Lines().size());
    EXPECT_NE(std::string::npos, reports.Lines()[0].find("No sound"));

    // Without a device, an effect still returns true while a song returns false.
    EXPECT_TRUE(pPlayer->PlayWav("./Data//cashreg.wav", 1.0f));
    EXPECT_FALSE(pPlayer->PlaySong("./Data/chase2.it"));
    pPlayer->StopSong("chase2.it");
    m_pEngine->Update();
    EXPECT_EQ(1u, reports.Lines().size()) << "said once";
}

} // namespace Trevalder
