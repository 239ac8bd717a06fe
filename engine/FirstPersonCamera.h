// A camera at its own orientation.
//
// Stand-in until the cameras are built: it keeps its orientation but does
// not move the view.
#ifndef TREVALDER_FIRST_PERSON_CAMERA_H
#define TREVALDER_FIRST_PERSON_CAMERA_H

#include "engine/Camera.h"

namespace Trevalder
{

class FirstPersonCamera : public Camera
{
};

} // namespace Trevalder

#endif
