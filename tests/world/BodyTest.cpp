#include "world/Body.h"

#include "foundation/Orientation.h"

#include <gtest/gtest.h>

using namespace Trevalder;

TEST(Body, LandingBouncesAboveATenthAndStopsAtOrBelow)
{
    Body body;
    body.SetFalling(true);
    Orientation o;
    body.RecalcHeight(1.0f, &o); // a second of falling, which the bounce forgets
    body.SetVerticalVel(5.0f);
    body.Bounce();
    EXPECT_TRUE(body.IsFalling());
    EXPECT_FLOAT_EQ(-0.5f, body.GetVerticalVel());
    // The fall time starts again: the next step adds only its own time's gravity.
    body.RecalcHeight(0.25f, &o);
    EXPECT_FLOAT_EQ(-0.5f + 0.25f * Body::GetGravity(), body.GetVerticalVel());

    body.SetVerticalVel(0.1001f);
    body.BounceWithDamping(0.5f);
    EXPECT_TRUE(body.IsFalling());
    EXPECT_NEAR(-0.05005f, body.GetVerticalVel(), 1e-6);

    body.SetVerticalVel(0.1f);
    body.Bounce();
    EXPECT_FALSE(body.IsFalling());
    EXPECT_FLOAT_EQ(0.0f, body.GetVerticalVel());
}

TEST(Body, FallingAgainKeepsTheVelocityButARestartResetsIt)
{
    Body body;
    body.SetFalling(true);
    body.SetVerticalVel(2.0f);
    body.SetFalling(true);
    EXPECT_FLOAT_EQ(2.0f, body.GetVerticalVel());
    body.SetFalling(false);
    body.SetFalling(true);
    EXPECT_FLOAT_EQ(0.0f, body.GetVerticalVel());
}

TEST(Body, AFallGrowsWithTheAccumulatedFallTime)
{
    float gravity = Body::GetGravity();
    Body::SetGravity(2.0f);
    Body body;
    Orientation o;
    o.y = 10;
    body.RecalcHeight(0.5f, &o); // not falling: untouched
    EXPECT_FLOAT_EQ(10.0f, o.y);

    body.SetFalling(true);
    body.SetVerticalVel(-3.0f); // rising after a jump
    body.RecalcHeight(0.5f, &o); // velocity -3 + 0.5 * 2 = -2: up by 1
    EXPECT_FLOAT_EQ(11.0f, o.y);
    body.RecalcHeight(0.5f, &o); // velocity -2 + 1.0 * 2 = 0
    EXPECT_FLOAT_EQ(11.0f, o.y);
    body.RecalcHeight(0.5f, &o); // velocity 0 + 1.5 * 2 = 3: down by 1.5
    EXPECT_FLOAT_EQ(9.5f, o.y);
    Body::SetGravity(gravity);
}
