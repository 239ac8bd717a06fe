/*
 * Adapts SDL2's joystick calls to the backend interface that MacJoystick searches and reads. Start
 * brings the joystick subsystem up once, and the later calls check m_started, so a backend that
 * has not started lists no devices and opens none. Open wraps each SDL joystick in a device object
 * that owns it and closes it when deleted. Its reads fail with the backend's error codes rather
 * than SDL's silent zero.
 */
#include "platform/SdlJoystickBackend.h"

#include <SDL.h>

namespace Trevalder
{

namespace
{

// SDL types not listed here fall back to "joystick"; Connect prints the name.
const char* TypeName(SDL_JoystickType type)
{
    switch (type)
    {
    case SDL_JOYSTICK_TYPE_GAMECONTROLLER: return "gamepad";
    case SDL_JOYSTICK_TYPE_WHEEL: return "wheel";
    case SDL_JOYSTICK_TYPE_ARCADE_STICK: return "arcade stick";
    case SDL_JOYSTICK_TYPE_FLIGHT_STICK: return "flight stick";
    case SDL_JOYSTICK_TYPE_DANCE_PAD: return "dance pad";
    case SDL_JOYSTICK_TYPE_GUITAR: return "guitar";
    case SDL_JOYSTICK_TYPE_DRUM_KIT: return "drum kit";
    case SDL_JOYSTICK_TYPE_ARCADE_PAD: return "arcade pad";
    case SDL_JOYSTICK_TYPE_THROTTLE: return "throttle";
    default: return "joystick";
    }
}

class SdlJoystickDevice : public JoystickDevice
{
public:
    explicit SdlJoystickDevice(SDL_Joystick* pJoystick) : m_pJoystick(pJoystick) {}
    ~SdlJoystickDevice() override { SDL_JoystickClose(m_pJoystick); }

    int GetAxisCount() override { return SDL_JoystickNumAxes(m_pJoystick); }
    int GetButtonCount() override { return SDL_JoystickNumButtons(m_pJoystick); }

    // SDL reports every axis on one fixed range, -32768..32767, whatever the index; MacJoystick
    // maps a reading of 0 to (0 + 32768) * 255 / 65535 = 127, the pad's centre.
    void GetAxisRange(int, long* pMin, long* pMax) override
    {
        *pMin = SDL_JOYSTICK_AXIS_MIN;
        *pMax = SDL_JOYSTICK_AXIS_MAX;
    }

    // SDL_JoystickUpdate refreshes all open joysticks at once; it is needed because Start switches
    // off event processing.
    void Refresh() override { SDL_JoystickUpdate(); }

    int GetAxisValue(int axis, long* pValue) override
    {
        // A failed check leaves *pValue untouched, as the interface requires.
        int error = Check(axis, GetAxisCount());
        if (error == 0)
        {
            *pValue = SDL_JoystickGetAxis(m_pJoystick, axis);
        }
        return error;
    }

    int GetButtonValue(int button, long* pValue) override
    {
        int error = Check(button, GetButtonCount());
        if (error == 0)
        {
            *pValue = SDL_JoystickGetButton(m_pJoystick, button);
        }
        return error;
    }

private:
    // Declared but not defined, so no copy can exist to close the same SDL joystick twice.
    SdlJoystickDevice(const SdlJoystickDevice&);
    SdlJoystickDevice& operator=(const SdlJoystickDevice&);

    // SDL answers 0 for a read that fails; these are the failures it has.
    int Check(int element, int count)
    {
        if (!SDL_JoystickGetAttached(m_pJoystick))
        {
            return SdlJoystickBackend::DEVICE_DETACHED;
        }
        // Detachment is tested first, so an unplugged device reports DEVICE_DETACHED even for a
        // valid index.
        return element >= 0 && element < count ? 0 : SdlJoystickBackend::NO_SUCH_ELEMENT;
    }

    SDL_Joystick* m_pJoystick;
};

} // namespace

SdlJoystickBackend::SdlJoystickBackend() : m_started(false) {}

SdlJoystickBackend::~SdlJoystickBackend()
{
    if (m_started)
    {
        // Only a successful init is undone, which keeps SDL's subsystem count balanced.
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
}

bool SdlJoystickBackend::Start()
{
    if (!m_started)
    {
        // SDL has no window of its own here, so it must not wait for one to
        // have the focus before it reports the stick.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // Nor may it catch Ctrl-C and the request to end for events that
        // nothing reads: the game must stay stoppable.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // SDL_InitSubSystem returns 0 on success; a failure leaves m_started false, so the next
        // Start tries again.
        m_started = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
        if (m_started)
        {
            // The state is fetched each frame by Refresh; nothing reads events.
            SDL_JoystickEventState(SDL_IGNORE);
        }
    }
    return m_started;
}

int SdlJoystickBackend::GetDeviceCount()
{
    return m_started ? SDL_NumJoysticks() : 0;
}

JoystickDeviceInfo SdlJoystickBackend::Describe(int index)
{
    JoystickDeviceInfo info;
    if (!m_started)
    {
        return info;
    }
    // SDL may return null for either string; both become empty, and Connect then shows the name
    // where the path is missing.
    const char* pPath = SDL_JoystickPathForIndex(index);
    const char* pName = SDL_JoystickNameForIndex(index);
    info.path = pPath ? pPath : "";
    info.name = pName ? pName : "";
    info.type = TypeName(SDL_JoystickGetDeviceType(index));
    info.vendor = SDL_JoystickGetDeviceVendor(index);
    info.product = SDL_JoystickGetDeviceProduct(index);
    info.version = SDL_JoystickGetDeviceProductVersion(index);
    return info;
}

JoystickDevice* SdlJoystickBackend::Open(int index, int* pResult)
{
    // A backend that has not started opens nothing and reports -1, as a failed SDL open does.
    SDL_Joystick* pJoystick = m_started ? SDL_JoystickOpen(index) : 0;
    *pResult = pJoystick ? 0 : -1;
    return pJoystick ? new SdlJoystickDevice(pJoystick) : 0;
}

} // namespace Trevalder
