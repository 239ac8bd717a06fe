#include "scene/DayNightSky.h"

#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "scene/LeafServer.h"
#include "scene/Md2Model.h"
#include "scene/Texture.h"
#include "scene/TextureServer.h"
#include "support/FileRoot.h"
#include "support/FrameStep.h"
#include "support/BuiltData.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/TestBitmap.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace Trevalder;

namespace
{

// A sky over small stand-in files: one-pixel billboards and empty boxes.
class DayNightSkyTest : public FileRootTest
{
protected:
    void SetUp() override
    {
        FileRootTest::SetUp();
        m_pEngine = Engine::Instance();
        ConfigHack();
        m_dir.Write("dot.bmp", TestBitmap(2, 2, TestRgb{250, 250, 200}));
        for (const char* bill : {"sun.bill", "moon.bill", "sparkle.bill", "star.bill"})
        {
            m_dir.Write(bill, std::string("2\ndot.bmp\n") + (std::string(bill) == "star.bill" ? "5" : "3") + "\n2\n");
        }
        m_dir.Write("box.comp", "1\n0\n");
        m_pEngine->SetConfigValue("sun", "sun.bill");
        m_pEngine->SetConfigValue("moon", "moon.bill");
        m_pEngine->SetConfigValue("sun_sparkle", "sparkle.bill");
        m_pEngine->SetConfigValue("shooting_star", "star.bill");
        m_pEngine->SetConfigValue("day_box", "box.comp");
        m_pEngine->SetConfigValue("night_box", "box.comp");
        ResetFrameClock();
    }
    void TearDown() override
    {
        TextureServer::Instance()->Clear();
        FileRootTest::TearDown();
    }

    // The sky at the hour, with the clock standing still.
    void At(float hour)
    {
        ResetFrameClock();
        m_sky.SetHour(hour);
        m_sky.Update();
    }

    // Advances the clock by one frame of dt seconds (the engine takes steps
    // of at most "max_delta_t", 0.0333 s).
    void Step(float dt)
    {
        StepFrame(dt);
        m_sky.Update();
    }

    Engine* m_pEngine = 0;
    DayNightSky m_sky;
};

} // namespace

TEST_F(DayNightSkyTest, InitLoadsEveryPartAndFailsAtTheFirstMissingOne)
{
    REQUIRE_GL();
    m_dir.Write("normal.lite", "1\n0.1\n0.2\n0.3\n1\n1\n2\n3\n0\n0\n0\n1\n1\n1\n1\n1\n1\n1\n1\n1\n");
    ASSERT_TRUE(m_sky.Init());
    EXPECT_FLOAT_EQ(0.3f, m_sky.GetLight().GetGlobalAmbient()[2]);
    // The shooting star is loaded (and never drawn).
    EXPECT_NE(nullptr, m_sky.GetShootingStar().GetTexture());
    EXPECT_FLOAT_EQ(5.0f, m_sky.GetShootingStar().GetSize());

    const char* keys[] = {"sun", "moon", "sun_sparkle", "shooting_star", "day_box", "night_box"};
    for (const char* key : keys)
    {
        std::string kept = m_pEngine->GetConfigValue(key);
        m_pEngine->SetConfigValue(key, "missing.bill");
        DayNightSky sky;
        ReportCapture capture;
        EXPECT_FALSE(sky.Init()) << key;
        EXPECT_FALSE(capture.Lines().empty()) << key;
        m_pEngine->SetConfigValue(key, kept.c_str());
    }
}

TEST_F(DayNightSkyTest, ABadLightingFileIsReportedButTheSkyStillLoads)
{
    REQUIRE_GL();
    m_dir.Write("normal.lite", "1\n0.1\n0.2\n0.3\n");
    ReportCapture capture;
    EXPECT_TRUE(m_sky.Init());
    EXPECT_TRUE(capture.Has("Failed to get global ambient light.")) << capture.Lines().size();
}

