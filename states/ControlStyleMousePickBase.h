// The mouse style ("mouse"): the player is sent to collect a clicked crate
// or to run to a clicked point.
//
// Stand-in until the mouse control is built: it is a mouse style that
// moves nothing.
#ifndef TREVALDER_CONTROL_STYLE_MOUSE_PICK_BASE_H
#define TREVALDER_CONTROL_STYLE_MOUSE_PICK_BASE_H

#include "states/ControlStyleMouseBase.h"

namespace Trevalder
{

class ControlStyleMousePickBase : public ControlStyleMouseBase
{
};

} // namespace Trevalder

#endif
