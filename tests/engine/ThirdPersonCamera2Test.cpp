#include "engine/ThirdPersonCamera2.h"

#include "engine/Engine.h"
#include "support/CameraFixture.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Trevalder;

namespace
{

typedef CameraWithGeometry<ThirdPersonCamera2> Camera2;

class ThirdPersonCamera2Test : public CameraFixture
{
protected:
    void SetUp() override
    {
        CameraFixture::SetUp();
        NewCamera();
    }

    void NewCamera()
    {
        m_pCamera = new Camera2;
        Install(m_pCamera.GetPtr());
    }

    void Frame()
    {
        StepFrame(DT);
        m_pCamera->Update();
    }

    void FinishPullBack()
    {
        for (int i = 0; i < 100 && m_pCamera->IsPullingBack(); ++i)
        {
            Frame();
        }
        ASSERT_FALSE(m_pCamera->IsPullingBack());
    }

    // Pull-back over, the player walking (not idle) at the origin and the
    // camera put at (0, y, z).
    void FollowFrom(float z, float y = 1.8f)
    {
        FinishPullBack();
        m_pPlayer->SetForwardVel(1);
        m_pCamera->SetOrientation(At(0, y, z));
    }

    const Orientation& Cam() { return *m_pCamera->GetOrientation(); }

    SharedPtr<Camera2> m_pCamera;
};

} // namespace

TEST_F(ThirdPersonCamera2Test, PullsBackAgainstTheHeadingUntilPastTheMeanDistance)
{
    // Built-in defaults: height min 1.8, 40 units a second, mean of 6 and 12.
    for (float heading : {0.0f, 90.0f})
    {
        PlacePlayer(0, 0, 0, heading);
        NewCamera();
        EXPECT_FLOAT_EQ(1.8f, Cam().y);
        EXPECT_FLOAT_EQ(0, Cam().x);
        Frame();
        float backX = heading == 0 ? 0.0f : -1.0f;
        float backZ = heading == 0 ? -1.0f : 0.0f;
        EXPECT_NEAR(backX, Cam().x, 1e-4) << heading;
        EXPECT_NEAR(backZ, Cam().z, 1e-4) << heading;
        FinishPullBack();
        EXPECT_GT(m_pCamera->GetDistance(), 9.0f);
        EXPECT_LT(m_pCamera->GetDistance(), 10.01f);
        EXPECT_NEAR(backX * m_pCamera->GetDistance(), Cam().x, 1e-3) << heading;
        EXPECT_NEAR(heading, std::fmod(Cam().yRot + 360, 360), 1e-3); // facing the player
        EXPECT_FLOAT_EQ(1.8f, Cam().y);
    }
}

TEST_F(ThirdPersonCamera2Test, AWallNearTheStartIsPassedOnceThenTheCameraBacksOutTheOtherWay)
{
    AddWall(&m_pCamera->Geometry(), -10, -3, 10, -3, -10, 10); // z = -3, facing +z
    FinishPullBack();
    EXPECT_GT(Cam().z, 9.0f); // in front of the player, away from the wall
}

TEST_F(ThirdPersonCamera2Test, AWallBeyondBehindMinEndsThePullBackWhereItIs)
{
    AddWall(&m_pCamera->Geometry(), -10, -8, 10, -8, -10, 10); // z = -8, facing +z
    FinishPullBack();
    EXPECT_NEAR(-7, Cam().z, 1e-3);
}

TEST_F(ThirdPersonCamera2Test, FollowsAPlayerTooFarOrTooNearAndApproaching)
{
    struct Case
    {
        float cameraZ;
        float playerZ;
        float expectedZ;
    } cases[] = {
        {-13, 0.5f, -12.5f}, // beyond behind max (12): follows
        {-5, -0.5f, -5.5f},  // nearer than behind min (6) and approaching: follows
        {-5, 0.5f, -5},      // nearer but leaving: stays
        {-9, 0.5f, -9},      // within the band: stays
    };
    for (const Case& c : cases)
    {
        PlacePlayer(0, 0, 0, 0);
        NewCamera();
        FollowFrom(c.cameraZ);
        Frame(); // the player stands: the distance is taken
        MovePlayerTo(0, 0, c.playerZ);
        Frame();
        EXPECT_NEAR(c.expectedZ, Cam().z, 1e-4) << c.cameraZ << " " << c.playerZ;
    }
}

TEST_F(ThirdPersonCamera2Test, APlayerWithinOneUnitResetsTheCamera)
{
    FollowFrom(-5);
    Frame();
    m_pCamera->SetOrientation(At(0, 1.8f, -0.5f));
    Frame();
    EXPECT_TRUE(m_pCamera->IsPullingBack());
    EXPECT_FLOAT_EQ(0, Cam().z);
}

