#include "platform/Shell.h"

#include "engine/Engine.h"
#include "foundation/ProcessState.h"
#include "platform/MacJoystick.h"
#include "platform/MacTimer.h"

#include <GL/freeglut.h>
#include <malloc.h>

namespace Trevalder
{

Engine* engine = 0;
MacTimer theTimer;
MacJoystick joystick;
int first = 1;
const bool s_startValuesRegistered = RegisterStartValue(&engine) && RegisterStartValue(&first);

void HoldFreedMemory()
{
    // The software GL driver takes its rasteriser's working memory for each
    // frame in 64 KB blocks and frees them when the frame is drawn.  With the
    // C library's defaults the freed top of the heap goes back to the system
    // at once and is faulted in again, page by page, on the next frame:
    // thousands of page faults a frame once a frame calls a few hundred
    // display lists.  Keeping up to 64 MB of freed heap, and serving blocks
    // up to 32 MB (the most it allows) from the heap rather than from maps of
    // their own, lets every steady frame reuse the memory of the last one.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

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
            engine->Quit();
            glutLeaveMainLoop();
        }
        return;
    }
    engine->OnKey(k, down);
}

void closed()
{
    engine->Quit();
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
