// Base of the styles steered with the mouse: the last pointer position and
// whether the last report moved it by more than a pixel (true until the
// first report).  It moves nothing itself.
#ifndef TREVALDER_CONTROL_STYLE_MOUSE_BASE_H
#define TREVALDER_CONTROL_STYLE_MOUSE_BASE_H

#include "states/ControlStyle.h"

namespace Trevalder
{

class ControlStyleMouseBase : public ControlStyle
{
public:
    ControlStyleMouseBase() : m_mouseX(0), m_mouseY(0), m_moved(true) {}

    int GetMouseX() const { return m_mouseX; }
    int GetMouseY() const { return m_mouseY; }
    bool HasMoved() const { return m_moved; }

protected:
    int m_mouseX;
    int m_mouseY;
    bool m_moved;
};

} // namespace Trevalder

#endif
