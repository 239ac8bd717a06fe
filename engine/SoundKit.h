// The sound kit: the thin layer the sound players stand on.
//
// It offers what the players need and nothing more: start-up with a mixing
// rate and a number of channels, sound effects played as streams on a free
// channel with a volume of 0 to 255, one song at a time (tracker modules,
// Ogg Vorbis or WAV), and five file callbacks through which every later file
// access of the kit goes (the game points them at the archive).  It is
// backed by SDL2_mixer.
//
// A file is read whole, on the calling thread, through the callbacks or from
// the plain file, and the mixer gets an in-memory copy of its bytes: the
// mixer's own thread never reaches the archive or its shared read position.
//
// When no audio device opens, Init says so once and returns false; every
// later request then fails quietly and the game goes on without sound.
// Effects are released when they finish (ReleaseFinishedStreams, also run
// before each new stream), and Close releases everything the kit holds.
// All calls belong to the main thread.
#ifndef TREVALDER_SOUND_KIT_H
#define TREVALDER_SOUND_KIT_H

#include <string>
#include <vector>

namespace Trevalder
{

class SoundKit
{
public:
    // The file callbacks, with the conventions the players' archive reader
    // follows: Open gives 0 for failure; Read gives the bytes copied; Seek
    // (mode 0 from the start, 1 from the position, 2 from the end) gives 0
    // on success; Tell gives the position, -1 for an unknown handle.
    typedef unsigned (*OpenCallback)(const char* pName);
    typedef void (*CloseCallback)(unsigned handle);
    typedef int (*ReadCallback)(void* pBuffer, int size, unsigned handle);
    typedef int (*SeekCallback)(unsigned handle, int offset, signed char mode);
    typedef int (*TellCallback)(unsigned handle);

    // Opaque handles; the kit owns what they point to.
    struct Stream;
    struct Song;

    // Loudness of a channel, as the players pass it.
    static constexpr int MAX_VOLUME = 255;

    // The version of the mixer library in use, and the oldest one the kit
    // works with (the one it was built against), as major + minor / 100 +
    // patch / 10000.
    static float GetVersion();
    static float GetRequiredVersion();

    // Opens the audio device.  False (said once through ReportError) when
    // there is none; the kit then stays closed.
    static bool Init(int mixRate, int channels);
    static bool IsOpen();
    // Halts and releases every stream and song, then closes the device.
    static void Close();

    // Every later file access goes through these; all null restores plain
    // files.  A partial set counts as none.
    static void SetFileCallbacks(OpenCallback pOpen, CloseCallback pClose, ReadCallback pRead,
                                 SeekCallback pSeek, TellCallback pTell);

    // The whole file at path, through the callbacks when they are set.
    // False when it cannot be opened.
    static bool ReadWholeFile(const std::string& path, std::vector<unsigned char>* pBytes);

    // A sound effect (WAV or Ogg Vorbis); null when the kit is closed or the
    // file cannot be read or decoded.
    static Stream* OpenStream(const std::string& path);
    // Plays the stream on the given channel, or on any free one for -1, at
    // the given volume (set before the first sample is heard).  The channel
    // used, or -1 when none was free, in which case the stream is released
    // at once.  A played stream is released when it finishes.
    static int PlayStream(int channel, Stream* pStream, int volume = MAX_VOLUME);
    // Volume 0 to MAX_VOLUME of a channel (values outside are clamped);
    // false for a channel that does not exist.
    static bool SetVolume(int channel, int volume);
    // The volume last set on a channel, -1 for a channel that does not exist.
    static int GetVolume(int channel);
    // Releases every stream whose sound has ended.
    static void ReleaseFinishedStreams();
    // Streams not yet released.
    static int GetStreamCount();

    // A song; null when the kit is closed or the file cannot be read or
    // is no song the mixer knows.
    static Song* LoadSong(const std::string& path);
    // Starts the song, over and over until it is freed; false on failure.
    static bool PlaySong(Song* pSong);
    static bool IsSongPlaying(const Song* pSong);
    // Stops the song when it plays and releases it.
    static void FreeSong(Song* pSong);
    static int GetSongCount();
};

} // namespace Trevalder

#endif
