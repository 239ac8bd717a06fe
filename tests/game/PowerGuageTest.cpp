/*
 * Tests PowerGuage, an overlay that shows a remaining time as a green bar on a red panel, by
 * reading pixels of the overlay view. The fixture writes two 8x8 bitmaps and a record naming them,
 * with the panel and bar rectangles in cells, and resets the frame clock. Frames advances the
 * clock by dt, clears the screen and then draws, so the gauge counts down only in frames that draw
 * it. SetPowerTime and IncreaseTime set the full and remaining time, Get gives the remaining
 * fraction, and the panel rises 3 rows into place once it is set.
 */
#include "game/PowerGuage.h"

#include "engine/Engine.h"
#include "engine/RecipientIds.h"
#include "foundation/File.h"
#include "game/PowerUpServer.h"
#include "scene/TextureServer.h"
#include "support/FileRoot.h"
#include "support/FrameStep.h"
#include "support/GlContext.h"
#include "support/OverlayView.h"
#include "support/ReportCapture.h"
#include "support/TestBitmap.h"
#include "world/Message.h"

#include <gtest/gtest.h>

#include <string>

using namespace Trevalder;

namespace
{

// A red panel over rows 2 to 4 and columns 4 to 12, and a green bar over
// rows 2.5 to 3.5 and columns 5 to 11.
const char* const PANEL = "1\nred.bmp\n2\ngreen.bmp\n2\n2\n4\n4\n12\n";
// The bar's values come in the same top, left, bottom, right order as the panel's: rows 2.5 to
// 3.5, columns 5 to 11.
const char* const BAR = "2.5\n5\n3.5\n11\n";

class PowerGuageTest : public FileRootTest
{
protected:
    void SetUp() override
    {
        FileRootTest::SetUp();
        m_dir.Write("red.bmp", TestBitmap(8, 8, TestRgb{255, 0, 0}));
        m_dir.Write("green.bmp", TestBitmap(8, 8, TestRgb{0, 255, 0}));
        m_dir.Write("timer.txt", std::string(PANEL) + BAR);
        // A fresh frame clock makes each test's timings depend only on its own StepFrame calls.
        ResetFrameClock();
    }
    void TearDown() override
    {
        // Clears the texture server so the textures loaded here do not carry over into other
        // tests.
        TextureServer::Instance()->Clear();
        FileRootTest::TearDown();
    }

    // A file that fails to open fails the load without calling Load.
    bool LoadGuage(PowerGuage* pGuage, const std::string& name = "timer.txt")
    {
        File file;
        return file.OpenRead(name) && pGuage->Load(&file);
    }

    // Loads the gauge, sets its time and sets up the overlay view.
    bool Start(PowerGuage* pGuage, float seconds)
    {
        if (!LoadGuage(pGuage))
        {
            return false;
        }
        pGuage->SetPowerTime(seconds);
        OverlayView();
        return true;
    }

    // Frames of the overlays, each dt seconds after the last, drawn by draw.
    template <class Draw>
    static void Frames(Draw draw, int count, float dt = 0.04f)
    {
        for (int i = 0; i < count; ++i)
        {
            StepFrame(dt);
            // Each frame starts black, so a sampled pixel shows only this frame's drawing.
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            draw();
        }
    }
    static void Frames(PowerGuage* pGuage, int count, float dt = 0.04f)
    {
        Frames([pGuage] { pGuage->Draw(); }, count, dt);
    }

    static bool IsRed(GlContext::Rgb p) { return p.r > 200 && p.g < 50; }
    static bool IsGreen(GlContext::Rgb p) { return p.g > 200 && p.r < 50; }
    static bool IsBlack(GlContext::Rgb p) { return p.r + p.g + p.b < 30; }

    // Whether the panel and the bar show that many rows below their places:
    // the panel's top edge, and the bar's middle.
    static bool ShowsLoweredBy(float rows)
    {
        // The panel's top edge at row 2 + rows must lie between a black pixel 0.05 above and a red
        // pixel 0.05 below, and the bar's middle at row 3 + rows must be green.
        return IsBlack(CellPixel(4.5f, 1.95f + rows)) && IsRed(CellPixel(4.5f, 2.05f + rows)) &&
               IsGreen(CellPixel(8, 3 + rows));
    }
    static bool ShowsNothing()
    {
        // Samples rows 2.25 to 7.25 in half-row steps at two columns, which covers both the panel
        // at rest (rows 2 to 4) and the panel lowered by 3 (rows 5 to 7).
        for (float row = 2.25f; row < 7.5f; row += 0.5f)
        {
            if (!IsBlack(CellPixel(4.5f, row)) || !IsBlack(CellPixel(8, row)))
            {
                return false;
            }
        }
        return true;
    }
};

} // namespace

