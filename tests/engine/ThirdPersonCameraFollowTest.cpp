#include "engine/ThirdPersonCameraFollow.h"

#include "support/CameraFixture.h"

#include <gtest/gtest.h>

using namespace Trevalder;

namespace
{

class ThirdPersonCameraFollowTest : public CameraFixture
{
protected:
    void SetUp() override
    {
        CameraFixture::SetUp();
        m_pCamera = new ThirdPersonCameraFollow;
        m_pCamera->SetPlayer(m_pPlayer.GetPtr());
    }

    // Runs frames until the timer has expired once more.
    void NextPeriod()
    {
        for (int i = 0; i < 41; ++i)
        {
            StepFrame(DT);
            m_pCamera->Update();
        }
    }

    SharedPtr<ThirdPersonCameraFollow> m_pCamera;
};

} // namespace

TEST_F(ThirdPersonCameraFollowTest, KeepsTheLastFourPlacesThePlayerMovedTo)
{
    // The first three points have no times to set past the trail's end (the
    // test build's container index checks stop a write there, which the
    // trail's reserved room would otherwise hide).
    for (int i = 1; i <= 6; ++i)
    {
        MovePlayerTo(static_cast<float>(i), 0, 0);
        m_pCamera->GetControlPoint();
        ASSERT_EQ(static_cast<size_t>(i < 4 ? i : 4), m_pCamera->GetTrail().size());
    }
    EXPECT_FLOAT_EQ(3, m_pCamera->GetTrail().front().second.x);
    EXPECT_FLOAT_EQ(6, m_pCamera->GetTrail().back().second.x);
    EXPECT_FLOAT_EQ(0, m_pCamera->GetTrail()[1].first);
    EXPECT_FLOAT_EQ(1, m_pCamera->GetTrail()[2].first);

    m_pCamera->GetControlPoint(); // the player has not moved: nothing new
    EXPECT_FLOAT_EQ(3, m_pCamera->GetTrail().front().second.x);
}

TEST_F(ThirdPersonCameraFollowTest, MovesOnlyOnceFourPointsAreRecorded)
{
    for (int i = 1; i <= 3; ++i)
    {
        MovePlayerTo(static_cast<float>(i * 10), 0, 0);
        NextPeriod();
        EXPECT_FLOAT_EQ(0, m_pCamera->GetOrientation()->x) << i;
    }
    MovePlayerTo(40, 0, 0);
    NextPeriod();
    ASSERT_EQ(4u, m_pCamera->GetTrail().size());
    // From the second point (20) toward the third (30).
    EXPECT_GE(m_pCamera->GetOrientation()->x, 20);
    EXPECT_LT(m_pCamera->GetOrientation()->x, 30);
}
