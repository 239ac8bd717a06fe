// The rotating keys ("rkeys"): up walks forward, down walks backward at
// half the walk speed, left and right turn; the action button takes, drops
// or rotates a crate.  Any direction key ends the chance to rotate the
// crate last placed; while the player falls the keys move nothing.
//
// A held forward key walks at the walk speed for "player_walk_time"
// seconds, then speeds up at the walk acceleration until the speed passes
// the top speed, where it is held at exactly the top speed.  Letting go of
// a walking key slows the player to a stop; letting go of either turn key
// stops turning.
#ifndef TREVALDER_CONTROL_STYLE_ROTATE_KEYS_H
#define TREVALDER_CONTROL_STYLE_ROTATE_KEYS_H

#include "states/ControlStyleMovePlayerBase.h"

namespace Trevalder
{

class ControlStyleRotateKeys : public ControlStyleMovePlayerBase
{
public:
    ControlStyleRotateKeys();

    void Blue(bool pressed) override { DoAction(pressed); }
    void PlusUp(bool pressed) override;
    void PlusDown(bool pressed) override;
    void PlusLeft(bool pressed) override;
    void PlusRight(bool pressed) override;

    // The walk timer, and running once it has passed the walk time.
    void Update() override;
    // Not walking, the timer at 0, the walk time and the speeds read.
    void Reset() override;

    bool IsWalking() const { return m_walking; }

protected:
    // Ends the rotate chance; unless the player falls, starts walking on a
    // press and slows to a stop on a release.
    void WalkKey(bool pressed);
    // The rotate chance ends; true when the player falls (the key then
    // does nothing more).
    bool DirectionKeyInAir();
    // What a walking key does first: the rotate chance ends and, unless the
    // player falls, a release slows it to a stop.  True for a press that is
    // to move the player.
    bool WalkingKeyPressed(bool pressed);
    void SlowToStop();

    bool m_walking;
    float m_walkTimer;
    float m_walkTime;
};

} // namespace Trevalder

#endif
