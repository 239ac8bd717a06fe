/*
 * Tests SoundKit, the layer over SDL_mixer: opening the device, playing effects as streams on
 * channels, mapping volumes, loading songs one at a time, and reading every file through callbacks
 * once they are set. The fixture opens the kit at 44100 Hz with 32 channels before each test.
 * After each test it clears any callbacks and then closes the kit. The fake callbacks here serve
 * in-memory files and track which handles stay open. The last tests play the game's staged data
 * and check that the kit leaves signals alone and reports a missing device once.
 */
#include "engine/SoundKit.h"

#include "support/DefaultSignals.h"
#include "support/ReportCapture.h"
#include "support/SoundFixtures.h"
#include "support/TempDir.h"
#include "support/WaitFor.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

namespace Trevalder
{

namespace
{

// File callbacks over named byte strings, counting the handles left open.
std::map<std::string, std::string> s_files;
// Each open handle maps to its file's name and read position, so an empty map means every handle
// was closed.
std::map<unsigned, std::pair<std::string, int> > s_open; // handle -> (name, position)
// This is never reset between tests, so handles keep growing and 0 is never given out.
unsigned s_nextHandle = 0;

unsigned FakeOpen(const char* pName)
{
    if (s_files.count(pName) == 0)
    {
        return 0;
    }
    s_open[++s_nextHandle] = std::make_pair(std::string(pName), 0);
    return s_nextHandle;
}

void FakeClose(unsigned handle)
{
    s_open.erase(handle);
}

int FakeRead(void* pBuffer, int size, unsigned handle)
{
    // at() throws for a handle that is not open rather than making a record for it.
    std::pair<std::string, int>& file = s_open.at(handle);
    const std::string& bytes = s_files[file.first];
    // The count is clamped to the bytes left: with 10 left, a request of 4096 copies 10, and once
    // the position reaches the end it copies none.
    int count = std::max(0, std::min(size, static_cast<int>(bytes.size()) - file.second));
    std::memcpy(pBuffer, bytes.data() + file.second, static_cast<size_t>(count));
    file.second += count;
    return count;
}

// Seeking always fails and telling always returns -1, so anything the kit reads through these
// callbacks must work from forward reads alone.
int FakeSeek(unsigned, int, signed char)
{
    return 1;
}

int FakeTell(unsigned)
{
    return -1;
}

class SoundKitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_files.clear();
        s_open.clear();
        ASSERT_TRUE(SoundKit::Init(44100, 32));
    }
    void TearDown() override
    {
        // The callbacks are cleared before closing so that the next test reads plain files again.
        SoundKit::SetFileCallbacks(0, 0, 0, 0, 0);
        SoundKit::Close();
    }

    TempDir m_dir;
};

} // namespace

TEST_F(SoundKitTest, OpensTheDeviceWithTheChannelsAsked)
{
    EXPECT_TRUE(SoundKit::IsOpen());
    // Passing -1 asks SDL_mixer for the channel count without changing it.
    EXPECT_EQ(32, Mix_AllocateChannels(-1));
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_EQ(1, Mix_QuerySpec(&rate, &format, &channels));
    EXPECT_EQ(44100, rate);
    EXPECT_GE(SoundKit::GetVersion(), SoundKit::GetRequiredVersion());
}

TEST_F(SoundKitTest, PlaysWavAndOggEffectsFromPlainFiles)
{
    // Each plays until the kit closes at the test's end.
    std::string ogg = MakeOggBytes(440.0, LONG_SOUND_SECONDS, LONG_SOUND_RATE);
    ASSERT_FALSE(ogg.empty());
    const std::string paths[] = {m_dir.Write("beep.wav", MakeWavBytes(440.0, LONG_SOUND_SECONDS, LONG_SOUND_RATE)),
                                 m_dir.Write("beep.ogg", ogg)};
    for (const std::string& path : paths)
    {
        SoundKit::Stream* pStream = SoundKit::OpenStream(path);
        ASSERT_NE(nullptr, pStream) << path;
        int channel = SoundKit::PlayStream(-1, pStream, 100);
        ASSERT_GE(channel, 0) << path;
        EXPECT_TRUE(Mix_Playing(channel)) << path;
        EXPECT_EQ(100, SoundKit::GetVolume(channel)) << path;
    }
    EXPECT_EQ(nullptr, SoundKit::OpenStream(m_dir.Path() + "missing.wav"));
    EXPECT_EQ(nullptr, SoundKit::OpenStream(m_dir.Write("junk.wav", "this is no sound at all")));
}

