/*
 * These tests check the Earthquake view shake and its message recipient. Each test frame advances
 * the shared frame clock, draws the shake onto an identity model-view matrix, and reads the x and
 * y translation back. Expected reseeds the C random generator so the offsets Draw produces can be
 * predicted exactly. The offset's scale falls off linearly over the shake's duration. Severity and
 * duration are bounded, both when set directly and when a "quake" message arrives through the
 * engine.
 */
#include "scene/Earthquake.h"

#include "engine/Engine.h"
#include "engine/RecipientIds.h"
#include "support/FrameStep.h"
#include "support/GlContext.h"
#include "world/Message.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace Trevalder;

namespace
{

class EarthquakeTest : public ::testing::Test
{
protected:
    // Each test starts from a clock at rest so elapsed time depends only on its own steps.
    void SetUp() override { ResetFrameClock(); }

    // One drawn frame of dt: the offset the shake applied, read from the
    // model-view matrix.
    void Frame(float dt, float* pDx, float* pDy)
    {
        StepFrame(dt);
        // Starting from identity leaves only the shake's translation in the matrix. Elements 12
        // and 13 of the column-major result are its x and y.
        glLoadIdentity();
        m_quake.Draw();
        GLfloat m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        *pDx = m[12];
        *pDy = m[13];
    }

    // The offsets the next two numbers of the C generator give at scale s.
    static void Expected(unsigned seed, float s, float* pDx, float* pDy)
    {
        // Seeds, takes the two values Draw will use, and then seeds again. The reseed rewinds the
        // generator so the next Draw draws those same two numbers.
        std::srand(seed);
        *pDx = static_cast<float>(std::rand() / 2147483648.0 * 2 - 1) * s;
        *pDy = static_cast<float>(std::rand() / 2147483648.0 * 2 - 1) * s;
        std::srand(seed);
    }

    Earthquake m_quake;
};

} // namespace

TEST_F(EarthquakeTest, TheOffsetShrinksLinearlyToNothingThenTheShakeEnds)
{
    REQUIRE_GL();
    // A tenth of a second at 0.2 in quarter steps: scales 0.15, 0.1, 0.05,
    // then 0 in the frame that reaches the duration exactly.
    m_quake.SetActive(0.1f, 0.2f);
    // At 0.025 s a frame, elapsed goes 0.025, 0.05, 0.075, 0.1. The scale (0.1 - elapsed) / 0.1 *
    // 0.2 gives 0.15, 0.1, 0.05, 0.
    const float scales[] = {0.15f, 0.1f, 0.05f, 0};
    for (unsigned i = 0; i < 4; ++i)
    {
        float ex = 0, ey = 0, dx = 0, dy = 0;
        Expected(100 + i, scales[i], &ex, &ey);
        Frame(0.025f, &dx, &dy);
        EXPECT_NEAR(ex, dx, 1e-5) << i;
        EXPECT_NEAR(ey, dy, 1e-5) << i;
        EXPECT_LE(std::fabs(dx), scales[i] + 1e-6) << i;
        EXPECT_TRUE(m_quake.IsActive()) << i;
    }
    float dx = 1, dy = 1;
    // Elapsed reaches 0.125, past the duration, so the shake ends and applies no offset.
    Frame(0.025f, &dx, &dy);
    EXPECT_EQ(0, dx);
    EXPECT_EQ(0, dy);
    EXPECT_FALSE(m_quake.IsActive());
}

TEST_F(EarthquakeTest, AShakeOfNoLengthNeverMovesTheViewByAnUndefinedAmount)
{
    REQUIRE_GL();
    // With a duration of zero, the linear scale would divide by zero.
    m_quake.SetActive(0, 1);
    float dx = 1, dy = 1;
    Frame(0, &dx, &dy); // no time passes: nothing to scale by
    EXPECT_EQ(0, dx);
    EXPECT_EQ(0, dy);
    EXPECT_TRUE(m_quake.IsActive());
    Frame(0.025f, &dx, &dy);
    EXPECT_FALSE(m_quake.IsActive());
}

TEST_F(EarthquakeTest, ARestartBeginsAgainWithTheNewValues)
{
    REQUIRE_GL();
    m_quake.SetActive(0.1f, 0.2f);
    float dx, dy;
    Frame(0.025f, &dx, &dy);
    Frame(0.025f, &dx, &dy);
    m_quake.SetActive(0.05f, 0.4f);
    // SetActive restarts elapsed time as well as replacing duration and severity.
    EXPECT_EQ(0, m_quake.GetElapsed());
    float ex = 0, ey = 0;
    Expected(7, 0.2f, &ex, &ey); // (0.05 - 0.025) / 0.05 * 0.4
    Frame(0.025f, &dx, &dy);
    EXPECT_NEAR(ex, dx, 1e-5);
}

TEST_F(EarthquakeTest, TheSeverityAskedForIsBounded)
{
    struct Case
    {
        float asked;
        float kept;
    } cases[] = {{0.2f, 0.2f}, {1, 1}, {50, Earthquake::MAX_SEVERITY}, {-1, 0}, {NAN, 0}};
    for (const Case& c : cases)
    {
        m_quake.SetActive(1, c.asked);
        EXPECT_FLOAT_EQ(c.kept, m_quake.GetSeverity()) << c.asked;
    }
}

TEST_F(EarthquakeTest, TheRecipientShakesForTheCodeInSecondsUpToALimit)
{
    Engine* pEngine = Engine::Instance();
    Earthquake* pQuake = pEngine->GetEarthquake();
    struct Case
    {
        int code;
        float duration;
    } cases[] = {{3, 3}, {2000000000, EarthquakeServer::MAX_DURATION}, {-5, 0}};
    for (const Case& c : cases)
    {
        // Clears the shake from the previous row, so IsActive reflects only this message.
        pQuake->Reset();
        pEngine->SendGameMessage(new Message("quake", 0, 1, RecipientId::EARTHQUAKE, c.code));
        EXPECT_TRUE(pQuake->IsActive()) << c.code;
        EXPECT_FLOAT_EQ(c.duration, pQuake->GetDuration()) << c.code;
        EXPECT_FLOAT_EQ(1, pQuake->GetSeverity()) << c.code;
    }
}
