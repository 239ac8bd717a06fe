#include "platform/MacJoystick.h"

#include "engine/Engine.h"
#include "foundation/ProcessState.h"
#include "foundation/StringUtils.h"
#include "platform/JoystickBackend.h"
#include "platform/SdlJoystickBackend.h"

#include <iostream>

namespace Trevalder
{

namespace
{

// The elements read each frame, as indexes into the held device's axes and
// buttons; -1 when the device has no such element.
struct Elements
{
    int xAxis = -1;
    int yAxis = -1;
    int button1 = -1;
    int button2 = -1;
    int button3 = -1; // found but, like the original pad layout, never read
};

JoystickBackend* s_pBackend = 0;
JoystickBackend* s_pSdlBackend = 0;
JoystickDevice* s_pDevice = 0;
Elements s_elements;
// The last pressed states sent for button 1 (Blue) and button 2 (Z).
bool s_blue = false;
bool s_z = false;

// No device and the standard backend, as the program starts.
void ForgetDevice()
{
    MacJoystick::SetBackend(0);
}
const bool s_resetRegistered = ProcessState::Register(&ForgetDevice);

JoystickBackend* Backend()
{
    if (s_pBackend)
    {
        return s_pBackend;
    }
    if (!s_pSdlBackend)
    {
        // Made once and kept for the whole run, like the device it opens.
        s_pSdlBackend = new SdlJoystickBackend;
    }
    return s_pSdlBackend;
}

void ShowProperty(const char* pKey, const std::string& value)
{
    if (!value.empty())
    {
        std::cout << "\n" << pKey << " = " << value;
    }
}

void ShowProperty(const char* pKey, long value)
{
    std::cout << "\n" << pKey << " = 0x" << std::hex << value << std::dec << " (" << value << ")";
}

void ShowDevice(const JoystickDeviceInfo& info)
{
    if (!info.path.empty())
    {
        std::cout << "[ " << info.path << " ]";
    }
    ShowProperty("Product", info.name);
    ShowProperty("VendorID", info.vendor);
    ShowProperty("ProductID", info.product);
    ShowProperty("VersionNumber", info.version);
    ShowProperty("Type", info.type);
    std::cout << "\n\n";
}

int Element(int index, int count)
{
    return index < count ? index : -1;
}

// Reads one element; false (and nothing stored) when the device has no such
// element or the read fails, which is printed.
bool Read(bool axis, int element, long* pValue)
{
    if (element < 0)
    {
        return false;
    }
    int error = axis ? s_pDevice->GetAxisValue(element, pValue) : s_pDevice->GetButtonValue(element, pValue);
    if (error != 0)
    {
        std::cout << "getElementValue error = " << std::hex << error << std::dec << std::endl;
        return false;
    }
    return true;
}

// The axis value on the pad's scale: the device's range onto 0..255 with
// the centre at 127, then (raw - 127) / 128.
float PadPosition(int axis, long value)
{
    long min = 0;
    long max = 0;
    s_pDevice->GetAxisRange(axis, &min, &max);
    long raw = value;
    if (max > min)
    {
        long clamped = value < min ? min : (value > max ? max : value);
        raw = static_cast<long>(static_cast<long long>(clamped - min) * 255 / (max - min));
    }
    return static_cast<float>(raw - 127) * 0.0078125f;
}

void SendButton(long value, bool* pLast, void (Engine::*pPress)(bool), Engine* pEngine)
{
    bool pressed = value != 0;
    if (pressed != *pLast)
    {
        (pEngine->*pPress)(pressed);
        *pLast = pressed;
    }
}

} // namespace

bool MacJoystick::Connect(int)
{
    JoystickBackend* pBackend = Backend();
    if (s_pDevice || !pBackend->Start())
    {
        return s_pDevice != 0;
    }
    int count = pBackend->GetDeviceCount();
    for (int index = 0; index < count && !s_pDevice; ++index)
    {
        JoystickDeviceInfo info = pBackend->Describe(index);
        ShowDevice(info);
        std::cout << "Found device type " << info.type << std::endl;
        std::cout << "[ " << (info.path.empty() ? info.name : info.path) << " ]" << std::endl;
        std::string lower = ToLower(info.path + " " + info.name);
        if (StringContains(lower, "mouse") || StringContains(lower, "keyboard"))
        {
            continue;
        }
        std::cout << "THIS IS THE JOYSTICK, hopefully..." << std::endl;
        int result = 0;
        JoystickDevice* pDevice = pBackend->Open(index, &result);
        std::cout << "Open result = " << result << std::endl;
        if (!pDevice)
        {
            // Not kept: a device that did not open would fail every read of
            // every frame.  The search goes on with the next one.
            continue;
        }
        s_pDevice = pDevice;
        int axes = pDevice->GetAxisCount();
        int buttons = pDevice->GetButtonCount();
        s_elements.xAxis = Element(0, axes);
        s_elements.yAxis = Element(1, axes);
        s_elements.button1 = Element(0, buttons);
        s_elements.button2 = Element(1, buttons);
        s_elements.button3 = Element(2, buttons);
    }
    return s_pDevice != 0;
}

bool MacJoystick::IsConnected() const
{
    return s_pDevice != 0;
}

void MacJoystick::Poll(Engine* pEngine)
{
    if (!pEngine->IsJoystickEnabled() || !s_pDevice)
    {
        return;
    }
    s_pDevice->Refresh();
    long x = 0;
    long y = 0;
    long button1 = 0;
    long button2 = 0;
    bool hasX = Read(true, s_elements.xAxis, &x);
    bool hasY = Read(true, s_elements.yAxis, &y);
    bool hasButton1 = Read(false, s_elements.button1, &button1);
    bool hasButton2 = Read(false, s_elements.button2, &button2);
    if (hasX)
    {
        pEngine->JoyX(PadPosition(s_elements.xAxis, x));
    }
    if (hasY)
    {
        pEngine->JoyY(-PadPosition(s_elements.yAxis, y));
    }
    if (hasButton1)
    {
        SendButton(button1, &s_blue, &Engine::Blue, pEngine);
    }
    if (hasButton2)
    {
        SendButton(button2, &s_z, &Engine::Z, pEngine);
    }
}

void MacJoystick::SetSensitivity(int)
{
}

void MacJoystick::SetBackend(JoystickBackend* pBackend)
{
    delete s_pDevice;
    s_pDevice = 0;
    s_elements = Elements();
    s_blue = false;
    s_z = false;
    s_pBackend = pBackend;
}

} // namespace Trevalder
