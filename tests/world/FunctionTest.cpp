/*
 * Tests the motion functions that FunctionFactory makes by type name. LoadFunction writes a body
 * under a version line, creates the function and loads it, returning null on any failure. Run
 * steps the frame clock by dt and then calls Recalc once per frame, so each call sees the advanced
 * time and the orientation carries over from frame to frame. Tests check each type's motion with
 * worked numbers, the Hermite Interpolate helper, and the first missing value each short record
 * reports, all reports being gathered in m_reports.
 */
#include "world/Function.h"

#include "foundation/File.h"
#include "foundation/Orientation.h"
#include "support/FileRoot.h"
#include "support/FrameStep.h"
#include "support/ReportCapture.h"
#include "support/TestValues.h"
#include "world/FunctionBlocker.h"
#include "world/FunctionCtrlPoints.h"
#include "world/FunctionFactory.h"
#include "world/FunctionRotate.h"
#include "world/FunctionSimple.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// Position then rotation, one value per line, the order in which the blocker and points records
// are read.
std::string Lines(const Orientation& o)
{
    return std::to_string(o.x) + "\n" + std::to_string(o.y) + "\n" + std::to_string(o.z) + "\n" +
           std::to_string(o.xRot) + "\n" + std::to_string(o.yRot) + "\n" + std::to_string(o.zRot) + "\n";
}

class FunctionTest : public FileRootTest
{
protected:
    void SetUp() override
    {
        FileRootTest::SetUp();
        ResetFrameClock();
    }
    // A function of the type loaded from a versioned file holding body.
    SharedPtr<Function> LoadFunction(const std::string& type, const std::string& body)
    {
        m_dir.Write("f.func", "1\n" + body);
        SharedPtr<Function> pFunction = FunctionFactory::Instance()->Create(type);
        File file;
        // Short-circuits: an unknown type, an unopened file or a failed load all give null.
        if (!pFunction || !file.OpenRead("f.func") || !pFunction->Load(&file))
        {
            return SharedPtr<Function>();
        }
        return pFunction;
    }

    // Runs frames of dt and returns the orientation after the last one.
    static Orientation Run(Function* pFunction, Orientation o, int frames, float dt)
    {
        for (int i = 0; i < frames; ++i)
        {
            StepFrame(dt);
            pFunction->Recalc(&o);
        }
        return o;
    }

    // Four timed points with positions x = 0, 1, 2, 3 along X and the Y
    // rotations 0, 10, 20, 30, at the given times.
    static std::string FourPoints(float t0, float t1, float t2, float t3)
    {
        const float times[4] = {t0, t1, t2, t3};
        std::string body = "4\n";
        for (int i = 0; i < 4; ++i)
        {
            // The count 4 comes first, then each point's time and orientation.
            body += std::to_string(times[i]) + "\n" + Lines(MakeOrientation(float(i), 0, 0, 0, 10.0f * i, 0));
        }
        return body;
    }

    // Collects the reports from every load in a test; the short-record loop clears it between
    // cases.
    ReportCapture m_reports;
};
} // namespace

TEST_F(FunctionTest, FactoryMakesTheFiveTypesByWholeName)
{
    FunctionFactory* pFactory = FunctionFactory::Instance();
    EXPECT_TRUE(dynamic_cast<FunctionSimple*>(pFactory->Create("shm_move").GetPtr()));
    EXPECT_TRUE(dynamic_cast<FunctionSimpleRotation*>(pFactory->Create("shm_rotate").GetPtr()));
    EXPECT_TRUE(dynamic_cast<FunctionCtrlPoints*>(pFactory->Create("points").GetPtr()));
    EXPECT_TRUE(dynamic_cast<FunctionRotate*>(pFactory->Create("rotate").GetPtr()));
    EXPECT_TRUE(dynamic_cast<FunctionBlocker*>(pFactory->Create("blocker").GetPtr()));
    // Names match whole and with case: prefixes, suffixes, a trailing space and the empty name
    // make nothing, and no report is written.
    for (const char* name : {"", "Rotate", "rotate ", "shm", "pointsx"})
    {
        EXPECT_FALSE(pFactory->Create(name)) << name;
    }
    EXPECT_TRUE(m_reports.Lines().empty());
}

