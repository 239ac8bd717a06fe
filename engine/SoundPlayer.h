// The engine's sound interface: sound effects and background songs by path.
// SoundPlayer itself is silent: it accepts every request, plays nothing and
// reports success.  A player over a real sound library derives from it.
#ifndef TREVALDER_SOUND_PLAYER_H
#define TREVALDER_SOUND_PLAYER_H

#include "foundation/SharedPtr.h"

#include <string>

namespace Trevalder
{

class SoundPlayer : public Shareable
{
public:
    virtual bool PlayWav(const std::string&, float) { return true; }
    virtual bool PlaySong(const std::string&) { return true; }
    virtual void StopSong(const std::string&) {}
    virtual void Update() {}
};

} // namespace Trevalder

#endif
