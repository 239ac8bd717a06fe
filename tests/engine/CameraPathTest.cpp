/*
 * Checks how CameraPath loads a camera from a versioned text file, what it reports and keeps for
 * each bad record, how it moves along its function as frames are stepped, and that it sets no view
 * without a function.
 */
#include "engine/CameraPath.h"

#include "support/FileRoot.h"
#include "support/FrameStep.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Trevalder;

namespace
{

class CameraPathTest : public FileRootTest
{
protected:
    void SetUp() override
    {
        FileRootTest::SetUp();
        ResetFrameClock();
    }

    // Loads the camera from a versioned file holding body.
    bool Load(const std::string& body)
    {
        m_dir.Write("cam.txt", "1\n" + body);
        File file;
        EXPECT_TRUE(file.OpenRead("cam.txt"));
        return m_camera.Load(&file);
    }

    CameraPath m_camera;
};

// A slide from the origin to (4, 0, 0) over 0.1 s, facing along +x.
const char* SLIDE = "0\n0\n0\n0\n90\n0\n4\n0\n0\n0\n90\n0\n0.1\n";

} // namespace

TEST_F(CameraPathTest, ReportsEachBadRecord)
{
    // Holds only a version line, so rotate finds its data file but no x velocity in it.
    m_dir.Write("bad.func", "1\n");
    struct Case
    {
        const char* body;
        const char* message;
        // Whether GetFunction is non-null after the failed load: a recognised name leaves the
        // function in place even when its data fails.
        bool keepsFunction;
    } cases[] = {
        {"", "Expected path function name.", false},
        {"spline\n", "Bad path function name.", false},
        {"rotate\n", "Expected file name of camera function data.", true},
        {"rotate\nmissing.func\n", "Couldn't open camera path data file.", true},
        {"rotate\nbad.func\n", "Function rotate expected x vel", true},
    };
    for (const Case& c : cases)
    {
        CameraPath camera;
        m_dir.Write("cam.txt", std::string("1\n") + c.body);
        File file;
        ASSERT_TRUE(file.OpenRead("cam.txt"));
        ReportCapture reports;
        EXPECT_FALSE(camera.Load(&file)) << c.body;
        EXPECT_TRUE(reports.Has(c.message)) << c.body;
        EXPECT_EQ(c.keepsFunction, static_cast<bool>(camera.GetFunction())) << c.body;
    }
}

TEST_F(CameraPathTest, DrawMovesAlongTheFunctionAndResetRewinds)
{
    REQUIRE_GL();
    m_dir.Write("slide.func", std::string("1\n") + SLIDE);
    ASSERT_TRUE(Load("blocker\nslide.func\n"));

    // The slide covers 4 units in 0.1 s, so each 0.025 s step moves 1 unit: x is 1 after one step
    // and 2 after two, and the look-at point sits one unit further along +x.
    StepFrame(0.025f);
    m_camera.Draw();
    EXPECT_NEAR(1, m_camera.GetOrientation()->x, 1e-4);
    EXPECT_NEAR(2, m_camera.GetLookAtPos().x, 1e-4); // facing +x
    StepFrame(0.025f);
    m_camera.Draw();
    EXPECT_NEAR(2, m_camera.GetOrientation()->x, 1e-4);

    // Reset rewinds to the start of the path, so one more step gives x = 1 again.
    m_camera.Reset();
    StepFrame(0.025f);
    m_camera.Draw();
    EXPECT_NEAR(1, m_camera.GetOrientation()->x, 1e-4);
}

TEST_F(CameraPathTest, WithoutAFunctionNoViewIsSet)
{
    REQUIRE_GL();
    glLoadIdentity();
    m_camera.Draw();
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    EXPECT_EQ(1, m[0]);
    EXPECT_EQ(0, m[14]);
}