TEST_F(FunctionTest, ShmMoveDrivesOnlyAxesWithAPeriod)
{
    // X: period 2, offset 0.5, x3 +1; Y: period 0 (left alone); Z: period 4, x2 -1.
    SharedPtr<Function> pF = LoadFunction("shm_move", "2\n0.5\n3\n1\n0\n0\n5\n5\n4\n0\n2\n-1\n");
    ASSERT_TRUE(pF);
    Orientation o = Run(pF.GetPtr(), MakeOrientation(9, 7, 9, 10, 20, 30), 2, 0.04f);
    const double PI = 3.14159265359;
    // Phase is (time + offset) / period turns: after two frames t = 0.08, so X is sin of 0.58 / 2
    // turns, times 3, plus 1. Y, with period 0, keeps 7.
    EXPECT_NEAR(std::sin((0.08 + 0.5) / 2 * 2 * PI) * 3 + 1, o.x, 1e-4);
    EXPECT_FLOAT_EQ(7.0f, o.y);
    EXPECT_NEAR(std::sin(0.08 / 4 * 2 * PI) * 2 - 1, o.z, 1e-4);
    // shm_move never touches the rotations.
    EXPECT_EQ(MakeOrientation(o.x, 7, o.z, 10, 20, 30), o);
}

TEST_F(FunctionTest, ShmRotateDrivesTheAnglesAndWrapsThem)
{
    // X: 1 s period a quarter in, x400 (so 400 degrees, wrapped to 40).
    SharedPtr<Function> pF = LoadFunction("shm_rotate", "1\n0.25\n400\n0\n0\n0\n0\n0\n1\n0\n0\n-15\n");
    ASSERT_TRUE(pF);
    // Time starts at -0.04 so that the single frame evaluates at 0: X is sin of a quarter turn ×
    // 400 = 400, written as 40. Z, with multiplier 0, is its offset -15, and Y keeps 33.
    pF->SetTime(-0.04f);
    Orientation o = Run(pF.GetPtr(), MakeOrientation(1, 2, 3, 0, 33, 0), 1, 0.04f);
    EXPECT_EQ(MakeOrientation(1, 2, 3, 40, 33, -15), o);
}

TEST_F(FunctionTest, RotateTurnsByVelocityAndWrapsOnce)
{
    // 2250 degrees per second for one 0.04 s frame is 90 degrees.
    SharedPtr<Function> pF = LoadFunction("rotate", "-2250\n2250\n0\n");
    ASSERT_TRUE(pF);
    Orientation o = Run(pF.GetPtr(), MakeOrientation(1, 2, 3, -350, 350, 5), 1, 0.04f);
    // -350 - 90 = -440 wraps once to -80, and 350 + 90 = 440 wraps to 80; the Z velocity of 0
    // keeps 5.
    EXPECT_EQ(MakeOrientation(1, 2, 3, -80, 80, 5), o);
}

TEST_F(FunctionTest, BlockerSlidesOnceAndRests)
{
    Orientation before = MakeOrientation(0, 0, 0, 0, 0, 0);
    Orientation after = MakeOrientation(4, 0, -2, 0, 90, 0);
    SharedPtr<Function> pF = LoadFunction("blocker", Lines(before) + Lines(after) + "0.16\n");
    ASSERT_TRUE(pF);
    // 0.08 s of 0.16 is half way, giving (2, -1) and 45 degrees. Six more frames pass the end and
    // rest at after, and after resetting the time to 0, one frame gives a quarter of the way.
    EXPECT_EQ(MakeOrientation(2, 0, -1, 0, 45, 0), Run(pF.GetPtr(), Orientation(), 2, 0.04f));
    EXPECT_EQ(after, Run(pF.GetPtr(), Orientation(), 6, 0.04f));
    pF->SetTime(0);
    EXPECT_EQ(MakeOrientation(1, 0, -0.5f, 0, 22.5f, 0), Run(pF.GetPtr(), Orientation(), 1, 0.04f));
}

