#include "engine/KeymapPrinter.h"

#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "game/ExplosionBurst.h"
#include "scene/TextureServer.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/OverlayView.h"
#include "support/ReportCapture.h"
#include "support/TestBitmap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// A burst that only counts what is asked of it.
class CountingEffect : public ParticleBurst
{
public:
    void Draw() override { ++draws; }
    void Reset(const VertexBase& point) override { resets.push_back(point); }

    int draws = 0;
    std::vector<VertexBase> resets;
};

const char* const CAPTIONS = "1\n"
                             "18\n0.5\naction\n"
                             "18\n1.5\nview\n"
                             "20\n4\nmenu\n"
                             "19\n1\nj action\n"
                             "21\n2.5\nj view\n";

class KeymapPrinterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConfigHack();
        Engine* pEngine = Engine::Instance();
        m_files.Write("key.bmp", TestBitmap(8, 8, TestRgb{255, 255, 255}));
        m_files.Write("opaque.bmp", TestBitmap(8, 8, TestRgb{255, 255, 255}));
        m_files.Write("a.bmp", TestBitmap(8, 8, TestRgb{0, 255, 0}));
        m_files.Write("b.bmp", TestBitmap(8, 8, TestRgb{255, 0, 0}));
        m_files.Write("english-keys.text", CAPTIONS);
        m_files.Write("spark.leaf", LeafFile(11, "4", 2, UpFacingSquare(0, 0.1f, 0, -0.1f, 0), false));
        m_files.Write("keymap.cfg", "11\n0 w\n1 s\n2 a\n3 d\n5 e\n11 q\n");
        const char* values[][2] = {{"button", "key.bmp"}, {"button_alpha", "opaque.bmp"}, {"joy_a", "a.bmp"},
                                   {"joy_a_alpha", "opaque.bmp"}, {"joy_b", "b.bmp"}, {"joy_b_alpha", "opaque.bmp"},
                                   {"key_particle", "spark.leaf"}};
        for (const auto& v : values)
        {
            pEngine->SetConfigValue(v[0], v[1]);
        }
        ASSERT_TRUE(pEngine->GetKeymap()->Load("keymap.cfg"));
    }
    void TearDown() override { TextureServer::Instance()->Clear(); }

    // The pixel in the middle of the one-cell key cap whose top left corner
    // is at (column, row).
    static GlContext::Rgb CapMiddle(float column, float row) { return CellPixel(column + 0.5f, row + 0.5f); }

    // The printer drawn at the engine's place over black.
    static void DrawOnBlack(KeymapPrinter* pPrinter)
    {
        OverlayView();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        pPrinter->Draw(20.0f, 0.5f);
    }

    SceneFiles m_files;
};

bool Is(const GlContext::Rgb& p, int r, int g, int b)
{
    return std::abs(p.r - r) < 4 && std::abs(p.g - g) < 4 && std::abs(p.b - b) < 4;
}

} // namespace

TEST_F(KeymapPrinterTest, InitLoadsTheIconsCaptionsAndBurst)
{
    REQUIRE_GL();
    KeymapPrinter printer;
    ReportCapture reports;
    ASSERT_TRUE(printer.Init());
    EXPECT_TRUE(reports.Lines().empty());
    ExplosionBurst* pExplosion = dynamic_cast<ExplosionBurst*>(printer.GetEffect());
    ASSERT_TRUE(pExplosion); // the game's particles, from the maker it installs
    const ExplosionEffect* pBurst = &pExplosion->GetExplosion();
    ASSERT_EQ(25u, pBurst->GetParticles().size()); // "key_num_particles"
    for (const ExplosionParticle& p : pBurst->GetParticles())
    {
        EXPECT_TRUE(p.IsFinished()); // nothing shows before a rebinding
    }
}

