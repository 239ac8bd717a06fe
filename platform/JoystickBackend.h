// What the joystick needs of the platform's input layer: the devices it
// lists, a description of each, opening one, and reading the current value
// of an axis or a button of an open device.  The game uses the SDL2
// joystick layer (SdlJoystickBackend); tests put a fake behind MacJoystick.
#ifndef TREVALDER_JOYSTICK_BACKEND_H
#define TREVALDER_JOYSTICK_BACKEND_H

#include <string>

namespace Trevalder
{

// One listed device, as far as it is known before opening it.
struct JoystickDeviceInfo
{
    JoystickDeviceInfo() : vendor(0), product(0), version(0) {}
    std::string path; // where the system lists it; may be empty
    std::string name; // the product name
    std::string type; // the kind of device ("gamepad", "flight stick", ...)
    long vendor;
    long product;
    long version;
};

class JoystickDevice
{
public:
    virtual ~JoystickDevice() {}

    virtual int GetAxisCount() = 0;
    virtual int GetButtonCount() = 0;
    // The values an axis reports, from *pMin to *pMax.
    virtual void GetAxisRange(int axis, long* pMin, long* pMax) = 0;

    // Fetches the device's current state; once per frame, before the reads.
    virtual void Refresh() = 0;
    // The current value of an axis or a button (0 released, else pressed).
    // 0 on success; otherwise an error code, and *pValue is left alone.
    virtual int GetAxisValue(int axis, long* pValue) = 0;
    virtual int GetButtonValue(int button, long* pValue) = 0;
};

class JoystickBackend
{
public:
    virtual ~JoystickBackend() {}

    // Starts the input layer; false when it cannot.  Harmless when started.
    virtual bool Start() = 0;
    virtual int GetDeviceCount() = 0;
    virtual JoystickDeviceInfo Describe(int index) = 0;
    // Opens a device; null when that fails.  *pResult is the open call's
    // result code (0 for success).
    virtual JoystickDevice* Open(int index, int* pResult) = 0;
};

} // namespace Trevalder

#endif
