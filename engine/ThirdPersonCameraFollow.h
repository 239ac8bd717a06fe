// A camera that replays the player's recent path: once a period it records
// the player's orientation (when the player has moved), keeps the last four,
// and moves along the curve between the middle two of them.  It needs four
// recorded points before it moves at all.
//
// No camera style uses it.
#ifndef TREVALDER_THIRD_PERSON_CAMERA_FOLLOW_H
#define TREVALDER_THIRD_PERSON_CAMERA_FOLLOW_H

#include "engine/ThirdPersonCameraBase.h"
#include "world/FunctionCtrlPoints.h"

#include <vector>

namespace Trevalder
{

class ThirdPersonCameraFollow : public ThirdPersonCameraBase
{
public:
    static const unsigned TRAIL_SIZE = 4;

    ThirdPersonCameraFollow();

    void Update() override;

    // Adds the frame step to the timer; past the period, restarts it and
    // returns true.
    bool TimerExpired();
    // Records the player's orientation unless the player has not moved since
    // the last point; the oldest of four points makes room.
    void GetControlPoint();

    const std::vector<TimedPoint>& GetTrail() const { return m_trail; }

private:
    std::vector<TimedPoint> m_trail;
    float m_timer;
    float m_period;
    float m_interpolationTime;
};

} // namespace Trevalder

#endif