TEST_F(DayNightSkyTest, LightLevelFollowsTheDay)
{
    REQUIRE_GL();
    ASSERT_TRUE(m_sky.Init());
    struct Case
    {
        float hour, daylight, ambient;
        bool sun, moon, sparkle;
    };
    const Case cases[] = {
        {3, 0, 0.7f, false, true, false},     {5, 0, 0.7f, true, true, false},
        {6, 0.5f, 0.75f, true, true, true},   {7, 1, 0.8f, true, true, true},
        {12, 1, 0.8f, true, false, true},     {18, 0.75f, 0.775f, true, false, true},
        {19, 0.5f, 0.75f, true, false, false}, {21, 0, 0.7f, true, false, false},
        {22, 0, 0.7f, false, false, false},
    };
    for (const Case& c : cases)
    {
        At(c.hour);
        EXPECT_NEAR(c.daylight, m_sky.GetDaylight(), 1e-5) << c.hour;
        float ambient[4];
        m_sky.GetAmbient(ambient);
        EXPECT_NEAR(c.ambient, ambient[0], 1e-5) << c.hour;
        EXPECT_NEAR(c.ambient, ambient[1], 1e-5) << c.hour;
        EXPECT_FLOAT_EQ(0.8f, ambient[2]) << c.hour; // blue is always the day level
        EXPECT_EQ(c.sun, m_sky.IsSunVisible()) << c.hour;
        EXPECT_EQ(c.moon, m_sky.IsMoonVisible()) << c.hour;
        EXPECT_EQ(c.sparkle, m_sky.IsSparkleVisible()) << c.hour;
    }
}

TEST_F(DayNightSkyTest, SunAndMoonGoRoundOppositeEachOther)
{
    REQUIRE_GL();
    At(12);
    EXPECT_NEAR(0.0f, m_sky.GetSunPosition().x, 1e-3);
    EXPECT_NEAR(300.0f, m_sky.GetSunPosition().y, 1e-3);
    EXPECT_NEAR(-500.0f, m_sky.GetMoonPosition().y, 1e-3);
    // DrawLight aims the light from (dx + 1, |dy| + 1, 0).
    m_sky.DrawLight();
    EXPECT_NEAR(1.0f, m_sky.GetLight().GetPosition()[0], 1e-5);
    EXPECT_NEAR(2.0f, m_sky.GetLight().GetPosition()[1], 1e-5);
    EXPECT_FLOAT_EQ(0.0f, m_sky.GetLight().GetPosition()[3]);

    At(6); // sunrise at -x, the moon setting at -z
    EXPECT_NEAR(-400.0f, m_sky.GetSunPosition().x, 1e-3);
    EXPECT_NEAR(-100.0f, m_sky.GetSunPosition().y, 1e-3);
    EXPECT_NEAR(-350.0f, m_sky.GetSparklePosition().x, 1e-3);
    EXPECT_NEAR(-400.0f, m_sky.GetMoonPosition().z, 1e-3);
    EXPECT_NEAR(-100.0f, m_sky.GetMoonPosition().y, 1e-3);

    At(0);
    EXPECT_NEAR(-500.0f, m_sky.GetSunPosition().y, 1e-3);
    EXPECT_NEAR(300.0f, m_sky.GetMoonPosition().y, 1e-3);
}

TEST_F(DayNightSkyTest, TheClockRunsAtTheConfiguredRateAndWrapsWhateverTheStep)
{
    REQUIRE_GL();
    m_pEngine->SetConfigValue("game_hours_per_sec", "5");
    ASSERT_TRUE(m_sky.Init());
    m_sky.SetHour(23.95f);
    Step(0.02f); // 0.1 hours
    EXPECT_NEAR(0.05f, m_sky.GetHour(), 1e-4);

    // A clock fast enough to go round more than once in one frame.
    m_pEngine->SetConfigValue("game_hours_per_sec", "2000");
    ASSERT_TRUE(m_sky.Init());
    m_sky.SetHour(23);
    Step(0.02f); // 40 hours
    EXPECT_NEAR(15.0f, m_sky.GetHour(), 1e-3);

    // A clock running backwards stays within the day too.
    m_pEngine->SetConfigValue("game_hours_per_sec", "-200");
    ASSERT_TRUE(m_sky.Init());
    m_sky.SetHour(1);
    Step(0.02f); // -4 hours
    EXPECT_NEAR(21.0f, m_sky.GetHour(), 1e-3);
    // An hour set outside the day comes back into it.
    m_sky.SetHour(50);
    Step(0);
    EXPECT_NEAR(2.0f, m_sky.GetHour(), 1e-3);
}

