// A mouse style that leaves the player alone: every operation does nothing,
// and Reset clears the pointer and its two fields.  Nothing builds it.
#ifndef TREVALDER_CONTROL_STYLE_MOUSE_CAMERA_H
#define TREVALDER_CONTROL_STYLE_MOUSE_CAMERA_H

#include "states/ControlStyleMouseBase.h"

namespace Trevalder
{

class ControlStyleMouseCamera : public ControlStyleMouseBase
{
public:
    ControlStyleMouseCamera() : m_dragX(0), m_dragY(0) {}

    void Reset() override
    {
        m_mouseX = 0;
        m_mouseY = 0;
        m_dragX = 0;
        m_dragY = 0;
    }

private:
    int m_dragX;
    int m_dragY;
};

} // namespace Trevalder

#endif
