// The joystick: found once at start-up, read once per frame.
//
// Connect walks the input layer's devices, prints what it learns of each on
// standard output, and keeps the first one that is neither a mouse nor a
// keyboard and opens.  Poll reads that device's X and Y axes and its first
// two buttons and hands them to the engine's pad: JoyX and JoyY every frame
// (the axis range mapped onto -127/128 .. 1, centre 0, Y pushed forward
// positive), Blue and Z only when a button changes.  Only the held device's
// own axes and buttons are read; a read that fails is printed and not passed
// on.  Nothing here ends the program: an input layer that cannot start or
// finds no joystick is simply no joystick.
//
// The class has no data of its own; the device it found is shared by every
// MacJoystick, as there is one joystick for the whole program.
#ifndef TREVALDER_MAC_JOYSTICK_H
#define TREVALDER_MAC_JOYSTICK_H

namespace Trevalder
{

class Engine;
class JoystickBackend;

class MacJoystick
{
public:
    // True when a joystick is held afterwards.  The argument is not used.
    bool Connect(int unused);
    bool IsConnected() const;
    // Reads the joystick into the engine's pad when the engine's joystick
    // flag is set and a joystick is held.
    void Poll(Engine* pEngine);
    // Has no effect: the axes are always scaled by their full range.
    void SetSensitivity(int sensitivity);

    // The input layer to search and read; the SDL2 joystick layer unless
    // another is set (tests set a fake).  Setting one lets go of the device
    // held and forgets the buttons' last states.  The caller keeps ownership.
    static void SetBackend(JoystickBackend* pBackend);
};

} // namespace Trevalder

#endif
