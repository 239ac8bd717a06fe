/*
 * Wraps the sound kit. The constructor checks the kit's version and starts it once, and
 * m_initialised gates every later call. A kit that is too old therefore leaves each call returning
 * false or doing nothing. Effects are opened as streams and left to play, and Update releases
 * those that have finished. One song handle is held at a time, and it is freed before the next one
 * is loaded.
 */
#include "engine/FmodSoundPlayer.h"

#include "engine/SoundFileCallbacks.h"
#include "foundation/ReportError.h"

namespace Trevalder
{

FmodSoundPlayer::FmodSoundPlayer() : m_pSong(0), m_initialised(false)
{
    if (SoundKit::GetVersion() < SoundKit::GetRequiredVersion())
    {
        ReportError("Wrong FMOD DLL version.");
        return;
    }
    // Without a device the kit has said so and fails every request quietly;
    // the player goes on as usual and the game stays silent.
    SoundKit::Init(44100, 32);
    m_initialised = true;
    if (UseGlue())
    {
        SoundKit::SetFileCallbacks(FmodOpen, FmodClose, FmodRead, FmodSeek, FmodTell);
    }
}

FmodSoundPlayer::~FmodSoundPlayer()
{
    if (m_initialised)
    {
        SoundKit::Close();
    }
}

bool FmodSoundPlayer::PlayWav(const std::string& path, float volume)
{
    if (!m_initialised)
    {
        return false;
    }
    SoundKit::Stream* pStream = SoundKit::OpenStream(path);
    if (pStream)
    {
        // A volume of 0.5 with a maximum of 255 gives 127, since the product is truncated.
        SoundKit::PlayStream(-1, pStream, static_cast<int>(volume * SoundKit::MAX_VOLUME));
    }
    // True even when the stream could not be opened.
    return true;
}

bool FmodSoundPlayer::PlaySong(const std::string& path)
{
    return PlayMod(path);
}

void FmodSoundPlayer::StopSong(const std::string& path)
{
    StopMod(path);
}

void FmodSoundPlayer::Update()
{
    if (m_initialised)
    {
        SoundKit::ReleaseFinishedStreams();
    }
}

bool FmodSoundPlayer::PlayMod(const std::string& path)
{
    if (!m_initialised)
    {
        return false;
    }
    if (m_pSong)
    {
        // The old song is freed first, so if the new one fails to load there is no current song.
        StopMod(path);
    }
    m_pSong = SoundKit::LoadSong(path);
    if (!m_pSong)
    {
        return false;
    }
    SoundKit::PlaySong(m_pSong);
    return true;
}

void FmodSoundPlayer::StopMod(const std::string&)
{
    if (m_pSong)
    {
        SoundKit::FreeSong(m_pSong);
        // Zeroed, so a second StopMod does nothing.
        m_pSong = 0;
    }
}

} // namespace Trevalder
