/*
 * Tests ThirdPersonCameraFixed, which holds the camera at a set offset from the player along -z
 * whatever the heading. It re-reads its distance from the configuration and moves up with vertical
 * drags.
 */
#include "engine/ThirdPersonCameraFixed.h"

#include "support/CameraFixture.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

class ThirdPersonCameraFixedTest : public CameraFixture
{
protected:
    void SetUp() override
    {
        CameraFixture::SetUp();
        PlacePlayer(2, 0, 3, 40);
        m_pCamera = new ThirdPersonCameraFixed;
        Install(m_pCamera.GetPtr());
    }

    void Frame()
    {
        StepFrame(DT);
        m_pCamera->Update();
    }

    const Orientation& Cam() { return *m_pCamera->GetOrientation(); }

    SharedPtr<ThirdPersonCameraFixed> m_pCamera;
};

} // namespace

TEST_F(ThirdPersonCameraFixedTest, KeepsAFixedOffsetAlongMinusZ)
{
    // The mean of behind min 6 and behind max 12, height min 1.8 above.
    EXPECT_FLOAT_EQ(2, Cam().x);
    EXPECT_FLOAT_EQ(1.8f, Cam().y);
    // The player's z of 3 less the distance of 9 gives -6.
    EXPECT_FLOAT_EQ(-6, Cam().z);
    EXPECT_FLOAT_EQ(40, Cam().yRot); // the heading the reset copied

    m_pPlayer->SetForwardVel(1);
    MovePlayerTo(5, 0, 8);
    Frame();
    EXPECT_FLOAT_EQ(5, Cam().x);
    // 8 - 9 = -1: the offset follows the player's move to z = 8.
    EXPECT_FLOAT_EQ(-1, Cam().z);
    EXPECT_FLOAT_EQ(1.8f, Cam().y);

    Engine::Instance()->SetConfigValue("cam_behind_min", "2");
    Engine::Instance()->SetConfigValue("cam_behind_max", "4");
    m_pCamera->GetConfigValues();
    Frame();
    // The mean of 2 and 4 is 3, so the camera sits at 8 - 3 = 5.
    EXPECT_FLOAT_EQ(5, Cam().z);
}

TEST_F(ThirdPersonCameraFixedTest, IgnoresSwingsAndTurnsButRisesWithAVerticalDrag)
{
    m_pCamera->QuickSwingBehind();
    m_pCamera->OnMouseDrag(30, 0);
    Frame();
    EXPECT_FLOAT_EQ(2, Cam().x);
    EXPECT_FLOAT_EQ(-6, Cam().z);
    EXPECT_TRUE(m_pCamera->IsQuickSwing()); // never consumed

    m_pCamera->OnMouseDrag(0, 8);
    // A drag of 8 lifts the camera 2 units above height min.
    EXPECT_FLOAT_EQ(3.8f, Cam().y);
    EXPECT_FLOAT_EQ(2, Cam().x);
}
