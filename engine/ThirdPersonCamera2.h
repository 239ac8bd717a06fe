// The camera of the "follow" and "birds_eye" camera styles and of the demo.
//
// After every reset it starts inside the player, height min above the
// player's position, and pulls back against the player's heading at the
// pull-back speed until it is farther than the mean of behind min and
// behind max (a wall met on the way is let through once while the camera
// is still nearer than behind min, after which it backs out the other way;
// a second wall ends the pull-back where it is).  Then it follows: when the
// player moves, the camera sinks toward height min above it, keeps off the
// ground, and moves with the player while the player is farther than behind
// max or nearer than behind min and still approaching; a move into a wall,
// or a player within 1 unit of it, resets it.  When the player stands
// still, it rises toward height max above it after idle raise time, and
// facing a drop it climbs to look over the edge.
#ifndef TREVALDER_THIRD_PERSON_CAMERA_2_H
#define TREVALDER_THIRD_PERSON_CAMERA_2_H

#include "engine/ThirdPersonCameraBase.h"

namespace Trevalder
{

class ThirdPersonCamera2 : public ThirdPersonCameraBase
{
public:
    ThirdPersonCamera2();

    void Update() override;
    void Reset() override;
    // "cam_pullback_vel", then the base's keys.
    void GetConfigValues() override;
    virtual void RecalcNotIdle();
    virtual void RecalcIdle();
    // Whether the camera moves with the player: the player is farther than
    // behind max, or nearer than behind min and still approaching.
    virtual bool FollowTarget() const;

    bool IsPullingBack() const { return m_pullingBack; }

protected:
    // One step of backing out behind the player after a reset.
    void PullBack();

    bool m_pullingBack;
    float m_pullBackSpeed;
    bool m_justReset;
    float m_lastDistance;
    bool m_collisionPassed;
};

} // namespace Trevalder

#endif
