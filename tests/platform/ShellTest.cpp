/*
 * Calls the shell's GLUT callbacks directly, with the engine in the test state test_a, and
 * compares the calls that state logged, one string per call. It also checks the timer's
 * millisecond scale, the root folder and the window size set by resize.
 */
#include "platform/MacTimer.h"
#include "platform/Root.h"
#include "platform/Shell.h"
#include "support/EngineFixture.h"
#include "support/GlContext.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace Trevalder;

namespace
{
typedef std::vector<std::string> Calls;

class ShellTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The callbacks reach the engine through the shell's engine pointer, so the pointer is set
        // before the state is entered.
        engine = m_pEngine;
        Enter("test_a");
    }
};

TEST_F(ShellTest, ArrowKeysGoStraightToThePadCross)
{
    special(GLUT_KEY_LEFT, true);
    special(GLUT_KEY_UP, true);
    special(GLUT_KEY_RIGHT, true);
    // The bool is passed on as the pressed flag, so DOWN with false gives PlusDown(0). PAGE_UP
    // maps to no direction and logs nothing.
    special(GLUT_KEY_DOWN, false);
    special(GLUT_KEY_PAGE_UP, true);
    // A special-key release gives the direction with 0.
    specialkeyup(GLUT_KEY_LEFT, 0, 0);
    EXPECT_EQ(Log(), Calls({"test_a.PlusLeft(1)", "test_a.PlusUp(1)", "test_a.PlusRight(1)",
                            "test_a.PlusDown(0)", "test_a.PlusLeft(0)"}));
}

TEST_F(ShellTest, CharacterKeysGoToTheStatesOnKey)
{
    keydown('a', 3, 4);
    // A byte above 127 reaches OnKey unchanged as a char.
    keyup(233, 0, 0);
    EXPECT_EQ(Log(), Calls({"test_a.OnKey(a,1)", std::string("test_a.OnKey(") + (char)233 + ",0)"}));
}

// Ctrl+Q leaves the main loop (the game then ends, as the data-load test
// shows); neither its press nor its release reaches the key map.
TEST_F(ShellTest, CtrlQNeverReachesTheKeyMap)
{
    REQUIRE_GL(); // leaving the loop needs the toolkit up
    // Neither the press nor the release of QUIT_KEY is logged, while a plain 'q' and the next key
    // code still pass.
    keydown(QUIT_KEY, 0, 0);
    keyup(QUIT_KEY, 0, 0);
    keydown('q', 0, 0);
    keydown(QUIT_KEY + 1, 0, 0);
    EXPECT_EQ(Log(), Calls({"test_a.OnKey(q,1)", std::string("test_a.OnKey(") + (char)(QUIT_KEY + 1) + ",1)"}));
}

TEST_F(ShellTest, OnlyTheLeftButtonPressesAndModifiersCountAlone)
{
    // Every button event logs MousePos before anything else. The left press with Shift alone logs
    // no MouseButton, and a move logs only MousePos.
    MouseEvent(GLUT_RIGHT_BUTTON, GLUT_DOWN, 5, 6, 0);
    MouseEvent(GLUT_LEFT_BUTTON, GLUT_DOWN, 7, 8, GLUT_ACTIVE_CTRL);
    MouseEvent(GLUT_LEFT_BUTTON, GLUT_UP, 7, 8, GLUT_ACTIVE_CTRL | GLUT_ACTIVE_SHIFT);
    MouseEvent(GLUT_LEFT_BUTTON, GLUT_DOWN, 1, 2, GLUT_ACTIVE_SHIFT);
    mousemove(9, 10);
    EXPECT_EQ(Log(), Calls({"test_a.MousePos(5,6)", "test_a.MouseButton(110)", "test_a.MousePos(7,8)",
                            "test_a.MouseButton(000)", "test_a.MousePos(7,8)", "test_a.MouseButton(101)",
                            "test_a.MousePos(1,2)", "test_a.MousePos(9,10)"}));
}

TEST_F(ShellTest, ClockCountsTenTwentyFourMillisecondsAsOneSecond)
{
    // The scale is 1024 ms per second, so 512 gives 0.5.
    EXPECT_EQ(MacTimer::MillisecondsToSeconds(1024), 1.0);
    EXPECT_EQ(MacTimer::MillisecondsToSeconds(512), 0.5);
    EXPECT_EQ(MacTimer::MillisecondsToSeconds(0), 0.0);
}

TEST_F(ShellTest, RootIsTheExecutablesFolder)
{
    std::string root = GetRoot();
    ASSERT_FALSE(root.empty());
    // The root has no trailing slash and holds the executable vorn_tests.
    EXPECT_NE(root.back(), '/');
    EXPECT_EQ(access((root + "/vorn_tests").c_str(), X_OK), 0) << root;
}

TEST_F(ShellTest, ResizeSetsTheEnginesViewport)
{
    // A height of 0 is stored as 1.
    resize(800, 0);
    EXPECT_EQ(m_pEngine->GetWindowX(), 800);
    EXPECT_EQ(m_pEngine->GetWindowY(), 1);
}

} // namespace