TEST_F(PowerGuageTest, LoadReportsThePartOfTheRecordThatIsMissing)
{
    REQUIRE_GL();
    const struct
    {
        std::string text;
        const char* message;
    } cases[] = {
        {"1\n", "Failed to load guage background."},
        {"1\nred.bmp\n2\n", "Failed to load guage foreground."},
        {"1\nred.bmp\n2\ngreen.bmp\n2\n2\n4\n4\n", "Expected guage position (t, l, b, r)."},
        {PANEL, "Expected foreground position for power guage."},
        {std::string(PANEL) + "2.5\n5\n3.5\n", "Expected foreground position for power guage."},
    };
    for (const auto& c : cases)
    {
        m_dir.Write("bad.txt", c.text);
        ReportCapture reports;
        PowerGuage guage;
        // Each truncated record fails, and the report names the first part it lacks.
        EXPECT_FALSE(LoadGuage(&guage, "bad.txt")) << c.message;
        EXPECT_TRUE(reports.Has(c.message)) << c.message;
    }
    PowerGuage guage;
    // The complete record in timer.txt loads.
    EXPECT_TRUE(LoadGuage(&guage));
}

TEST_F(PowerGuageTest, RisesIntoPlaceWithinThreeTenthsOfASecondOfBeingSet)
{
    REQUIRE_GL();
    PowerGuage guage;
    ASSERT_TRUE(Start(&guage, 180));
    EXPECT_EQ(180, guage.GetPowerTime());

    // A zero-length frame draws the gauge right after it is set: 3 rows low, with a full bar.
    Frames(&guage, 1, 0);
    EXPECT_TRUE(ShowsLoweredBy(3));
    EXPECT_FLOAT_EQ(1, guage.Get());

    // The rise covers 3 rows in 0.3 s, so drawn 0.28 s in, the panel is still 0.2 rows low.
    Frames(&guage, 8);
    EXPECT_TRUE(ShowsLoweredBy(0.2f)); // drawn 0.28 s in
    Frames(&guage, 1);
    EXPECT_TRUE(ShowsLoweredBy(0));
    // Nine frames of 0.04 s have taken 0.36 s off the time.
    EXPECT_NEAR(180 - 0.36f, guage.GetRemainingTime(), 1e-3);
}

TEST_F(PowerGuageTest, AddedTimeStopsAtTheFullTimeAndTheGuageRisesAgain)
{
    REQUIRE_GL();
    PowerGuage guage;
    ASSERT_TRUE(Start(&guage, 180));
    // A negative increase takes time off: 180 - 10 = 170, and the gauge stays in place.
    guage.IncreaseTime(-10);
    EXPECT_EQ(170, guage.GetRemainingTime());
    Frames(&guage, 1, 0);
    EXPECT_TRUE(ShowsLoweredBy(0));

    // 170 + 30 stops at the full 180, and reaching the full time starts the rise again from 3 rows
    // down.
    guage.IncreaseTime(30);
    EXPECT_EQ(180, guage.GetRemainingTime());
    EXPECT_EQ(180, guage.GetPowerTime());
    Frames(&guage, 1, 0);
    EXPECT_TRUE(ShowsLoweredBy(3));
    EXPECT_FLOAT_EQ(1, guage.Get());
}

TEST_F(PowerGuageTest, CountsDownOnlyInFramesThatDrawIt)
{
    REQUIRE_GL();
    PowerGuage guage;
    ASSERT_TRUE(Start(&guage, 10));
    // Twenty frames that draw nothing move the clock 0.8 s but leave the time at 10; the one drawn
    // frame then takes off 0.04 s.
    Frames([] {}, 20); // frames that show another screen
    EXPECT_EQ(10, guage.GetRemainingTime());
    Frames(&guage, 1);
    EXPECT_NEAR(9.96f, guage.GetRemainingTime(), 1e-5);
}