TEST_F(FunctionTest, BlockerWithoutDurationRestsAtTheEndAtOnce)
{
    Orientation after = MakeOrientation(4, 5, 6, 10, 20, 30);
    // A zero or negative duration jumps straight to after rather than dividing by it.
    for (const char* duration : {"0", "-1"})
    {
        SharedPtr<Function> pF = LoadFunction("blocker", Lines(Orientation()) + Lines(after) + duration + "\n");
        ASSERT_TRUE(pF);
        Orientation o = Run(pF.GetPtr(), Orientation(), 1, 0.04f);
        EXPECT_EQ(after, o) << duration;
        EXPECT_FALSE(std::isnan(o.x));
    }
}

TEST_F(FunctionTest, PointsRunFromTheSecondPointToTheThirdAndStartAgain)
{
    // Motion runs between point 1 at 0.06 s and point 2 at 0.14 s, a span of 0.08 s, so the frames
    // at 0.08 and 0.12 are a quarter and three quarters of the way through.
    SharedPtr<Function> pF = LoadFunction("points", FourPoints(0, 0.06f, 0.14f, 0.3f));
    ASSERT_TRUE(pF);
    Orientation untouched = MakeOrientation(-5, -5, -5, -5, -5, -5);
    // Before point 1 nothing is written.
    EXPECT_EQ(untouched, Run(pF.GetPtr(), untouched, 1, 0.04f));
    // A quarter of the way: h00 0.84375, h10 0.140625, h11 -0.046875 and
    // h01 0.15625 with both tangents 1.5 put x at 1.296875; the angle is linear.
    EXPECT_EQ(MakeOrientation(1.296875f, 0, 0, 0, 12.5f, 0), Run(pF.GetPtr(), untouched, 1, 0.04f));
    // Three quarters of the way, the same Hermite weights swapped give 1.703125, and the angle is
    // 17.5.
    EXPECT_EQ(MakeOrientation(1.703125f, 0, 0, 0, 17.5f, 0), Run(pF.GetPtr(), untouched, 1, 0.04f));
    // Reaching point 2's time resets the clock without writing ...
    EXPECT_EQ(untouched, Run(pF.GetPtr(), untouched, 1, 0.04f));
    EXPECT_FLOAT_EQ(0.0f, pF->GetTime());
    // ... and the motion starts again.
    EXPECT_EQ(untouched, Run(pF.GetPtr(), untouched, 1, 0.04f));
    EXPECT_EQ(MakeOrientation(1.296875f, 0, 0, 0, 12.5f, 0), Run(pF.GetPtr(), untouched, 1, 0.04f));
}

TEST_F(FunctionTest, HermiteTangentsLeanOnTheSegment)
{
    // p0 = p1 = 0, p2 = 1, p3 = 1: m1 = 1, m2 = 0.5; at t = 0.5 the position
    // is 0.125 m1 + 0.5 - 0.125 m2 = 0.5625.
    TimedPoint points[4] = {{0, MakeOrientation(0, 0, 0, 0, 0, 0)},
                            {1, MakeOrientation(0, 0, 0, 0, 0, 0)},
                            {2, MakeOrientation(1, 0, 0, 0, 0, 0)},
                            {3, MakeOrientation(1, 0, 0, 0, 0, 0)}};
    Orientation o;
    // 1.5 is half way between the times of points 1 and 2.
    Interpolate(1.5f, points, &o);
    EXPECT_NEAR(0.5625f, o.x, 1e-5);
}

