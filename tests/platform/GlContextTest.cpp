#include "support/GlContext.h"

#include <gtest/gtest.h>

using namespace Trevalder;

// Proves the test display works: a quad drawn in one half of the window is
// read back there and nowhere else.
TEST(GlContext, DrawsAndReadsBackUnderTheVirtualDisplay)
{
    REQUIRE_GL();
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, GlContext::WIDTH, 0, GlContext::HEIGHT, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glColor3f(1, 0, 0);
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(320, 0);
    glVertex2f(320, 480);
    glVertex2f(0, 480);
    glEnd();
    GlContext::Rgb left = GlContext::ReadPixel(100, 240);
    GlContext::Rgb right = GlContext::ReadPixel(500, 240);
    EXPECT_EQ(255, left.r);
    EXPECT_EQ(0, left.g);
    EXPECT_EQ(0, right.r);
}