TEST_F(KeymapPrinterTest, EachFailureOfInitIsReported)
{
    REQUIRE_GL();
    struct Case
    {
        const char* key;
        const char* value;
        const char* captions; // the keys text file, when changed
        const char* message;
    } cases[] = {
        {"button", "none.bmp", 0, "Couldn't load button icon."},
        {"joy_a", "none.bmp", 0, "Couldn't load joystick button A icon."},
        {"joy_b_alpha", "none.bmp", 0, "Couldn't load joystick button B icon."},
        {"keys_text", "none.text", 0, "Couldn't open keys text file."},
        {0, 0, "1\n", "Couldn't load text for action key."},
        {0, 0, "1\n1\n1\na\n", "Couldn't load text for view key."},
        {0, 0, "1\n1\n1\na\n1\n1\nb\n", "Couldn't load text for menu key."},
        {0, 0, "1\n1\n1\na\n1\n1\nb\n1\n1\nc\n", "Couldn't load text for j/s Action."},
        {0, 0, "1\n1\n1\na\n1\n1\nb\n1\n1\nc\n1\n1\nd\n1\n1\n", "Couldn't load text for j/s View."},
        {"key_particle", "none.leaf", 0, "Bad particle name for keymap."},
    };
    Engine* pEngine = Engine::Instance();
    for (const Case& c : cases)
    {
        std::string oldValue;
        if (c.key)
        {
            oldValue = pEngine->GetConfigValue(c.key);
            pEngine->SetConfigValue(c.key, c.value);
        }
        m_files.Write("english-keys.text", c.captions ? c.captions : CAPTIONS);
        ReportCapture reports;
        KeymapPrinter printer;
        EXPECT_FALSE(printer.Init()) << c.message;
        EXPECT_TRUE(reports.Has(c.message)) << c.message;
        EXPECT_FALSE(printer.GetEffect()) << c.message;
        if (c.key)
        {
            pEngine->SetConfigValue(c.key, oldValue.c_str());
        }
    }

    // No particles: a failure without a report of its own.
    for (const char* count : {"0", "0.9", "", "nan", "-inf"})
    {
        pEngine->SetConfigValue("key_num_particles", count);
        ReportCapture reports;
        KeymapPrinter printer;
        EXPECT_FALSE(printer.Init()) << count;
        EXPECT_TRUE(reports.Lines().empty()) << count;
    }
    // Far too many: as many as a burst may hold.
    pEngine->SetConfigValue("key_num_particles", "1e30");
    KeymapPrinter printer;
    ASSERT_TRUE(printer.Init());
    ExplosionBurst* pBurst = dynamic_cast<ExplosionBurst*>(printer.GetEffect());
    ASSERT_TRUE(pBurst);
    EXPECT_EQ(static_cast<size_t>(ExplosionEffect::MAX_PARTICLES), pBurst->GetExplosion().GetParticles().size());
}

TEST_F(KeymapPrinterTest, KeyboardLayoutIsShownBeforeAnyModeIsSet)
{
    REQUIRE_GL();
    KeymapPrinter printer;
    ASSERT_TRUE(printer.Init());
    EXPECT_EQ(KeymapPrinter::KEYBOARD, printer.GetMode());
    DrawOnBlack(&printer);

    // White caps for the directions, red for Z and blue for Blue.
    EXPECT_TRUE(Is(CapMiddle(22.5f, 0.5f), 255, 255, 255)); // PlusUp
    EXPECT_TRUE(Is(CapMiddle(22.5f, 2.5f), 255, 255, 255)); // PlusDown
    EXPECT_TRUE(Is(CapMiddle(21.5f, 1.5f), 255, 255, 255)); // PlusLeft
    EXPECT_TRUE(Is(CapMiddle(23.5f, 1.5f), 255, 255, 255)); // PlusRight
    EXPECT_TRUE(Is(CapMiddle(20.0f, 1.5f), 255, 51, 51));   // Z
    EXPECT_TRUE(Is(CapMiddle(20.0f, 0.5f), 51, 51, 255));   // Blue
    // Between the caps: nothing.
    EXPECT_TRUE(Is(CapMiddle(21.5f, 0.5f), 0, 0, 0));
    EXPECT_TRUE(Is(CapMiddle(23.5f, 2.5f), 0, 0, 0));
    EXPECT_TRUE(Is(CapMiddle(20.0f, 2.5f), 0, 0, 0));
}

TEST_F(KeymapPrinterTest, JoystickLayoutPutsButtonBBelowAndRightOfButtonA)
{
    REQUIRE_GL();
    KeymapPrinter printer;
    ASSERT_TRUE(printer.Init());
    printer.SetMode(KeymapPrinter::JOYSTICK);
    DrawOnBlack(&printer);
    // A: columns 21.5 to 23, rows 0.5 to 2; B: columns 23 to 24.5, rows 2 to
    // 3.5.  Points a quarter cell inside each corner.
    EXPECT_TRUE(Is(CellPixel(21.75f, 0.75f), 0, 255, 0));
    EXPECT_TRUE(Is(CellPixel(22.75f, 1.75f), 0, 255, 0));
    EXPECT_TRUE(Is(CellPixel(23.25f, 2.25f), 255, 0, 0));
    EXPECT_TRUE(Is(CellPixel(24.25f, 3.25f), 255, 0, 0));
    EXPECT_TRUE(Is(CellPixel(21.25f, 1.25f), 0, 0, 0));
    EXPECT_TRUE(Is(CellPixel(22.75f, 3.25f), 0, 0, 0));
    EXPECT_TRUE(Is(CellPixel(24.75f, 1.25f), 0, 0, 0));
}