TEST_F(FunctionTest, PointsSharingATimeNeverDivideByZero)
{
    TimedPoint points[4] = {{0, MakeOrientation(0, 0, 0, 0, 0, 0)},
                            {1, MakeOrientation(1, 1, 1, 10, 10, 10)},
                            {1, MakeOrientation(2, 2, 2, 20, 20, 20)},
                            {2, MakeOrientation(3, 3, 3, 30, 30, 30)}};
    Orientation o = MakeOrientation(-1, -1, -1, -1, -1, -1);
    // 0.5 lies before point 1's time, so nothing is written; at 1.0, where points 1 and 2 share a
    // time, the result is point 2's orientation.
    Interpolate(0.5f, points, &o);
    EXPECT_EQ(MakeOrientation(-1, -1, -1, -1, -1, -1), o);
    Interpolate(1.0f, points, &o);
    EXPECT_EQ(points[2].second, o);

    // A whole record of points at one time runs without producing NaN.
    SharedPtr<Function> pF = LoadFunction("points", FourPoints(0, 0, 0, 0));
    ASSERT_TRUE(pF);
    // Five frames of a record whose points all share time 0.
    o = Run(pF.GetPtr(), Orientation(), 5, 0.04f);
    EXPECT_FALSE(std::isnan(o.x) || std::isnan(o.yRot));
}

TEST_F(FunctionTest, PointsWarnAboutAFirstTimeOtherThanZero)
{
    SharedPtr<Function> pF = LoadFunction("points", FourPoints(0.5f, 1, 2, 3));
    ASSERT_TRUE(pF);
    EXPECT_TRUE(m_reports.Has("Warning: first control point time should be 0."));
    float time = -1;
    Orientation o;
    // After the warning, the first time is stored as 0.
    static_cast<FunctionCtrlPoints*>(pF.GetPtr())->GetPoint(0, &time, &o);
    EXPECT_FLOAT_EQ(0.0f, time);
}

TEST_F(FunctionTest, ShortRecordsReportTheFirstMissingValue)
{
    struct Case
    {
        const char* type;
        std::string body;
        const char* message;
    };
    // Count 4 and two complete points at times 0 and 1, so the third point's time is the first
    // thing missing; appending time 2 and a single value leaves that point's orientation short.
    const std::string twoPoints = "4\n0\n" + Lines(Orientation()) + "1\n" + Lines(Orientation());
    // Each body ends one value before the field its message names. The shm records read period,
    // period offset, multiplier and offset for each axis, so six values stop at Y's multiplier and
    // eleven at Z's offset.
    const Case cases[] = {
        {"shm_move", "", "Expected function period X."},
        {"shm_move", "1\n", "Expected function period offset X."},
        {"shm_rotate", "1\n0\n1\n0\n1\n0\n", "Expected function multiplier Y."},
        {"shm_move", "1\n0\n1\n0\n1\n0\n1\n0\n1\n0\n1\n", "Expected function offset Z."},
        {"rotate", "", "Function rotate expected x vel"},
        {"rotate", "1\n2\n", "Function rotate expected z vel"},
        {"blocker", "1\n", "Failed to load Before orientation in function."},
        {"blocker", Lines(Orientation()) + "1\n", "Failed to load After orientation in function."},
        {"blocker", Lines(Orientation()) + Lines(Orientation()), "Failed to load duration in function."},
        {"points", "", "Expected number of control points."},
        {"points", "3\n", "Required at least four control points."},
        {"points", twoPoints, "Expected control point time value."},
        {"points", twoPoints + "2\n1\n", "Failed to load orientation for control point."},
    };
    for (const Case& c : cases)
    {
        m_reports.Clear();
        // The load must fail, and its last report must name the missing value.
        EXPECT_FALSE(LoadFunction(c.type, c.body)) << c.message;
        ASSERT_FALSE(m_reports.Lines().empty()) << c.message;
        EXPECT_EQ(c.message, m_reports.Lines().back());
    }
}
