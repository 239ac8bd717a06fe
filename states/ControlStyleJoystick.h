// The joystick ("joystick"): the stick steers relative to the camera's
// heading and the action button takes, drops or rotates a crate.
//
// JoyX and JoyY only store the axes; each Update steers by them, unless the
// player falls.  A centred stick (both axes within 5e-5 of 0) slows the
// player to a stop and stops its turning.  Otherwise the heading the stick
// points to is computed (and any move ends the chance to rotate the crate
// last placed); a deflection beyond "joystick_flip" turns the player to
// that heading and walks it, speeding up at the walk acceleration until it
// reaches the top speed, where it stays.  A smaller deflection keeps the
// player's speed and facing.
#ifndef TREVALDER_CONTROL_STYLE_JOYSTICK_H
#define TREVALDER_CONTROL_STYLE_JOYSTICK_H

#include "states/ControlStyleMovePlayerBase.h"

namespace Trevalder
{

class ControlStyleJoystick : public ControlStyleMovePlayerBase
{
public:
    ControlStyleJoystick();

    void Blue(bool pressed) override { DoAction(pressed); }
    void JoyX(float x) override { m_stickX = x; }
    void JoyY(float y) override { m_stickY = y; }

    void Update() override;
    // The stick centred, the heading 0 and the flip threshold read; the
    // speeds stay those read when the style was built.
    void Reset() override;

    float GetDeflection() const { return m_deflection; }
    float GetHeading() const { return m_heading; }

private:
    float m_stickX;
    float m_stickY;
    float m_deflection;
    float m_heading;
    float m_flipThreshold;
    // While the stick's own acceleration speeds the player up.
    bool m_speedingUp;
};

} // namespace Trevalder

#endif
