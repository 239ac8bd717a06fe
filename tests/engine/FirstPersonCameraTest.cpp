/*
 * Checks the first-person camera's mouse-driven look. A drag sets pitch and yaw speeds at half the
 * drag, capped above. Each Update turns the offsets by those speeds up to their limits. Moving the
 * mouse with the button up resets both offsets and speeds. The eye sits one unit above the player,
 * and Draw sets the look-at point and view matrix. CameraFixture supplies StepFrame, PlacePlayer
 * and the player.
 */
#include "engine/FirstPersonCamera.h"

#include "support/CameraFixture.h"
#include "support/GlContext.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

class FirstPersonCameraTest : public CameraFixture
{
protected:
    // Button down, a drag of (dx, dy) from (100, 100).
    void Drag(int dx, int dy)
    {
        m_camera.MousePos(100, 100);
        m_camera.MouseButton(true, false, false);
        // Screen y is inverted, so a positive dy moves the pointer up; Drag(0, 10) gives pitch
        // speed 2.
        m_camera.MousePos(100 + dx, 100 - dy);
    }

    FirstPersonCamera m_camera;
};

} // namespace

TEST_F(FirstPersonCameraTest, DragSpeedsAreHalfTheDragCappedAboveOnly)
{
    struct Case
    {
        int d;
        float speed;
    } cases[] = {{10, 2.0f}, {3, 1.5f}, {-10, -5.0f}, {1, 0.0f}, {-1, 0.0f}};
    for (const Case& c : cases)
    {
        m_camera.OnMouseDrag(c.d, c.d);
        EXPECT_FLOAT_EQ(c.speed, m_camera.GetPitchSpeed()) << c.d;
        EXPECT_FLOAT_EQ(c.speed, m_camera.GetYawSpeed()) << c.d;
    }
}

TEST_F(FirstPersonCameraTest, OffsetsTurnByTheSpeedPerFrameWithinTheirLimits)
{
    Drag(0, 10); // pitch speed 2
    for (int frame = 1; frame <= 10; ++frame)
    {
        StepFrame(1.0f / 60);
        m_camera.Update();
        // At speed 2 a frame, the offset after n frames is 2n.
        EXPECT_NEAR(2.0f * frame, m_camera.GetPitchOffset(), 1e-3) << frame;
    }
    for (int frame = 0; frame < 60; ++frame)
    {
        StepFrame(1.0f / 60);
        m_camera.Update();
    }
    // Seventy frames at 2 would reach 140; the pitch offset stops at 87.
    EXPECT_FLOAT_EQ(87, m_camera.GetPitchOffset());

    m_camera.OnMouseDrag(-400, 0); // yaw speed -200 a frame
    StepFrame(1.0f / 60);
    m_camera.Update();
    // The yaw offset is stopped at -170, and the Y rotation then reads 170.
    EXPECT_FLOAT_EQ(-170, m_camera.GetYawOffset());
    EXPECT_FLOAT_EQ(170, m_camera.GetYRotation());
}

TEST_F(FirstPersonCameraTest, MovingTheMouseWithTheButtonUpLooksStraightAgain)
{
    Drag(0, 10);
    StepFrame(0.025f);
    m_camera.Update();
    ASSERT_GT(m_camera.GetPitchOffset(), 0);
    m_camera.MousePos(101, 90); // still held, a small move: the turn goes on
    EXPECT_GT(m_camera.GetPitchOffset(), 0);
    // With the button released, the next mouse move puts both the offset and the speed back to 0.
    m_camera.MouseButton(false, false, false);
    m_camera.MousePos(101, 90);
    EXPECT_EQ(0, m_camera.GetPitchOffset());
    EXPECT_EQ(0, m_camera.GetPitchSpeed());
}

TEST_F(FirstPersonCameraTest, TheEyeIsOneUnitAboveThePlayer)
{
    // The player stands at (3, 2, -4) facing 45; the eye is at y = 2 + 1 = 3 with the same x, z
    // and heading.
    PlacePlayer(3, 2, -4, 45);
    m_camera.SetPlayer(m_pPlayer.GetPtr());
    m_camera.Update();
    EXPECT_FLOAT_EQ(3, m_camera.GetOrientation()->x);
    EXPECT_FLOAT_EQ(3, m_camera.GetOrientation()->y);
    EXPECT_FLOAT_EQ(-4, m_camera.GetOrientation()->z);
    EXPECT_FLOAT_EQ(45, m_camera.GetOrientation()->yRot);
}

TEST_F(FirstPersonCameraTest, LooksAlongItsHeadingAndPitch)
{
    REQUIRE_GL();
    struct Case
    {
        float yRot, xRot;
        float x, y, z;
    } cases[] = {
        {90, 0, 1, 0, 0},  // cos 0, sin 0: one unit along +x
        {180, 0, 0, 0, -1}, // one unit along -z
        {90, 30, 1, 0.5f, 0}, // pitch raises the target without shortening it
    };
    for (const Case& c : cases)
    {
        Orientation o;
        o.yRot = c.yRot;
        o.xRot = c.xRot;
        m_camera.SetOrientation(o);
        m_camera.Draw();
        EXPECT_NEAR(c.x, m_camera.GetLookAtPos().x, 1e-5) << c.yRot;
        EXPECT_NEAR(c.y, m_camera.GetLookAtPos().y, 1e-5) << c.yRot;
        EXPECT_NEAR(c.z, m_camera.GetLookAtPos().z, 1e-5) << c.yRot;
    }

    // The view really is set: looking along -z from (0, 0, 5), the origin
    // lies straight ahead.
    Orientation o;
    // The eye at z = 5 with heading 180 looks along -z, so the view translation puts the origin at
    // depth -5.
    o.z = 5;
    o.yRot = 180;
    m_camera.SetOrientation(o);
    glLoadIdentity();
    m_camera.Draw();
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    EXPECT_NEAR(-5, m[14], 1e-5); // the origin 5 units in front of the eye
    EXPECT_NEAR(0, m[12], 1e-5);
}