TEST_F(SoundKitTest, MapsVolumesOntoTheMixerAndClampsThem)
{
    struct Case
    {
        int volume;
        int kept;
        int mixer;
    };
    // The kit keeps volumes in 0..255 and scales them onto the mixer's 0..MIX_MAX_VOLUME, so 127
    // becomes 64. Out-of-range values are clamped: -5 becomes 0 and 400 becomes 255.
    const Case cases[] = {{0, 0, 0}, {127, 127, 64}, {255, 255, MIX_MAX_VOLUME}, {-5, 0, 0}, {400, 255, MIX_MAX_VOLUME}};
    for (const Case& c : cases)
    {
        ASSERT_TRUE(SoundKit::SetVolume(3, c.volume));
        EXPECT_EQ(c.kept, SoundKit::GetVolume(3)) << c.volume;
        EXPECT_EQ(c.mixer, Mix_Volume(3, -1)) << c.volume;
    }
    // Only channels 0 to 31 of the 32 allocated are accepted.
    EXPECT_FALSE(SoundKit::SetVolume(32, 100));
    EXPECT_FALSE(SoundKit::SetVolume(-1, 100));
    EXPECT_EQ(-1, SoundKit::GetVolume(32));
}

TEST_F(SoundKitTest, ReleasesEffectsThatFinishAndNeverHoldsMoreThanItsChannels)
{
    std::string path = m_dir.Write("tick.wav", MakeWavBytes(880.0, 0.02));
    // Far more requests than channels, faster than they end.
    for (int i = 0; i < 100; ++i)
    {
        SoundKit::PlayStream(-1, SoundKit::OpenStream(path));
        // Opening a stream for every request still never holds more streams than there are
        // channels.
        EXPECT_LE(SoundKit::GetStreamCount(), 32);
    }
    // Every tick ends as soon as the mixer has played it.
    ASSERT_TRUE(WaitFor([] { return Mix_Playing(-1) == 0; }));
    // Once no channel is playing, this call leaves no stream held.
    SoundKit::ReleaseFinishedStreams();
    EXPECT_EQ(0, SoundKit::GetStreamCount());
}

TEST_F(SoundKitTest, PlaysOneSongAtATimeAndFreesIt)
{
    std::string path = m_dir.Write("song.ogg", MakeOggBytes(220.0, 1.0));
    SoundKit::Song* pFirst = SoundKit::LoadSong(path);
    SoundKit::Song* pSecond = SoundKit::LoadSong(path);
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    EXPECT_EQ(2, SoundKit::GetSongCount());

    ASSERT_TRUE(SoundKit::PlaySong(pFirst));
    EXPECT_TRUE(SoundKit::IsSongPlaying(pFirst));
    ASSERT_TRUE(SoundKit::PlaySong(pSecond));
    EXPECT_FALSE(SoundKit::IsSongPlaying(pFirst));
    EXPECT_TRUE(SoundKit::IsSongPlaying(pSecond));

    SoundKit::FreeSong(pSecond);
    // Freeing the song that is playing also halts the music.
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(1, SoundKit::GetSongCount());
    // A file with the module header's first bytes but nothing after them is rejected.
    EXPECT_EQ(nullptr, SoundKit::LoadSong(m_dir.Write("junk.it", "IMPM but nothing after it")));
}

TEST_F(SoundKitTest, ReadsEveryFileThroughTheCallbacksOnceSet)
{
    s_files["beep.wav"] = MakeWavBytes(440.0, 0.1);
    // Larger than one block of the reader, so it reads more than once.
    s_files["long.wav"] = MakeWavBytes(440.0, 1.0);
    SoundKit::SetFileCallbacks(FakeOpen, FakeClose, FakeRead, FakeSeek, FakeTell);

    std::vector<unsigned char> bytes;
    ASSERT_TRUE(SoundKit::ReadWholeFile("long.wav", &bytes));
    EXPECT_EQ(s_files["long.wav"], std::string(bytes.begin(), bytes.end()));
    EXPECT_NE(nullptr, SoundKit::OpenStream("beep.wav"));
    EXPECT_EQ(nullptr, SoundKit::OpenStream("absent.wav"));
    // A plain file of the same name is not consulted any more.
    EXPECT_EQ(nullptr, SoundKit::OpenStream(m_dir.Write("plain.wav", MakeWavBytes(440.0, 0.1))));
    EXPECT_TRUE(s_open.empty()) << "every handle opened is closed again";
}

