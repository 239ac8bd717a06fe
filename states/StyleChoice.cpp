/*
 * Maps style enum values to their saved names and back by position in two name tables, so each
 * table's order must follow its enum's values.
 */
#include "states/StyleChoice.h"

namespace Trevalder
{

namespace
{
const char* const CONTROL_NAMES[NUM_CONTROL_STYLES] = {"rkeys", "mouse", "joystick", "dirkeys"};
const char* const CAMERA_NAMES[NUM_CAMERA_STYLES] = {"birds_eye", "follow", "vorn_cam", "fixed"};

template <int N> std::string NameOf(const char* const (&names)[N], int value)
{
    // Out-of-range values, negatives included, give an empty name rather than reading past the
    // table.
    return value >= 0 && value < N ? names[value] : "";
}

template <int N> int ValueOf(const char* const (&names)[N], const std::string& name)
{
    for (int i = 0; i < N; ++i)
    {
        // The comparison is exact and case-sensitive, so "Mouse" is not found and gives -1.
        if (name == names[i])
        {
            return i;
        }
    }
    return -1;
}
} // namespace

std::string ControlStyleName(ControlStyleEnum style)
{
    return NameOf(CONTROL_NAMES, style);
}

std::string CameraStyleName(CameraEnum camera)
{
    return NameOf(CAMERA_NAMES, camera);
}

bool ControlStyleFromName(const std::string& name, ControlStyleEnum* pStyle)
{
    int value = ValueOf(CONTROL_NAMES, name);
    if (value < 0)
    {
        return false;
    }
    *pStyle = static_cast<ControlStyleEnum>(value);
    return true;
}

bool CameraStyleFromName(const std::string& name, CameraEnum* pCamera)
{
    int value = ValueOf(CAMERA_NAMES, name);
    if (value < 0)
    {
        return false;
    }
    *pCamera = static_cast<CameraEnum>(value);
    return true;
}

} // namespace Trevalder
