#include "platform/Shell.h"

#include "engine/Engine.h"
#include "platform/MacJoystick.h"
#include "platform/MacTimer.h"

#include <GL/freeglut.h>

namespace Trevalder
{

Engine* engine = 0;
MacTimer theTimer;
MacJoystick joystick;
int first = 1;

void draw()
{
    double t = theTimer.GetElapsedTime();
    engine->SetElapsedTime(t);
    engine->Draw();
    if (engine->IsJoystickEnabled() && joystick.IsConnected())
    {
        joystick.Poll(engine);
    }
    engine->Update();
    glutSwapBuffers();
}

void idle()
{
    // There is no menu bar to install here: closing the window quits.
    first = 0;
    glutPostRedisplay();
}

void resize(int width, int height)
{
    engine->SetViewport(width, height);
}

void keydown(unsigned char k, int, int)
{
    key((char)k, true);
}

void keyup(unsigned char k, int, int)
{
    key((char)k, false);
}

void key(char k, bool down)
{
    if (k == QUIT_KEY)
    {
        // Leaving the main loop ends the program as closing the window does
        // (and leaves game mode); the release of the key goes nowhere.
        if (down)
        {
            glutLeaveMainLoop();
        }
        return;
    }
    engine->OnKey(k, down);
}

void specialkeydown(int k, int, int)
{
    special(k, true);
}

void specialkeyup(int k, int, int)
{
    special(k, false);
}

void special(int k, bool down)
{
    switch (k)
    {
    case GLUT_KEY_LEFT: engine->PlusLeft(down); break;
    case GLUT_KEY_UP: engine->PlusUp(down); break;
    case GLUT_KEY_RIGHT: engine->PlusRight(down); break;
    case GLUT_KEY_DOWN: engine->PlusDown(down); break;
    default: break;
    }
}

void mousedown(int button, int state, int x, int y)
{
    int modifiers = button == GLUT_LEFT_BUTTON ? glutGetModifiers() : 0;
    MouseEvent(button, state, x, y, modifiers);
}

void MouseEvent(int button, int state, int x, int y, int modifiers)
{
    if (button == GLUT_LEFT_BUTTON)
    {
        // Compared for equality: with Control and Shift together both are false.
        engine->MouseButton(state == GLUT_DOWN, modifiers == GLUT_ACTIVE_CTRL,
                            modifiers == GLUT_ACTIVE_SHIFT);
    }
    engine->MousePos(x, y);
}

void mousemove(int x, int y)
{
    engine->MousePos(x, y);
}

} // namespace Trevalder