TEST_F(DayNightSkyTest, DawnAndDuskOfNoLengthSwitchAtOnce)
{
    REQUIRE_GL();
    m_pEngine->SetConfigValue("dawn_begin", "6");
    m_pEngine->SetConfigValue("dawn_end", "6");
    m_pEngine->SetConfigValue("dusk_begin", "20");
    m_pEngine->SetConfigValue("dusk_end", "20");
    ASSERT_TRUE(m_sky.Init());
    struct Case
    {
        float hour, daylight;
    };
    for (const Case& c : {Case{5.99f, 0}, Case{6, 1}, Case{6.01f, 1}, Case{19.99f, 1}, Case{20, 0}, Case{20.01f, 0}})
    {
        At(c.hour);
        EXPECT_FALSE(std::isnan(m_sky.GetDaylight())) << c.hour;
        EXPECT_FLOAT_EQ(c.daylight, m_sky.GetDaylight()) << c.hour;
        float ambient[4];
        m_sky.GetAmbient(ambient);
        EXPECT_FALSE(std::isnan(ambient[0])) << c.hour;
    }
}

TEST_F(DayNightSkyTest, ANewGameStartsInTheDuskAndNightFollowsHalfAMinuteLater)
{
    REQUIRE_GL();
    ASSERT_TRUE(m_sky.Init());
    At(18);
    EXPECT_FLOAT_EQ(0.75f, m_sky.GetDaylight());
    for (int i = 0; i < 1500; ++i) // 30 seconds at 0.02 s a frame
    {
        Step(0.02f);
    }
    EXPECT_NEAR(21.0f, m_sky.GetHour(), 1e-2);
    Step(0.02f);
    EXPECT_FLOAT_EQ(0.0f, m_sky.GetDaylight());
}

// ----------------------------------------------------------- the real sky

namespace
{

// The sky and a character of the built data set, drawn as a player sees
// them outdoors.
class DayNightSkyDrawing : public BuiltDataTest
{
protected:
    void SetUp() override
    {
        m_pEngine = Engine::Instance();
        ConfigHack();
        BuiltDataTest::SetUp();
        m_pRenderer = LeafData::s_pLeafRenderer;
        LeafData::s_pLeafRenderer = &m_renderer;
        ResetFrameClock();
    }
    void TearDown() override
    {
        LeafData::s_pLeafRenderer = m_pRenderer;
        BuiltDataTest::TearDown();
    }

    // The frame as the running state draws it: the camera at the origin
    // looking up by the elevation (degrees) towards -z, the sky box, the
    // lights, then the character a few units ahead.
    void DrawFrame(float hour, float elevation, bool withCharacter)
    {
        GlContext::ResetState();
        glEnable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_TEXTURE_2D);
        glMatrixMode(GL_PROJECTION);
        gluPerspective(45, 640.0 / 480.0, 0.5, 1500);
        glMatrixMode(GL_MODELVIEW);
        const float e = elevation * 3.14159265f / 180;
        gluLookAt(0, 0, 0, 0, std::sin(e), -std::cos(e), 0, 1, 0);
        m_sky.SetHour(hour);
        m_sky.Update();
        m_sky.DrawSkybox();
        m_sky.DrawLight();
        if (withCharacter)
        {
            // The cat, running across the view 3 units ahead and a bit below
            // the middle of the picture, upright as the camera sees it.
            glPushMatrix();
            glTranslatef(0, 3 * std::sin(e - 0.12f), -3 * std::cos(e - 0.12f));
            glRotatef(elevation, 1, 0, 0);
            glRotatef(90, 0, 1, 0);
            m_catSkin->Bind();
            glColor4f(1, 1, 1, 1);
            m_cat.Draw(Md2Model::RUN, 2, 0.5f);
            m_catBody = Project(0, 0.32f, 0); // the middle of its flank
            glPopMatrix();
        }
    }

