/*
 * Tests that Lighting starts with fixed defaults and reads a version line plus nineteen values
 * into global ambient, position, ambient, diffuse and specular. It also tests that a load stops at
 * the first unreadable value while keeping the values already read, and that Init and DrawLight
 * push the light into OpenGL. Init sets the GL light at once, while the setters only store values
 * until DrawLight applies them.
 */
#include "world/Lighting.h"

#include "support/FileRoot.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>

using namespace Trevalder;

namespace
{

class LightingTest : public FileRootTest
{
protected:
    Lighting m_light;
};

// Position takes three values, and its w reads back as 0 after the load.
const char* GOOD = "1\n"
                   "0.1\n0.2\n0.3\n0.4\n" // global ambient
                   "5\n6\n7\n"            // position
                   "0.5\n0.6\n0.7\n0.8\n" // ambient
                   "0.9\n0.8\n0.7\n0.6\n" // diffuse
                   "0.2\n0.3\n0.4\n0.5\n";  // specular

// Checks the four floats at actual, in r, g, b, a order, within gtest's float tolerance.
void ExpectRgba(const float* actual, float r, float g, float b, float a)
{
    EXPECT_FLOAT_EQ(r, actual[0]);
    EXPECT_FLOAT_EQ(g, actual[1]);
    EXPECT_FLOAT_EQ(b, actual[2]);
    EXPECT_FLOAT_EQ(a, actual[3]);
}

} // namespace

TEST_F(LightingTest, StartsWithTheDefaultsAndLoadsEveryValue)
{
    ExpectRgba(m_light.GetGlobalAmbient(), 0.9f, 0.6f, 0.6f, 1);
    ExpectRgba(m_light.GetPosition(), 1, 1, 1, 0);
    ExpectRgba(m_light.GetAmbient(), 0, 0, 0, 1);
    ExpectRgba(m_light.GetDiffuse(), 1, 1, 1, 1);
    ExpectRgba(m_light.GetSpecular(), 1, 1, 1, 1);

    m_dir.Write("room.lite", GOOD);
    ASSERT_TRUE(m_light.Load("room.lite"));
    ExpectRgba(m_light.GetGlobalAmbient(), 0.1f, 0.2f, 0.3f, 0.4f);
    ExpectRgba(m_light.GetPosition(), 5, 6, 7, 0); // always a direction
    ExpectRgba(m_light.GetAmbient(), 0.5f, 0.6f, 0.7f, 0.8f);
    ExpectRgba(m_light.GetDiffuse(), 0.9f, 0.8f, 0.7f, 0.6f);
    ExpectRgba(m_light.GetSpecular(), 0.2f, 0.3f, 0.4f, 0.5f);
}

TEST_F(LightingTest, StopsAtTheFirstMissingValueKeepingWhatWasRead)
{
    const std::string good = GOOD;
    // Cut the file after so many data lines (the version is the first).
    struct Case
    {
        int lines;
        const char* message;
    };
    // Each count includes the version line. So 4 leaves the fourth global ambient value unread, 7
    // the third position value, 10 the third ambient value, 15 the fourth diffuse value and 19 the
    // fourth specular value.
    const Case cases[] = {{4, "Failed to get global ambient light."}, {7, "Failed to get light position."},
                          {10, "Failed to get ambient light value."}, {15, "Failed to get diffuse light value."},
                          {19, "Failed to get specular light value."}};
    for (const Case& c : cases)
    {
        std::string text;
        std::size_t at = 0;
        for (int i = 0; i < c.lines; ++i)
        {
            // The + 1 takes the newline along, so each cut ends on a whole line.
            std::size_t end = good.find('\n', at) + 1;
            text += good.substr(at, end - at);
            at = end;
        }
        m_dir.Write("cut.lite", text);
        Lighting light;
        ReportCapture capture;
        EXPECT_FALSE(light.Load("cut.lite")) << c.lines;
        // Each failure reports two lines, with the message second.
        ASSERT_EQ(2u, capture.Lines().size()) << c.lines;
        EXPECT_EQ(c.message, capture.Lines()[1]) << c.lines;
        if (c.lines == 4) // three global ambient values read, the fourth not
        {
            // The unread alpha keeps its default of 1 from construction.
            ExpectRgba(light.GetGlobalAmbient(), 0.1f, 0.2f, 0.3f, 1);
        }
    }

    ReportCapture capture;
    EXPECT_FALSE(m_light.Load("none.lite"));
    ASSERT_EQ(2u, capture.Lines().size());
    EXPECT_EQ("Couldn't open lighting file.", capture.Lines()[1]);
}

TEST_F(LightingTest, InitAndDrawLightApplyTheLight)
{
    REQUIRE_GL();
    m_dir.Write("room.lite", GOOD);
    ASSERT_TRUE(m_light.Load("room.lite"));
    // Disabling first makes the check below prove that Init enabled the light.
    glDisable(GL_LIGHT0);
    m_light.Init();
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    float value[4];
    glGetLightfv(GL_LIGHT0, GL_DIFFUSE, value);
    ExpectRgba(value, 0.9f, 0.8f, 0.7f, 0.6f);
    glGetLightfv(GL_LIGHT0, GL_SPECULAR, value);
    ExpectRgba(value, 0.2f, 0.3f, 0.4f, 0.5f);

    // The setters store; DrawLight applies under the current matrix.
    m_light.SetGlobalAmbient(0.7f, 0.7f, 0.8f, 1);
    m_light.SetPosition(1, 2, 0);
    // Init already applied the loaded global ambient, and SetGlobalAmbient has not changed GL yet.
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, value);
    ExpectRgba(value, 0.1f, 0.2f, 0.3f, 0.4f);
    // GL transforms a light position by the current modelview matrix, so the identity lets the
    // stored (1, 2, 0, 0) read back unchanged.
    glLoadIdentity();
    m_light.DrawLight();
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, value);
    ExpectRgba(value, 0.7f, 0.7f, 0.8f, 1);
    glGetLightfv(GL_LIGHT0, GL_POSITION, value);
    ExpectRgba(value, 1, 2, 0, 0);
    // Leaves LIGHT0 off so later GL tests start without this light.
    glDisable(GL_LIGHT0);
}
