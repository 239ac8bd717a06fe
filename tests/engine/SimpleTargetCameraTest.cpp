/*
 * Checks that SimpleTargetCamera applies no view transform before it has a target, then looks at
 * the target's position from the place it was given, and that DrawRotation applies its turn about
 * y.
 */
#include "engine/SimpleTargetCamera.h"

#include "foundation/Angle.h"
#include "support/GlContext.h"
#include "world/CharacterGameObject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Trevalder;

TEST(SimpleTargetCamera, LooksAtItsTargetFromWhereItIsPut)
{
    REQUIRE_GL();
    SimpleTargetCamera camera;
    Orientation eye;
    eye.z = 10;
    eye.yRot = 30;
    camera.SetOrientation(eye);

    glLoadIdentity();
    camera.Draw(); // no target yet: no view
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // Index 14 of the column-major modelview matrix is the z translation, and it keeps the
    // identity's zero when Draw has no target.
    EXPECT_EQ(0, m[14]);

    SharedPtr<CharacterGameObject> pTarget = new CharacterGameObject;
    Orientation o;
    o.x = 2;
    o.y = 1;
    pTarget->SetOrientation(o);
    camera.SetTarget(pTarget.GetPtr());
    camera.Update(); // stays put
    camera.Draw();
    EXPECT_EQ(VertexBase(2, 1, 0), camera.GetLookAtPos());
    EXPECT_FLOAT_EQ(10, camera.GetOrientation()->z);

    glLoadIdentity();
    camera.DrawRotation();
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    EXPECT_NEAR(std::cos(30 * PI / 180), m[0], 1e-5);
    EXPECT_NEAR(std::sin(30 * PI / 180), m[2], 1e-5); // turned by -30 about y
}
