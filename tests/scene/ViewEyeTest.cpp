#include "scene/ViewEye.h"

#include "support/GlContext.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

using namespace Trevalder;

// The eye comes back from the view wherever it looks; the reach is the
// distance to the near plane's farthest corner, also off the axis; an
// orthographic view has no eye.
TEST(ViewEye, TheEyeAndTheNearPlanesReachComeFromTheView)
{
    REQUIRE_GL();
    const float halfHeight = 0.5f * std::tan(22.5f * 3.14159265f / 180);
    const struct
    {
        const char* name;
        void (*project)();
        bool known;
        float reach;
    } cases[] = {
        {"the game's perspective", [] { gluPerspective(45, 1.5, 0.5, 1500); }, true,
         std::sqrt(0.25f + halfHeight * halfHeight * (1 + 1.5f * 1.5f))},
        {"a frustum off the axis", [] { glFrustum(-0.1, 0.3, -0.2, 0.1, 0.4, 100); }, true,
         std::sqrt(0.16f + 0.09f + 0.04f)},
        {"orthographic", [] { glOrtho(-1, 1, -1, 1, 0.5, 100); }, false, 0},
    };
    for (const auto& c : cases)
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        c.project();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(3, 8, -2, 10, 0.5f, 4, 0, 1, 0);
        ViewEye eye;
        EXPECT_EQ(c.known, eye.ReadCurrent()) << c.name;
        EXPECT_NEAR(c.reach, eye.GetReach(), 1e-5) << c.name;
        if (c.known)
        {
            EXPECT_NEAR(3, eye.GetPosition().x, 1e-4) << c.name;
            EXPECT_NEAR(8, eye.GetPosition().y, 1e-4) << c.name;
            EXPECT_NEAR(-2, eye.GetPosition().z, 1e-4) << c.name;
        }
    }
}