    typedef GlContext::Point Pixel;
    static Pixel Project(float x, float y, float z) { return GlContext::Project(x, y, z); }

    Engine* m_pEngine = 0;
    LeafRenderer* m_pRenderer = 0;
    LeafRenderOpenGL m_renderer;
    DayNightSky m_sky;
    Md2Model m_cat;
    Texture* m_catSkin = 0;
    Pixel m_catBody = {0, 0};
};

int Brightness(const GlContext::Rgb& c)
{
    return c.r + c.g + c.b;
}

} // namespace

TEST_F(DayNightSkyDrawing, NoonShowsTheDaySkyTheSunAndARunningCat)
{
    REQUIRE_GL();
    ASSERT_TRUE(m_sky.Init());
    ASSERT_TRUE(m_cat.Load("cat.md2"));
    m_catSkin = TextureServer::Instance()->Get("cat.bmp", "");
    ASSERT_NE(nullptr, m_catSkin);
    m_catSkin->CreateBinding(Texture::NO_GENERATION, true);

    DrawFrame(12, 70, true);
    Pixel sun = Project(m_sky.GetSunPosition().x, m_sky.GetSunPosition().y, m_sky.GetSunPosition().z);
    ASSERT_GT(sun.y, 240);
    ASSERT_LT(sun.y, 480);
    GlContext::Rgb atSun = GlContext::ReadPixel(sun.x, sun.y);
    EXPECT_GT(atSun.r, 230);
    EXPECT_GT(atSun.g, 200);

    // Clear blue sky to either side of the sun.
    GlContext::Rgb sky = GlContext::ReadPixel(40, 400);
    EXPECT_GT(sky.b, sky.r + 30);
    EXPECT_GT(Brightness(sky), 300);

    // The cat's ginger fur in the lower middle of the picture.
    EXPECT_NEAR(320, m_catBody.x, 5);
    EXPECT_LT(m_catBody.y, 240);
    GlContext::Rgb cat = GlContext::ReadPixel(m_catBody.x, m_catBody.y);
    EXPECT_GT(cat.r, 120);
    EXPECT_GT(cat.r, cat.g + 30);
    EXPECT_GT(cat.g, cat.b);
}

TEST_F(DayNightSkyDrawing, ThreeInTheMorningShowsTheNightSkyAndTheMoonButNoSun)
{
    REQUIRE_GL();
    ASSERT_TRUE(m_sky.Init());
    // At 3:00 the moon stands at (0, 183, -283), 33 degrees up.
    DrawFrame(3, 33, false);
    const VertexBase& moon = m_sky.GetMoonPosition();
    Pixel atMoon = Project(moon.x, moon.y, moon.z);
    ASSERT_NEAR(320, atMoon.x, 2);
    ASSERT_NEAR(240, atMoon.y, 2);
    GlContext::Rgb lit = GlContext::ReadPixel(atMoon.x, atMoon.y);
    EXPECT_GT(Brightness(lit), 450);

    // Dark sky round it, and nothing where the sun would be.
    GlContext::Rgb sky = GlContext::ReadPixel(40, 400);
    EXPECT_LT(Brightness(sky), 120);
    EXPECT_GE(sky.b, sky.r);
    const VertexBase& sun = m_sky.GetSunPosition();
    Pixel atSun = Project(sun.x, sun.y, sun.z);
    if (atSun.x >= 0 && atSun.x < 640 && atSun.y >= 0 && atSun.y < 480)
    {
        EXPECT_LT(Brightness(GlContext::ReadPixel(atSun.x, atSun.y)), 120);
    }
    EXPECT_FALSE(m_sky.IsSunVisible());

    // At noon the same view shows the day sky there.
    DrawFrame(12, 33, false);
    EXPECT_GT(Brightness(GlContext::ReadPixel(40, 400)), 300);
}