namespace
{
std::atomic<long long> s_loudness(0);

void MeasureLoudness(void*, Uint8* pStream, int length)
{
    // The post-mix buffer is read as signed 16-bit samples, so a length in bytes holds length / 2
    // samples.
    const Sint16* pSamples = reinterpret_cast<const Sint16*>(pStream);
    long long sum = 0;
    for (int i = 0; i < length / 2; ++i)
    {
        sum += std::abs(pSamples[i]);
    }
    // The total is atomic because the mixer's thread adds to it while the test thread reads it.
    s_loudness += sum;
}
} // namespace

TEST_F(SoundKitTest, PlaysEverySoundAndSongOfTheGameAsBuilt)
{
    const std::string staged = std::string(VORN_BUILD_DIR) + "/staged-data/";
    int effects = 0;
    for (const auto& entry : std::filesystem::directory_iterator(staged))
    {
        if (entry.path().extension() == ".wav")
        {
            SoundKit::Stream* pStream = SoundKit::OpenStream(entry.path().string());
            ASSERT_NE(nullptr, pStream) << entry.path();
            SoundKit::PlayStream(-1, pStream);
            ++effects;
        }
    }
    EXPECT_GE(effects, 12);
    // Stops every channel so that only the songs reach the post-mix measure.
    Mix_HaltChannel(-1);

    // The songs are tracker modules; the mixer must load them and make sound.
    Mix_SetPostMix(MeasureLoudness, 0);
    for (const char* pName : {"chase2.it", "gameover.it", "level1.it", "level2.it"})
    {
        SoundKit::Song* pSong = SoundKit::LoadSong(staged + pName);
        ASSERT_NE(nullptr, pSong) << pName;
        s_loudness = 0;
        ASSERT_TRUE(SoundKit::PlaySong(pSong)) << pName;
        // Heard once the mixer's thread has mixed some of it; a song plays
        // over and over until it is freed.
        EXPECT_TRUE(WaitFor([] { return s_loudness.load() > 0; })) << pName << " is silent";
        EXPECT_TRUE(SoundKit::IsSongPlaying(pSong)) << pName;
        SoundKit::FreeSong(pSong);
    }
    // Removes the measure before the fixture closes the kit.
    Mix_SetPostMix(0, 0);
}

// Ctrl-C and a polite request to end must still end the game: the sound
// layer may not take the signals over for events that nobody reads.
TEST_F(SoundKitTest, LeavesTheProgramsSignalsAlone)
{
    // The fixture already opened the kit, so it is closed first and DefaultSignals is made before
    // this Init, leaving only this Init's effect to check.
    SoundKit::Close();
    DefaultSignals defaults;
    ASSERT_TRUE(SoundKit::Init(44100, 32));
    EXPECT_TRUE(defaults.AllStillDefault());
}

TEST(SoundKitNoDeviceTest, SaysSoOnceAndStaysSilent)
{
    NoAudioDevice noDevice;
    ReportCapture reports;
    EXPECT_FALSE(SoundKit::Init(44100, 32));
    // The failed Init makes exactly one report line, and it contains "No sound".
    ASSERT_EQ(1u, reports.Lines().size());
    EXPECT_NE(std::string::npos, reports.Lines()[0].find("No sound"));

    TempDir dir;
    std::string wav = dir.Write("beep.wav", MakeWavBytes(440.0, 0.1));
    EXPECT_FALSE(SoundKit::IsOpen());
    EXPECT_EQ(nullptr, SoundKit::OpenStream(wav));
    EXPECT_EQ(-1, SoundKit::PlayStream(-1, nullptr));
    EXPECT_EQ(nullptr, SoundKit::LoadSong(wav));
    EXPECT_FALSE(SoundKit::SetVolume(0, 10));
    SoundKit::Close();
    // The calls on a closed kit, Close included, add no further report.
    EXPECT_EQ(1u, reports.Lines().size());
}

} // namespace Trevalder