// The bar is cut at its right end, not squeezed into place: at half time
// its left half shows and the panel shows where its right half was.  When
// the time runs out the gauge vanishes and keeps the value 0.
TEST_F(PowerGuageTest, TheBarShrinksToItsLeftEndAndTheGuageVanishesAtZero)
{
    REQUIRE_GL();
    PowerGuage guage;
    ASSERT_TRUE(Start(&guage, 1));
    // Thirteen frames take 0.52 s of 1, leaving 0.48. The bar over columns 5 to 11 then ends near
    // 5 + 0.48 × 6 = 7.88, between the samples at 7.7 and 8.3.
    Frames(&guage, 13);
    EXPECT_NEAR(0.48f, guage.Get(), 1e-4);
    EXPECT_TRUE(IsGreen(CellPixel(6, 3)));
    EXPECT_TRUE(IsGreen(CellPixel(7.7f, 3)));
    EXPECT_TRUE(IsRed(CellPixel(8.3f, 3)));
    EXPECT_TRUE(IsRed(CellPixel(10.5f, 3)));

    // Thirteen more frames pass zero. Get stays at 0 while the remaining time may fall below it.
    Frames(&guage, 13);
    EXPECT_EQ(0, guage.Get());
    EXPECT_LE(guage.GetRemainingTime(), 0);
    float remaining = guage.GetRemainingTime();
    // Once the gauge has vanished, a drawn frame no longer counts down.
    Frames(&guage, 1);
    EXPECT_TRUE(ShowsNothing());
    EXPECT_EQ(remaining, guage.GetRemainingTime());
    EXPECT_EQ(0, guage.Get());

    // A gauge that is loaded but never given a time shows nothing and reads 0.
    PowerGuage neverSet;
    ASSERT_TRUE(LoadGuage(&neverSet));
    Frames(&neverSet, 1);
    EXPECT_TRUE(ShowsNothing());
    EXPECT_EQ(0, neverSet.Get());
}

// The power-up timer: a message's code is its time in seconds.
TEST_F(PowerGuageTest, APowerTimerMessageShowsTheGuageForThatManySeconds)
{
    REQUIRE_GL();
    Engine* pEngine = Engine::Instance();
    pEngine->SetConfigValue("powertimer", "timer.txt");
    // The recipient registered under POWER_TIMER loads its gauge from the file named by the config
    // key "powertimer".
    SharedPtr<SpecialRecipient> pServer = pEngine->GetSpecialRecipients().at(RecipientId::POWER_TIMER);
    ASSERT_TRUE(pServer->Load());
    OverlayView();
    auto draw = [&] { pServer->DrawOverlays(); };

    Frames(draw, 1, 0);
    EXPECT_TRUE(ShowsNothing());
    pEngine->SendGameMessage(new Message("power", 0, 1, RecipientId::POWER_TIMER, 10));
    // Ten frames use 0.4 s of 10, leaving 9.6. That is past the 0.3 s rise, and the bar reaches 5
    // + 0.96 × 6 = 10.76, beyond column 10.6.
    Frames(draw, 10);
    EXPECT_TRUE(ShowsLoweredBy(0));
    EXPECT_TRUE(IsGreen(CellPixel(10.6f, 3))); // 9.6 s of 10 left
    // The 245 frames since the message make 9.8 s, leaving 0.2, so the bar ends near 5 + 0.02 × 6
    // = 5.12.
    Frames(draw, 235);
    EXPECT_TRUE(IsGreen(CellPixel(5.05f, 3))); // 0.2 s left: a sliver
    EXPECT_TRUE(IsRed(CellPixel(5.5f, 3)));
    // Seven more frames pass 10 s, and the gauge vanishes.
    Frames(draw, 7);
    EXPECT_TRUE(ShowsNothing());

    // Code 0 shows nothing, and the recipient's state then reads UNKNOWN.
    pEngine->SendGameMessage(new Message("power", 0, 1, RecipientId::POWER_TIMER, 0));
    Frames(draw, 1);
    EXPECT_TRUE(ShowsNothing());
    EXPECT_EQ(UNKNOWN, pServer->GetState());

    // Pointing the key at a missing file makes Load fail with the gauge's first load report.
    pEngine->SetConfigValue("powertimer", "missing.txt");
    ReportCapture reports;
    EXPECT_FALSE(pServer->Load());
    EXPECT_TRUE(reports.Has("Failed to load guage background."));
}
