// A GL context for drawing tests: one 640x480 double-buffered window made on
// first use and kept for the rest of the test program.  Tests draw into the
// back buffer and read pixels back from it.
#ifndef TREVALDER_TEST_GL_CONTEXT_H
#define TREVALDER_TEST_GL_CONTEXT_H

#include <GL/gl.h>

#include <vector>

namespace Trevalder
{

class GlContext
{
public:
    static const int WIDTH = 640;
    static const int HEIGHT = 480;

    // Makes the window (once) and its context current; false without a display.
    static bool Ensure();
    // Whether Ensure has made the window; no display is opened to find out.
    static bool IsOpen();

    // Puts back the state the context was made with (all that the attribute
    // stacks keep), empties the matrix stacks, and resets the matrices, the
    // viewport and the usual state the engine sets.
    static void ResetState();

    struct Rgb
    {
        int r, g, b;
    };
    // The pixel at (x, y) of the back buffer, y counted from the bottom.
    static Rgb ReadPixel(int x, int y);
    // The whole back buffer, RGB, rows from the bottom: for comparing two
    // drawings pixel for pixel.
    static std::vector<unsigned char> ReadWindow();

    struct Point
    {
        int x, y;
    };
    // The window position of the point (x, y, z) under the current
    // model-view and projection matrices and viewport.
    static Point Project(float x, float y, float z);
};

} // namespace Trevalder

// Skips the current test when no display can be opened.
#define REQUIRE_GL()                                                     \
    do                                                                   \
    {                                                                    \
        if (!::Trevalder::GlContext::Ensure())                           \
        {                                                                \
            GTEST_SKIP() << "no display for GL";                         \
        }                                                                \
        ::Trevalder::GlContext::ResetState();                            \
    } while (0)

#endif