TEST_F(ThirdPersonCamera2Test, AFollowingMoveIntoAWallResetsTheCamera)
{
    for (bool wall : {false, true})
    {
        PlacePlayer(0, 0, 0, 0);
        NewCamera();
        if (wall)
        {
            AddWall(&m_pCamera->Geometry(), 0.7f, -20, 0.7f, -5, -10, 10); // x = 0.7, facing -x
        }
        FollowFrom(-13);
        Frame();
        MovePlayerTo(1, 0, 0);
        Frame();
        EXPECT_FLOAT_EQ(1, Cam().x) << wall;
        EXPECT_NEAR(wall ? 0 : -13, Cam().z, 1e-4) << wall;
        EXPECT_EQ(wall, m_pCamera->IsPullingBack());
    }
}

TEST_F(ThirdPersonCamera2Test, RisesAfterStandingStillThenSinksWhileThePlayerMoves)
{
    FinishPullBack();
    ASSERT_TRUE(m_pPlayer->IsIdle());
    // Idle raise time 4 s, then 1 unit a second up to height max 6.
    for (int i = 0; i < 140; ++i) // 3.5 s
    {
        Frame();
    }
    EXPECT_FLOAT_EQ(1.8f, Cam().y);
    for (int i = 0; i < 100; ++i) // to 6 s
    {
        Frame();
    }
    EXPECT_NEAR(3.8f, Cam().y, 0.05f);
    for (int i = 0; i < 400; ++i)
    {
        Frame();
    }
    EXPECT_FLOAT_EQ(6, Cam().y);

    // Lower speed 1 a second, down to height min above the player.
    m_pPlayer->SetForwardVel(1);
    for (int i = 0; i < 40; ++i)
    {
        Frame();
    }
    EXPECT_NEAR(5, Cam().y, 1e-3);
    for (int i = 0; i < 400; ++i)
    {
        Frame();
    }
    EXPECT_FLOAT_EQ(1.8f, Cam().y);
}

TEST_F(ThirdPersonCamera2Test, ClimbsToLookOverADropAhead)
{
    struct Case
    {
        float groundAhead;
        float top;
    } cases[] = {
        {-0.5f, 6 + 0.5f * 4}, // the ground ahead half a unit lower
        {-100, 6 + 1 * 4},     // a drop of 1 or more (here: no ground at all)
    };
    for (const Case& c : cases)
    {
        m_pPlayer = new CharacterGameObject;
        PlacePlayer(0, 0, 0, 0);
        HeightServer ground;
        AddFloor(&ground, 0, -10, 10, -10, 0.5f);
        if (c.groundAhead > -50)
        {
            AddFloor(&ground, c.groundAhead, -10, 10, 0.5f, 10);
        }
        m_pPlayer->AddToHeightServer(ground);
        m_pPlayer->RefreshHeightServer();
        NewCamera();
        FinishPullBack();
        for (int i = 0; i < 40; ++i) // climbing at once, before the idle raise time
        {
            Frame();
        }
        EXPECT_NEAR(2.8f, Cam().y, 0.05f) << c.groundAhead;
        for (int i = 0; i < 600; ++i)
        {
            Frame();
        }
        EXPECT_FLOAT_EQ(c.top, Cam().y) << c.groundAhead;
    }
}

TEST_F(ThirdPersonCamera2Test, KeepsHeightMinAboveTheGroundBelowIt)
{
    AddFloor(&m_pCamera->Geometry(), 5, -20, 20, -20, -2);
    FollowFrom(-9, 5.5f);
    Frame();
    EXPECT_NEAR(6.8f, Cam().y, 1e-4);
}

TEST_F(ThirdPersonCamera2Test, NeverEndsAnUpdateBelowTheMinimumAbsoluteHeight)
{
    PlacePlayer(0, -50, 0, 0);
    NewCamera();
    Frame();
    EXPECT_FLOAT_EQ(-20, Cam().y);
    FinishPullBack();
    m_pPlayer->SetForwardVel(1);
    Frame();
    EXPECT_FLOAT_EQ(-20, Cam().y);
}

TEST_F(ThirdPersonCamera2Test, TheZButtonSwingsTheCameraBehindThePlayerAgain)
{
    Player* pEnginePlayer = Engine::Instance()->GetPlayer();
    FollowFrom(-9);
    m_pCamera->SetOrientation(At(5, 1.8f, 3)); // off to one side
    m_pCamera->Z(false);
    EXPECT_FALSE(m_pCamera->IsQuickSwing());
    pEnginePlayer->SetFalling(true);
    m_pCamera->Z(true);
    EXPECT_FALSE(m_pCamera->IsQuickSwing()); // not while falling
    pEnginePlayer->SetFalling(false);
    m_pCamera->Z(true);
    EXPECT_TRUE(m_pCamera->IsQuickSwing());

    Frame();
    EXPECT_FALSE(m_pCamera->IsQuickSwing());
    EXPECT_TRUE(m_pCamera->IsPullingBack());
    EXPECT_NEAR(0, Cam().x, 1e-4);
    EXPECT_NEAR(-1, Cam().z, 1e-4); // one pull-back step behind the player
    FinishPullBack();
    EXPECT_LT(Cam().z, -9.0f);
}