TEST_F(KeymapPrinterTest, RebindingAShownKeyRestartsTheBurstOnce)
{
    REQUIRE_GL();
    KeymapPrinter printer;
    CountingEffect* pEffect = new CountingEffect;
    SharedPtr<ParticleBurst> hold(pEffect);
    printer.SetEffect(pEffect);
    Keymap* pKeymap = Engine::Instance()->GetKeymap();

    printer.Draw(20.0f, 0.5f);
    EXPECT_TRUE(pEffect->resets.empty()); // the first drawing only remembers
    ASSERT_TRUE(pKeymap->SetKey('x', Keymap::BLUE));
    printer.Draw(20.0f, 0.5f);
    ASSERT_EQ(1u, pEffect->resets.size());
    EXPECT_EQ(VertexBase(0, 4, -4), pEffect->resets[0]);
    printer.Draw(20.0f, 0.5f);
    EXPECT_EQ(1u, pEffect->resets.size());

    // Rebound while the joystick buttons are shown: the burst waits for the
    // keyboard layout.  Two keys changed: it restarts for each.
    printer.SetMode(KeymapPrinter::JOYSTICK);
    ASSERT_TRUE(pKeymap->SetKey('y', Keymap::Z));
    ASSERT_TRUE(pKeymap->SetKey('u', Keymap::PLUS_UP));
    printer.Draw(20.0f, 0.5f);
    EXPECT_EQ(1u, pEffect->resets.size());
    printer.SetMode(KeymapPrinter::KEYBOARD);
    printer.Draw(20.0f, 0.5f);
    EXPECT_EQ(3u, pEffect->resets.size());
    // The effect is drawn after every layout.
    EXPECT_EQ(5, pEffect->draws);

    // Letting go of the effect: nothing left to restart or draw.
    printer.SetEffect(0);
    printer.ShowEffect('x');
    printer.Draw(20.0f, 0.5f);
    EXPECT_EQ(3u, pEffect->resets.size());
}

// The game's burst restarts above the keys when one is rebound, and the
// drawing that follows carries its particles a step from there.
TEST_F(KeymapPrinterTest, ARebindingBurstsTheGamesParticlesFromAboveTheKeys)
{
    REQUIRE_GL();
    KeymapPrinter printer;
    ASSERT_TRUE(printer.Init());
    ExplosionBurst* pBurst = dynamic_cast<ExplosionBurst*>(printer.GetEffect());
    ASSERT_TRUE(pBurst);
    const std::vector<ExplosionParticle>& particles = pBurst->GetExplosion().GetParticles();
    printer.Draw(20.0f, 0.5f);
    ASSERT_TRUE(Engine::Instance()->GetKeymap()->SetKey('x', Keymap::BLUE));
    printer.Draw(20.0f, 0.5f);
    for (const ExplosionParticle& p : particles)
    {
        ASSERT_FALSE(p.IsFinished());
        const VertexBase& at = p.GetPosition();
        // One step of at most 0.25 on each axis, and a little of gravity.
        EXPECT_LE(std::abs(at.x), 0.25f);
        EXPECT_NEAR(at.y, 4.0f, 0.5f);
        EXPECT_NEAR(at.z, -4.0f, 0.25f);
    }
}

// Without a burst maker (the game installs one at start-up) the key help
// loads and shows its keys, and a rebinding restarts nothing.
TEST_F(KeymapPrinterTest, WithoutABurstMakerTheKeysShowAlone)
{
    REQUIRE_GL();
    ParticleBurst::Maker installed = ParticleBurst::SetMaker(0);
    KeymapPrinter printer;
    ReportCapture reports;
    EXPECT_TRUE(printer.Init());
    EXPECT_FALSE(printer.GetEffect());
    DrawOnBlack(&printer);
    ASSERT_TRUE(Engine::Instance()->GetKeymap()->SetKey('x', Keymap::BLUE));
    DrawOnBlack(&printer);
    EXPECT_TRUE(Is(CapMiddle(20.0f, 0.5f), 51, 51, 255)); // Blue
    EXPECT_TRUE(reports.Lines().empty());
    ParticleBurst::SetMaker(installed);
}
