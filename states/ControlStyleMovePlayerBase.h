// What the styles that move the player directly share: the player's speeds
// from the configuration ("player_fwd_vel_run", "player_fwd_vel_walk",
// "player_walk_accel", "player_rot_vel"), read when the style is built and
// again by Reset, and the top speed, at which walking has become running.
#ifndef TREVALDER_CONTROL_STYLE_MOVE_PLAYER_BASE_H
#define TREVALDER_CONTROL_STYLE_MOVE_PLAYER_BASE_H

#include "states/ControlStyle.h"

namespace Trevalder
{

class ControlStyleMovePlayerBase : public ControlStyle
{
public:
    // The forward acceleration that brings a walking player to a halt within
    // a fraction of a second without reversing it.
    static const float SLOW_TO_STOP;

    ControlStyleMovePlayerBase();

    // Reads the speeds; the top speed becomes the run speed.
    void Reset() override;

    // The player's turn rate, degrees per second (positive turns left).
    void RotatePlayer(float degreesPerSecond);
    // Turns the player on the spot by the angle, unless it is falling.
    // Nothing calls it.
    void FlipPlayer(float degrees);
    bool IsFlipped() const { return m_flipped; }

    float GetRunSpeed() const { return m_runSpeed; }
    float GetWalkSpeed() const { return m_walkSpeed; }
    float GetTopSpeed() const { return m_topSpeed; }

protected:
    // Sets the player's heading in place; it walks that way from now on.
    void FacePlayer(float degrees);
    // Reads the four speeds, the top speed with them.
    void ReadSpeeds();

    float m_runSpeed;
    float m_walkSpeed;
    float m_walkAccel;
    float m_turnSpeed;
    float m_topSpeed;
    bool m_flipped;
};

} // namespace Trevalder

#endif
