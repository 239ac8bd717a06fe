// A first-person camera moved along a motion function; the camera of a cut
// scene's clip.
//
// Stand-in until the cameras are built: it does not move the view.
#ifndef TREVALDER_CAMERA_PATH_H
#define TREVALDER_CAMERA_PATH_H

#include "engine/FirstPersonCamera.h"

namespace Trevalder
{

class CameraPath : public FirstPersonCamera
{
};

} // namespace Trevalder

#endif
