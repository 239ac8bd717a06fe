/*
 * Tests behaviour shared by the third-person cameras, using a ThirdPersonCamera2 wrapped with its
 * own test geometry. It covers tuning read from the engine's configuration, turning and raising
 * the camera by mouse, collision with held walls, and the look-at point above the player. It also
 * checks that every camera kind keeps its position when there is no player.
 */
#include "engine/ThirdPersonCameraBase.h"

#include "engine/ThirdPersonCamera.h"
#include "engine/ThirdPersonCamera2.h"
#include "engine/ThirdPersonCameraFixed.h"
#include "engine/ThirdPersonCameraFollow.h"
#include "support/CameraFixture.h"
#include "support/GlContext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Trevalder;

namespace
{

// The wrapper gives the camera a Geometry() that the tests add walls to.
typedef CameraWithGeometry<ThirdPersonCamera2> Camera2;

class ThirdPersonCameraBaseTest : public CameraFixture
{
protected:
    void SetUp() override
    {
        CameraFixture::SetUp();
        m_pCamera = new Camera2;
        Install(m_pCamera.GetPtr());
    }

    const Orientation& Cam() { return *m_pCamera->GetOrientation(); }

    SharedPtr<Camera2> m_pCamera;
};

} // namespace

TEST_F(ThirdPersonCameraBaseTest, ReadsItsTuningFromTheConfiguration)
{
    Engine::Instance()->SetConfigValue("cam_height_max", "7.5");
    // GetConfigValues reads the configuration again, picking up the value just set.
    m_pCamera->GetConfigValues();
    EXPECT_FLOAT_EQ(7.5f, m_pCamera->GetHeightMax());
}

TEST_F(ThirdPersonCameraBaseTest, AHorizontalDragTurnsTheCameraAboutThePlayer)
{
    PlacePlayer(2, 0, 3, 0);
    m_pCamera->SetOrientation(At(2, 1.8f, -6));
    // Through the mouse, as the running state passes it on.
    m_pCamera->MousePos(100, 100);
    m_pCamera->MouseButton(true, false, false);
    // A 10-pixel move with the button held turns the camera 10 degrees about the player. It keeps
    // its distance of 9 (from z = -6 to the player's z = 3) and its height.
    m_pCamera->MousePos(110, 100);
    float dx = Cam().x - 2;
    float dz = Cam().z - 3;
    EXPECT_NEAR(9, std::sqrt(dx * dx + dz * dz), 1e-4);
    EXPECT_NEAR(10, std::fabs(std::atan2(dx, -dz) * 180 / PI), 1e-3);
    EXPECT_FLOAT_EQ(1.8f, Cam().y);
}

TEST_F(ThirdPersonCameraBaseTest, AVerticalDragMovesTheCameraAndItsRestHeightWithinLimits)
{
    // The player stands 10 up; heights are relative to it, except the cap.
    PlacePlayer(0, 10, 0, 0);
    struct Case
    {
        float y;
        int dy;
        float expectedY;
        float expectedHeightMax;
    } cases[] = {
        {12, 8, 14, 6},     // 2 up: 4 above, below the rest height 6
        {15, 8, 17, 7},     // 7 above: the rest height rises with it
        {17, -8, 15, 5},    // down to 5 above (still over 4): lowered too
        {14, -8, 12, 5},    // down to 2 above: the rest height stays
        {12, -20, 11, 5},   // never below 1 above the player
        {29, 8, 30, 20},    // never above "cam_max_abs_height"
    };
    // The cases run in order on one camera and share its rest height: case three lowers the 7 left
    // by case two to 5, and case four keeps that 5. A drag of 8 moves the camera 2 units. The cap
    // case lands at 30, which sets the rest height to 30 - 10 = 20.
    for (const Case& c : cases)
    {
        m_pCamera->SetOrientation(At(0, c.y, -9));
        m_pCamera->OnMouseDrag(0, c.dy);
        EXPECT_FLOAT_EQ(c.expectedY, Cam().y) << c.y << " " << c.dy;
        EXPECT_FLOAT_EQ(c.expectedHeightMax, m_pCamera->GetHeightMax()) << c.y << " " << c.dy;
    }
}

TEST_F(ThirdPersonCameraBaseTest, CollidesOnlyWithTheWallsItHolds)
{
    Orientation from = At(0, 1, 0);
    Orientation to = At(0, 1, -5);
    EXPECT_FALSE(m_pCamera->Collision(from, to)); // nothing gathered yet
    m_pCamera->RefreshHeightServer(0);
    EXPECT_FALSE(m_pCamera->Collision(from, to));
    AddWall(&m_pCamera->Geometry(), -10, -3, 10, -3, -10, 10);
    // The wall at z = -3 lies between z = 0 and z = -5 and faces the start, so the move is
    // stopped.
    EXPECT_TRUE(m_pCamera->Collision(from, to));
    EXPECT_FALSE(m_pCamera->Collision(to, from)); // a wall stops nothing from behind
    EXPECT_FALSE(m_pCamera->Collision(from, At(0, 1, -2)));
}

TEST_F(ThirdPersonCameraBaseTest, LooksAtAPointAboveThePlayer)
{
    REQUIRE_GL();
    PlacePlayer(1, 2, 3, 0);
    m_pCamera->SetOrientation(At(1, 4, -6));
    m_pCamera->Draw();
    EXPECT_EQ(VertexBase(1, 2.5f, 3), m_pCamera->GetLookAtPos()); // "cam_look_above" 0.5
}

TEST(ThirdPersonCameraBase, WithoutAPlayerNothingMoves)
{
    SharedPtr<ThirdPersonCameraBase> cameras[] = {new ThirdPersonCamera2, new ThirdPersonCameraFixed,
                                                  new ThirdPersonCamera, new ThirdPersonCameraFollow};
    Orientation o;
    o.x = 1;
    o.y = 2;
    o.z = 3;
    // Each kind gets every call with no player, and none of them moves or reports a drop to
    // overlook.
    for (SharedPtr<ThirdPersonCameraBase>& pCamera : cameras)
    {
        pCamera->SetOrientation(o);
        pCamera->GetConfigValues();
        pCamera->Reset();
        pCamera->Update();
        pCamera->OnMouseDrag(10, 10);
        EXPECT_FALSE(pCamera->OverlookDrop());
        EXPECT_EQ(VertexBase(1, 2, 3), pCamera->GetOrientation()->GetVertex());
    }
}
