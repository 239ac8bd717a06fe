#include "engine/SoundKit.h"

#include "foundation/ProcessState.h"
#include "foundation/ReportError.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <fstream>

namespace Trevalder
{

struct SoundKit::Stream
{
    Mix_Chunk* pChunk;
    int channel; // -1 until played
};

struct SoundKit::Song
{
    Mix_Music* pMusic;
    // The mixer reads the song from these bytes for as long as it lives.
    std::vector<unsigned char> bytes;
};

namespace
{

bool s_isOpen = false;

// What the kit holds.  Never destroyed: the engine, itself a static, closes
// the kit while the program exits, when statics of this file may be gone.
struct Held
{
    std::vector<int> volumes;
    std::vector<SoundKit::Stream*> streams;
    std::vector<SoundKit::Song*> songs;
};

Held& Kit()
{
    static Held* s_pHeld = new Held;
    return *s_pHeld;
}
// The song last started; the mixer plays one song at a time.
SoundKit::Song* s_pPlayingSong = 0;

SoundKit::OpenCallback s_pOpen = 0;
SoundKit::CloseCallback s_pClose = 0;
SoundKit::ReadCallback s_pRead = 0;
SoundKit::SeekCallback s_pSeek = 0;
SoundKit::TellCallback s_pTell = 0;

// Closed, with no file callbacks, as the program starts.
void CloseKit()
{
    SoundKit::Close();
    SoundKit::SetFileCallbacks(0, 0, 0, 0, 0);
}
const bool s_resetRegistered = ProcessState::Register(&CloseKit);

float VersionNumber(int major, int minor, int patch)
{
    return static_cast<float>(major) + static_cast<float>(minor) / 100.0f +
           static_cast<float>(patch) / 10000.0f;
}

void FreeStream(SoundKit::Stream* pStream)
{
    // Mix_FreeChunk halts any channel still playing the chunk first.
    Mix_FreeChunk(pStream->pChunk);
    delete pStream;
}

bool ReadThroughCallbacks(const std::string& path, std::vector<unsigned char>* pBytes)
{
    unsigned handle = s_pOpen(path.c_str());
    if (handle == 0)
    {
        return false;
    }
    // Read in blocks until the callbacks run dry, so a size that the seek
    // and tell callbacks might get wrong is never trusted.
    const int BLOCK = 64 * 1024;
    unsigned char block[BLOCK];
    int got = 0;
    while ((got = s_pRead(block, BLOCK, handle)) > 0)
    {
        pBytes->insert(pBytes->end(), block, block + std::min(got, BLOCK));
    }
    s_pClose(handle);
    return true;
}

bool ReadPlainFile(const std::string& path, std::vector<unsigned char>* pBytes)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    if (!in)
    {
        return false;
    }
    pBytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

float SoundKit::GetVersion()
{
    const SDL_version* pLinked = Mix_Linked_Version();
    return VersionNumber(pLinked->major, pLinked->minor, pLinked->patch);
}

float SoundKit::GetRequiredVersion()
{
    return VersionNumber(SDL_MIXER_MAJOR_VERSION, SDL_MIXER_MINOR_VERSION, SDL_MIXER_PATCHLEVEL);
}

bool SoundKit::Init(int mixRate, int channels)
{
    if (s_isOpen)
    {
        return true;
    }
    // SDL would otherwise catch Ctrl-C and the request to end and turn them
    // into events that nothing here reads, so the game could not be stopped.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        ReportError(std::string("No sound: the audio system did not start (") + SDL_GetError() +
                    "). The game goes on silently.");
        return false;
    }
    // Tracker songs and Ogg Vorbis need the mixer's decoders; WAV is built in.
    const int wanted = MIX_INIT_MOD | MIX_INIT_OGG;
    if ((Mix_Init(wanted) & wanted) != wanted)
    {
        ReportError(std::string("Sound: some decoders are missing (") + Mix_GetError() + ").");
    }
    if (Mix_OpenAudio(mixRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
    {
        ReportError(std::string("No sound: no audio device could be opened (") + Mix_GetError() +
                    "). The game goes on silently.");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int made = Mix_AllocateChannels(channels);
    Kit().volumes.assign(static_cast<size_t>(std::max(made, 0)), MAX_VOLUME);
    s_isOpen = true;
    return true;
}

bool SoundKit::IsOpen()
{
    return s_isOpen;
}

void SoundKit::Close()
{
    if (!s_isOpen)
    {
        return;
    }
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (Song* pSong : Kit().songs)
    {
        Mix_FreeMusic(pSong->pMusic);
        delete pSong;
    }
    Kit().songs.clear();
    s_pPlayingSong = 0;
    for (Stream* pStream : Kit().streams)
    {
        FreeStream(pStream);
    }
    Kit().streams.clear();
    Kit().volumes.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s_isOpen = false;
}

void SoundKit::SetFileCallbacks(OpenCallback pOpen, CloseCallback pClose, ReadCallback pRead,
                                SeekCallback pSeek, TellCallback pTell)
{
    bool complete = pOpen && pClose && pRead && pSeek && pTell;
    s_pOpen = complete ? pOpen : 0;
    s_pClose = complete ? pClose : 0;
    s_pRead = complete ? pRead : 0;
    s_pSeek = complete ? pSeek : 0;
    s_pTell = complete ? pTell : 0;
}

bool SoundKit::ReadWholeFile(const std::string& path, std::vector<unsigned char>* pBytes)
{
    pBytes->clear();
    return s_pOpen ? ReadThroughCallbacks(path, pBytes) : ReadPlainFile(path, pBytes);
}

SoundKit::Stream* SoundKit::OpenStream(const std::string& path)
{
    if (!s_isOpen)
    {
        return 0;
    }
    ReleaseFinishedStreams();
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(path, &bytes) || bytes.empty())
    {
        return 0;
    }
    // The chunk is decoded in full here, so the bytes may go right after.
    SDL_RWops* pSource = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* pChunk = pSource ? Mix_LoadWAV_RW(pSource, 1) : 0;
    if (!pChunk)
    {
        return 0;
    }
    Stream* pStream = new Stream;
    pStream->pChunk = pChunk;
    pStream->channel = -1;
    Kit().streams.push_back(pStream);
    return pStream;
}

int SoundKit::PlayStream(int channel, Stream* pStream, int volume)
{
    if (!s_isOpen || !pStream)
    {
        return -1;
    }
    if (channel < 0)
    {
        channel = Mix_GroupAvailable(-1);
    }
    int used = SetVolume(channel, volume) ? Mix_PlayChannel(channel, pStream->pChunk, 0) : -1;
    if (used < 0)
    {
        Kit().streams.erase(std::remove(Kit().streams.begin(), Kit().streams.end(), pStream), Kit().streams.end());
        FreeStream(pStream);
        return -1;
    }
    // A stream that held this channel before has ended (the mixer gave the
    // channel away): release it now, so each channel has one stream at most.
    std::vector<Stream*> kept;
    for (Stream* pOther : Kit().streams)
    {
        if (pOther != pStream && pOther->channel == used)
        {
            FreeStream(pOther);
        }
        else
        {
            kept.push_back(pOther);
        }
    }
    Kit().streams.swap(kept);
    pStream->channel = used;
    return used;
}

bool SoundKit::SetVolume(int channel, int volume)
{
    if (channel < 0 || channel >= static_cast<int>(Kit().volumes.size()))
    {
        return false;
    }
    volume = std::max(0, std::min(volume, MAX_VOLUME));
    Kit().volumes[static_cast<size_t>(channel)] = volume;
    // 0..255 onto the mixer's 0..128, rounded.
    Mix_Volume(channel, (volume * MIX_MAX_VOLUME + MAX_VOLUME / 2) / MAX_VOLUME);
    return true;
}

int SoundKit::GetVolume(int channel)
{
    if (channel < 0 || channel >= static_cast<int>(Kit().volumes.size()))
    {
        return -1;
    }
    return Kit().volumes[static_cast<size_t>(channel)];
}

void SoundKit::ReleaseFinishedStreams()
{
    std::vector<Stream*> live;
    for (Stream* pStream : Kit().streams)
    {
        bool playing = pStream->channel >= 0 && Mix_Playing(pStream->channel) &&
                       Mix_GetChunk(pStream->channel) == pStream->pChunk;
        bool waiting = pStream->channel < 0;
        if (playing || waiting)
        {
            live.push_back(pStream);
        }
        else
        {
            FreeStream(pStream);
        }
    }
    Kit().streams.swap(live);
}

int SoundKit::GetStreamCount()
{
    return static_cast<int>(Kit().streams.size());
}

SoundKit::Song* SoundKit::LoadSong(const std::string& path)
{
    if (!s_isOpen)
    {
        return 0;
    }
    Song* pSong = new Song;
    pSong->pMusic = 0;
    if (ReadWholeFile(path, &pSong->bytes) && !pSong->bytes.empty())
    {
        SDL_RWops* pSource =
            SDL_RWFromConstMem(pSong->bytes.data(), static_cast<int>(pSong->bytes.size()));
        pSong->pMusic = pSource ? Mix_LoadMUS_RW(pSource, 1) : 0;
    }
    if (!pSong->pMusic)
    {
        delete pSong;
        return 0;
    }
    Kit().songs.push_back(pSong);
    return pSong;
}

bool SoundKit::PlaySong(Song* pSong)
{
    if (!s_isOpen || !pSong || Mix_PlayMusic(pSong->pMusic, -1) != 0)
    {
        return false;
    }
    s_pPlayingSong = pSong;
    return true;
}

bool SoundKit::IsSongPlaying(const Song* pSong)
{
    return s_isOpen && pSong && pSong == s_pPlayingSong && Mix_PlayingMusic();
}

void SoundKit::FreeSong(Song* pSong)
{
    std::vector<Song*>::iterator it = std::find(Kit().songs.begin(), Kit().songs.end(), pSong);
    if (it == Kit().songs.end())
    {
        return;
    }
    Kit().songs.erase(it);
    if (pSong == s_pPlayingSong)
    {
        s_pPlayingSong = 0;
    }
    // Mix_FreeMusic halts the music first when it is the one playing.
    Mix_FreeMusic(pSong->pMusic);
    delete pSong;
}

int SoundKit::GetSongCount()
{
    return static_cast<int>(Kit().songs.size());
}

} // namespace Trevalder
