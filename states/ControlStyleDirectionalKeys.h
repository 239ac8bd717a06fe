// The directional keys ("dirkeys"): each direction key turns the player to
// a fixed world direction -- up 0, down 180, left 90, right 270 degrees --
// on its press and on its release alike (falling or not), and walks it
// forward there as the rotating keys' forward key does.  Releasing any
// direction key slows the player to a stop, even while another is held.
#ifndef TREVALDER_CONTROL_STYLE_DIRECTIONAL_KEYS_H
#define TREVALDER_CONTROL_STYLE_DIRECTIONAL_KEYS_H

#include "states/ControlStyleRotateKeys.h"

namespace Trevalder
{

class ControlStyleDirectionalKeys : public ControlStyleRotateKeys
{
public:
    void PlusUp(bool pressed) override;
    void PlusDown(bool pressed) override;
    void PlusLeft(bool pressed) override;
    void PlusRight(bool pressed) override;

    // What every direction key does first: the rotating keys' forward key.
    void CommonKey(bool pressed) { WalkKey(pressed); }
};

} // namespace Trevalder

#endif
