#include "foundation/Angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Trevalder;

TEST(AngleCompare, DegDiffIsTheSignedShortTurn)
{
    struct Case
    {
        float a, b, expected;
    };
    const Case cases[] = {
        {350, 10, 20},   {10, 350, -20},   {0, 180, 180},    {-720, 90, 90},
        {90, 90, 0},     {-90, 90, -180},   {725, 5, 0},      {-0.1f, 0.1f, 0.2f},
        {1e6f, 1e6f, 0}, {3600090, 0, -90}, {0, -3599910, 90},
    };
    for (const Case& c : cases)
    {
        EXPECT_NEAR(c.expected, AngleCompare::DegDiff(c.a, c.b), 1e-3) << c.a << " to " << c.b;
    }
}

// Angles far beyond a few turns, infinite or NaN must neither hang nor give
// garbage: huge ones still give a heading difference, ones without a heading
// give no turn at all.
TEST(AngleCompare, DegDiffSurvivesHugeInfiniteAndNaNAngles)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    float huge = AngleCompare::DegDiff(0, 1e30f);
    EXPECT_GE(huge, -180.0f);
    EXPECT_LE(huge, 180.0f);
    EXPECT_EQ(0.0f, AngleCompare::DegDiff(inf, 10));
    EXPECT_EQ(0.0f, AngleCompare::DegDiff(10, -inf));
    EXPECT_EQ(0.0f, AngleCompare::DegDiff(nan, 10));
}

TEST(AngleCompare, RadDiffWorksInRadians)
{
    EXPECT_NEAR(DegToRad(20), AngleCompare::RadDiff(DegToRad(350), DegToRad(10)), 1e-5);
    EXPECT_NEAR(-PI / 2, AngleCompare::RadDiff(0, static_cast<float>(3 * PI / 2)), 1e-5);
}

TEST(AngleCompare, ConversionsUseTheSamePi)
{
    EXPECT_FLOAT_EQ(static_cast<float>(PI), DegToRad(180));
    EXPECT_FLOAT_EQ(DegToRad(33), degToRad(33));
    EXPECT_FLOAT_EQ(90.0f, RadToDeg(DegToRad(90)));
}
