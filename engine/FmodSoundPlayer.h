// The sound player the game installs: effects and songs through the sound
// kit (SoundKit), read out of the archive when configuration key "glue" is
// "y" (by their bare file names, see SoundFileCallbacks.h), else from the
// paths as given.
//
// The kit starts with the player at 44100 Hz with 32 channels.  A kit older
// than the one the game was built for leaves the player silent for the whole
// run ("Wrong FMOD DLL version."); a machine without an audio device is said
// once, and the game goes on without sound.  Effects play on a free channel
// at volume x 255 and are released when they end.  One song is current at a
// time and loops until the next PlaySong or a StopSong.
#ifndef TREVALDER_FMOD_SOUND_PLAYER_H
#define TREVALDER_FMOD_SOUND_PLAYER_H

#include "engine/SoundKit.h"
#include "engine/SoundPlayer.h"

#include <string>

namespace Trevalder
{

class FmodSoundPlayer : public SoundPlayer
{
public:
    FmodSoundPlayer();
    ~FmodSoundPlayer() override;

    // False only when the player is silent; an effect that cannot be opened
    // still gives true.
    bool PlayWav(const std::string& path, float volume) override;
    // Stops the current song and starts this one; false when it does not load
    // (and there is then no current song).
    bool PlaySong(const std::string& path) override;
    // Stops the current song, whatever the path.
    void StopSong(const std::string& path) override;
    // Releases the effects that have ended.
    void Update() override;

    bool PlayMod(const std::string& path);
    void StopMod(const std::string& path);

private:
    FmodSoundPlayer(const FmodSoundPlayer&);
    FmodSoundPlayer& operator=(const FmodSoundPlayer&);

    SoundKit::Song* m_pSong;
    bool m_initialised;
};

} // namespace Trevalder

#endif
