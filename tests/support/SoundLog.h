// A sound player for tests that keeps the name and the volume of every sound
// effect it is asked to play, in order, and plays nothing.
#ifndef TREVALDER_TEST_SOUND_LOG_H
#define TREVALDER_TEST_SOUND_LOG_H

#include "engine/SoundPlayer.h"

#include <string>
#include <vector>

namespace Trevalder
{

class SoundLog : public SoundPlayer
{
public:
    bool PlayWav(const std::string& name, float volume) override
    {
        played.push_back(name);
        volumes.push_back(volume);
        return true;
    }
    std::vector<std::string> played;
    std::vector<float> volumes;
};

} // namespace Trevalder

#endif
