// The pad: twelve buttons and a stick of two axes.  Keys (through the key
// map), the joystick and the window's arrow keys press them on the engine,
// which hands each press and release to the current state, and a state may
// hand them on to its camera or its control style.
//
// These lists are the one place that names them.  A class that takes the
// whole pad expands them instead of writing the fourteen operations out:
//
//     TREVALDER_PAD_BUTTONS(X) calls X(Button, FUNCTION, number) for each
//         button: its operation's name, its name in the key map and the
//         number under which the key map file binds it;
//     TREVALDER_PAD_AXES(X) calls X(Axis) for each axis of the stick.
//
// A button's operation takes whether it is pressed, an axis's takes the
// stick's deflection from -1 to 1.
#ifndef TREVALDER_PAD_H
#define TREVALDER_PAD_H

#define TREVALDER_PAD_BUTTONS(X)        \
    X(PlusUp, PLUS_UP, 0)               \
    X(PlusDown, PLUS_DOWN, 1)           \
    X(PlusLeft, PLUS_LEFT, 2)           \
    X(PlusRight, PLUS_RIGHT, 3)         \
    X(Red, RED, 4)                      \
    X(Blue, BLUE, 5)                    \
    X(Green, GREEN, 6)                  \
    X(YellowUp, YELLOW_UP, 7)           \
    X(YellowDown, YELLOW_DOWN, 8)       \
    X(YellowLeft, YELLOW_LEFT, 9)       \
    X(YellowRight, YELLOW_RIGHT, 10)    \
    X(Z, Z, 11)

#define TREVALDER_PAD_AXES(X) \
    X(JoyX)                   \
    X(JoyY)

// Inside a class: every pad operation, virtual, ignoring its input.  The
// bases that take the pad (states, cameras) declare it so.
#define TREVALDER_PAD_IGNORED_BUTTON(Button, FUNCTION, number) virtual void Button(bool) {}
#define TREVALDER_PAD_IGNORED_AXIS(Axis) virtual void Axis(float) {}
#define TREVALDER_PAD_IGNORED                              \
    TREVALDER_PAD_BUTTONS(TREVALDER_PAD_IGNORED_BUTTON)    \
    TREVALDER_PAD_AXES(TREVALDER_PAD_IGNORED_AXIS)

// Inside a class: every pad operation declared, to be defined in its source
// (each definition written out, so that a search for "Engine::Red" finds it).
#define TREVALDER_PAD_DECLARED_BUTTON(Button, FUNCTION, number) void Button(bool pressed);
#define TREVALDER_PAD_DECLARED_AXIS(Axis) void Axis(float value);
#define TREVALDER_PAD_DECLARED                             \
    TREVALDER_PAD_BUTTONS(TREVALDER_PAD_DECLARED_BUTTON)   \
    TREVALDER_PAD_AXES(TREVALDER_PAD_DECLARED_AXIS)

#endif
