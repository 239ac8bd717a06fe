#include "engine/ThirdPersonCamera.h"

#include "support/CameraFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Trevalder;

namespace
{

typedef CameraWithGeometry<ThirdPersonCamera> SwingCamera;

class ThirdPersonCameraTest : public CameraFixture
{
protected:
    void SetUp() override
    {
        CameraFixture::SetUp();
        m_pCamera = new SwingCamera;
        m_pCamera->SetPlayer(m_pPlayer.GetPtr());
        m_pCamera->GetConfigValues();
        // 9 away along -x, at the heading that looks from there at the
        // player: 90 degrees off the player's own.
        Orientation o = At(-9, 1.8f, 0);
        o.yRot = 90;
        m_pCamera->SetOrientation(o);
    }

    void Frame()
    {
        StepFrame(DT);
        m_pCamera->Update();
    }

    const Orientation& Cam() { return *m_pCamera->GetOrientation(); }

    SharedPtr<SwingCamera> m_pCamera;
};

} // namespace

TEST_F(ThirdPersonCameraTest, SwingsBehindThePlayerAtTheIdleSpeed)
{
    // 30 degrees a second: 0.75 a frame, from 90 degrees off.
    Frame();
    EXPECT_NEAR(89.25f, Cam().yRot, 1e-3);
    double r = (Cam().yRot - 90) * PI / 180;
    EXPECT_NEAR(-6 * std::cos(r), Cam().x, 1e-3); // at behind min: the distance was never taken
    EXPECT_NEAR(6 * std::sin(r), Cam().z, 1e-3);
    for (int i = 0; i < 200; ++i)
    {
        Frame();
    }
    EXPECT_NEAR(0, Cam().yRot, 1.0f);
    EXPECT_NEAR(-6, Cam().z, 0.1f);
}

TEST_F(ThirdPersonCameraTest, AQuickSwingIsFasterAndEndsWithinADegree)
{
    m_pCamera->QuickSwingBehind();
    Frame(); // 0.75 + 15 degrees
    EXPECT_NEAR(74.25f, Cam().yRot, 1e-3);
    for (int i = 0; i < 10; ++i)
    {
        Frame();
    }
    EXPECT_FALSE(m_pCamera->IsQuickSwing());
}

TEST_F(ThirdPersonCameraTest, AMoveIntoAWallIsUndone)
{
    AddWall(&m_pCamera->Geometry(), -8, -5, -8, 5, -10, 10); // x = -8, facing -x
    m_pCamera->QuickSwingBehind();
    Frame();
    EXPECT_FLOAT_EQ(-9, Cam().x);
    EXPECT_FLOAT_EQ(0, Cam().z);
    EXPECT_FALSE(m_pCamera->IsQuickSwing());
}
