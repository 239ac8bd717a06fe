// The joystick input layer over SDL2's joystick API.  It starts only SDL's
// joystick subsystem (the window belongs to the windowing toolkit), reads
// devices whether or not a window has the focus, and updates the device
// state when asked, once per frame, rather than through SDL's event queue.
#ifndef TREVALDER_SDL_JOYSTICK_BACKEND_H
#define TREVALDER_SDL_JOYSTICK_BACKEND_H

#include "platform/JoystickBackend.h"

namespace Trevalder
{

class SdlJoystickBackend : public JoystickBackend
{
public:
    // Error codes of the reads.
    static constexpr int DEVICE_DETACHED = 1;
    static constexpr int NO_SUCH_ELEMENT = 2;

    SdlJoystickBackend();
    ~SdlJoystickBackend() override;

    bool Start() override;
    int GetDeviceCount() override;
    JoystickDeviceInfo Describe(int index) override;
    JoystickDevice* Open(int index, int* pResult) override;

private:
    SdlJoystickBackend(const SdlJoystickBackend&);
    SdlJoystickBackend& operator=(const SdlJoystickBackend&);
    bool m_started;
};

} // namespace Trevalder

#endif
