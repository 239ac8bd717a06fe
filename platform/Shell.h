// The windowing shell's callbacks: each forwards one toolkit event to one
// engine operation.  The display callback is the frame: clock, Draw,
// joystick poll, Update, buffer swap, so drawing comes before updating.
// Arrow keys go straight to the pad cross; every character key but Ctrl+Q
// goes to the current state's OnKey, and from there to the key map.  Ctrl+Q
// quits as closing the window does, in a window or in full-screen game mode;
// the key map never sees it, so it cannot be rebound.  Either way the
// current state is told first (Engine::Quit), so that it saves what its own
// course would have saved.
#ifndef TREVALDER_SHELL_H
#define TREVALDER_SHELL_H

namespace Trevalder
{

class Engine;
class MacJoystick;
class MacTimer;

// The engine every callback forwards to; set by main.
extern Engine* engine;
extern MacTimer theTimer;
extern MacJoystick joystick;
// Set until the first idle call.
extern int first;

// Keeps memory freed during a frame for the next one (see Shell.cpp); main
// calls it once, first thing.
void HoldFreedMemory();

void draw();
void idle();
void resize(int width, int height);
void keydown(unsigned char key, int x, int y);
void keyup(unsigned char key, int x, int y);
void key(char key, bool down);
// The character the toolkit reports for Ctrl+Q: the control code of Q.
const char QUIT_KEY = 'q' & 0x1f;
// The window is closing: the game ends as soon as this returns.
void closed();
void specialkeydown(int key, int x, int y);
void specialkeyup(int key, int x, int y);
void special(int key, bool down);
void mousedown(int button, int state, int x, int y);
void mousemove(int x, int y);

// What mousedown does with the modifiers the toolkit reports: the left
// button reaches MouseButton (ctrl and shift only when held alone), then
// every button moves the pointer.
void MouseEvent(int button, int state, int x, int y, int modifiers);

} // namespace Trevalder

#endif
