// The control and camera styles a player can choose, and the names under
// which the saved game state keeps the choice ("control_style",
// "camera_style").  The values are those of the menus that offer them.
#ifndef TREVALDER_STYLE_CHOICE_H
#define TREVALDER_STYLE_CHOICE_H

#include <string>

namespace Trevalder
{

enum ControlStyleEnum
{
    CONTROL_ROTATE_KEYS = 0,
    CONTROL_MOUSE = 1,
    CONTROL_JOYSTICK = 2,
    CONTROL_DIRECTIONAL_KEYS = 3,
    NUM_CONTROL_STYLES = 4
};

enum CameraEnum
{
    CAMERA_BIRDS_EYE = 0,
    CAMERA_FOLLOW = 1,
    CAMERA_FIRST_PERSON = 2,
    CAMERA_FIXED = 3,
    NUM_CAMERA_STYLES = 4
};

// The saved name of a style ("rkeys", "mouse", "joystick", "dirkeys";
// "birds_eye", "follow", "vorn_cam", "fixed"); empty for a value outside
// the list.
std::string ControlStyleName(ControlStyleEnum style);
std::string CameraStyleName(CameraEnum camera);

// The style of a saved name; false, and nothing written, for a name that is
// not in the list.
bool ControlStyleFromName(const std::string& name, ControlStyleEnum* pStyle);
bool CameraStyleFromName(const std::string& name, CameraEnum* pCamera);

} // namespace Trevalder

#endif
