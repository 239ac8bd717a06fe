// A camera behind the player that swings round to the player's heading:
// slowly while the player stands still, quickly on a swing request.  It
// keeps its distance between behind min and behind max, rises and sinks as
// the follow camera does, and a move into a wall is undone.  The swing
// turns by the plain difference of the two headings (not the shorter way
// round).
//
// No camera style uses it.
#ifndef TREVALDER_THIRD_PERSON_CAMERA_H
#define TREVALDER_THIRD_PERSON_CAMERA_H

#include "engine/ThirdPersonCameraBase.h"

namespace Trevalder
{

class ThirdPersonCamera : public ThirdPersonCameraBase
{
public:
    void Update() override;
    void Reset() override;

    void RecalcNotIdle();
    void RecalcIdle();
    // The distance kept within [behind min, behind max].
    void RecalcDistance();
    // Turns toward the player's heading at the speed (degrees per second)
    // and places the camera behind it at the distance; within a degree the
    // swing ends.
    void RecalcSwing(float degreesPerSecond);
};

} // namespace Trevalder

#endif
