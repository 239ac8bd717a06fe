#include "GlContext.h"

#include "platform/GlDriverPin.h"

#include <GL/freeglut.h>
#include <GL/glu.h>
#include <cstdlib>

namespace Trevalder
{

namespace
{
// The window, once made.
int s_window = -1;
} // namespace

bool GlContext::Ensure()
{
    if (s_window > 0)
    {
        glutSetWindow(s_window);
        return true;
    }
    if (!std::getenv("DISPLAY"))
    {
        return false;
    }
    int argc = 1;
    char name[] = "vorn_tests";
    char* argv[] = {name, 0};
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DEPTH | GLUT_DOUBLE);
    glutInitWindowSize(WIDTH, HEIGHT);
    s_window = glutCreateWindow("vorn tests");
    PinGlDrivers();
    if (s_window > 0)
    {
        // The state the context was made with, for ResetState to restore.
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    }
    return s_window > 0;
}

bool GlContext::IsOpen()
{
    return s_window > 0;
}

namespace
{
// Pops the stack of the depth query down to one entry, with pop.
void PopToOne(GLenum depthQuery, void (*pop)())
{
    GLint depth = 0;
    glGetIntegerv(depthQuery, &depth);
    for (; depth > 1; --depth)
    {
        pop();
    }
}

void PopAttrib()
{
    glPopAttrib();
}

void PopClientAttrib()
{
    glPopClientAttrib();
}

void PopMatrix()
{
    glPopMatrix();
}
} // namespace

void GlContext::ResetState()
{
    // Everything the attribute stacks keep (the lights, the fog, the
    // material, texture generation, the vertex arrays and the rest) back as
    // the context was made, whatever an earlier test left pushed or changed,
    // and saved again for the next test.
    PopToOne(GL_ATTRIB_STACK_DEPTH, &PopAttrib);
    PopToOne(GL_CLIENT_ATTRIB_STACK_DEPTH, &PopClientAttrib);
    glPopAttrib();
    glPopClientAttrib();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    const struct
    {
        GLenum mode;
        GLenum depthQuery;
    } matrixStacks[] = {{GL_PROJECTION, GL_PROJECTION_STACK_DEPTH},
                        {GL_TEXTURE, GL_TEXTURE_STACK_DEPTH},
                        {GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH}};
    for (const auto& stack : matrixStacks)
    {
        glMatrixMode(stack.mode);
        PopToOne(stack.depthQuery, &PopMatrix);
    }
    glViewport(0, 0, WIDTH, HEIGHT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glColor4f(1, 1, 1, 1);
    glDrawBuffer(GL_BACK);
    glReadBuffer(GL_BACK);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

GlContext::Rgb GlContext::ReadPixel(int x, int y)
{
    glFinish();
    unsigned char pixel[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    Rgb rgb = {pixel[0], pixel[1], pixel[2]};
    return rgb;
}

std::vector<unsigned char> GlContext::ReadWindow()
{
    std::vector<unsigned char> pixels(WIDTH * HEIGHT * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

GlContext::Point GlContext::Project(float x, float y, float z)
{
    double model[16], projection[16];
    int viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    double wx = 0, wy = 0, wz = 0;
    gluProject(x, y, z, model, projection, viewport, &wx, &wy, &wz);
    Point p = {static_cast<int>(wx), static_cast<int>(wy)};
    return p;
}

} // namespace Trevalder
