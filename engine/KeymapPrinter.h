// The on-screen key help: the keyboard keys or the joystick buttons the
// player uses, drawn over the screens that show controls.
//
// Stand-in until the key help is built: nothing is drawn, and Init says the
// key help is not built yet and fails, so the data load stops there.
#ifndef TREVALDER_KEYMAP_PRINTER_H
#define TREVALDER_KEYMAP_PRINTER_H

#include "foundation/ReportError.h"

namespace Trevalder
{

class KeymapPrinter
{
public:
    enum Mode
    {
        JOYSTICK = 0,
        KEYBOARD = 1
    };

    KeymapPrinter() : m_mode(KEYBOARD) {}
    bool Init()
    {
        ReportError("The key help is not built yet.");
        return false;
    }
    void Draw(float, float) {}
    void ShowEffect(char) {}
    void SetMode(Mode m) { m_mode = m; }
    Mode GetMode() const { return m_mode; }

private:
    Mode m_mode;
};

} // namespace Trevalder

#endif
