// The camera of the "fixed" camera style: it keeps to the player's x at the
// mean of behind min and behind max along -z from the player, keeps the
// heading its reset copied from the player, rises while the player stands
// still and climbs over drops like the follow camera.  It never pulls back,
// never collides, ignores the quick swing and does not turn with the mouse
// (a vertical drag still moves it).
#ifndef TREVALDER_THIRD_PERSON_CAMERA_FIXED_H
#define TREVALDER_THIRD_PERSON_CAMERA_FIXED_H

#include "engine/ThirdPersonCamera2.h"

namespace Trevalder
{

class ThirdPersonCameraFixed : public ThirdPersonCamera2
{
public:
    void Update() override;
    void Reset() override;
    void RotateCameraHoriz(float) override {}
    void RecalcNotIdle() override;
    bool FollowTarget() const override { return true; }
};

} // namespace Trevalder

#endif
