// Water with the built data set's surface and ring pictures; its records are
// plain files of the test's own.
#include "world/Water.h"

#include "engine/EngineRunningBase.h"
#include "engine/FirstPersonCamera.h"
#include "foundation/File.h"
#include "scene/BoundingSphere.h"
#include "scene/Texture.h"
#include "support/BuiltWorld.h"
#include "support/RecordingState.h"
#include "support/ReportCapture.h"
#include "support/SavedPicture.h"
#include "support/TempDir.h"
#include "support/TestValues.h"
#include "world/Level.h"
#include "world/Message.h"
#include "world/Room.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{
typedef std::vector<std::string> Lines;

// An object that is only a bounding sphere.
class Ball : public GameObject
{
public:
    Ball(int id, float y, float radius, float x = 0) : m_sphere(VertexBase(x, y, 0), radius) { SetId(id); }
    void Draw() override {}
    const BoundingSphere* GetBoundingSphere() const override { return &m_sphere; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "ball"; }

private:
    BoundingSphere m_sphere;
};

// The in-level base looking through a camera of the test's.
class Probe : public EngineRunningBase
{
public:
    Probe(Level* pLevel, SharedPtr<Camera> pCamera) : m_pCamera(pCamera) { m_pLevel = pLevel; }
    void DoCameraWork() override {}
    SharedPtr<Camera> GetCamera() override { return m_pCamera; }

private:
    SharedPtr<Camera> m_pCamera;
};

class WaterTest : public BuiltWorldTest
{
protected:
    void SetUp() override
    {
        BuiltWorldTest::SetUp();
        // Records are plain files here; solids and pictures come from the
        // archive, whatever the root.
        File::SetRoot(m_records.Path(), "/");
    }

    SharedPtr<Water> Load(const Lines& lines, bool expectLoaded = true)
    {
        std::string text = "1\n";
        for (const std::string& line : lines)
        {
            text += line + "\n";
        }
        m_records.Write("water.txt", text);
        File record(true, false);
        EXPECT_TRUE(record.OpenRead("water.txt"));
        SharedPtr<Water> pWater(new Water);
        pWater->SetId(50);
        EXPECT_EQ(expectLoaded, pWater->Load(&record));
        return pWater;
    }

    TempDir m_records;
};

TEST_F(WaterTest, LoadReportsTheFirstMissingPiece)
{
    struct Case
    {
        Lines record;
        const char* rippleTexture;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{}, "wh256.bmp", "Expected water leaf name."},
        {{"nosuch.comp"}, "wh256.bmp", "Bad water leaf name."},
        {{"water.comp"}, "wh256.bmp", "Expected water height."},
        {{"water.comp", "1.5"}, "nosuch.bmp", "Failed to get ripple texture."},
    };
    for (const Case& c : cases)
    {
        m_pEngine->SetConfigValue("water_rip_tex", c.rippleTexture);
        ReportCapture capture;
        Load(c.record, false);
        ASSERT_FALSE(capture.Lines().empty()) << c.message;
        EXPECT_EQ(capture.Lines().back(), c.message);
    }

    m_pEngine->SetConfigValue("water_rip_tex", "wh256.bmp");
    ReportCapture capture;
    SharedPtr<Water> pWater = Load({"water.comp", "1.5"});
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
    EXPECT_EQ(pWater->GetHeight(), 1.5f);
    EXPECT_EQ(pWater->GetRipples().size(), 10u);
    EXPECT_STREQ(pWater->GetTypeName(), "water");
    EXPECT_EQ(Water::Ripple::s_maxsize, 5.0f);
    EXPECT_EQ(Water::Ripple::s_expandVel, 5.0f);
    ASSERT_NE(Water::Ripple::s_pTexture, nullptr);
    EXPECT_EQ(Water::Ripple::s_pTexture->GetBitsPerPixel(), 32u); // the ring's alpha
}

// The surface must cut the sphere: one that only touches it, from above or
// from below, makes no ring.
TEST_F(WaterTest, ASphereCutByTheSurfaceMakesARing)
{
    SharedPtr<Water> pWater = Load({"water.comp", "1"});
    struct Case
    {
        float y, radius;
        bool ripples;
    };
    const Case cases[] = {
        {0.5f, 0.5f, false}, {1.5f, 0.5f, false}, {3.0f, 0.5f, false},
        {1.0f, 0.5f, true},  {0.6f, 0.5f, true},  {1.4f, 0.5f, true},
    };
    int id = 1;
    for (const Case& c : cases)
    {
        Ball ball(id++, c.y, c.radius);
        pWater->HandleObjectCollision(&ball);
        EXPECT_EQ(pWater->IsRippling(ball.GetId()), c.ripples) << c.y << " " << c.radius;
    }
    pWater->HandleObjectCollision(nullptr);
    pWater->HandlePlayerCollision(nullptr);
}

// An object rings the water once; the message the water sends itself two
// seconds on lets it ring again.  Another object rings meanwhile.
TEST_F(WaterTest, OneRingPerObjectUntilAMessageArrives)
{
    std::vector<std::string>& log = RecordingState::FreshLog();
    RecordingState::Register("test_water", &log);
    m_pEngine->ChangeState("test_water", Engine::IMMEDIATE);
    log.clear();
    SharedPtr<Water> pWater = Load({"water.comp", "1"});
    m_pEngine->HoldGameObject(1, 0, pWater);
    auto activeRings = [&pWater]() {
        int n = 0;
        for (const Water::Ripple& r : pWater->GetRipples())
        {
            n += r.IsActive();
        }
        return n;
    };

    m_pEngine->SetElapsedTime(10.0);
    Ball diver(7, 1, 0.5f), swimmer(8, 1, 0.5f, 4);
    pWater->HandleObjectCollision(&diver);
    pWater->HandleObjectCollision(&diver);
    EXPECT_EQ(activeRings(), 1);
    pWater->HandleObjectCollision(&swimmer);
    EXPECT_EQ(activeRings(), 2);

    m_pEngine->SetElapsedTime(11.9);
    m_pEngine->UpdateMessageQueue();
    pWater->HandleObjectCollision(&diver);
    EXPECT_EQ(activeRings(), 2);
    m_pEngine->SetElapsedTime(12.1);
    m_pEngine->UpdateMessageQueue();
    EXPECT_FALSE(pWater->IsRippling(7));
    EXPECT_EQ(log, Lines({"test_water.Message(ripple wait)", "test_water.Message(ripple wait)"}));
    EXPECT_EQ(pWater->GetState(), UNKNOWN);
    pWater->HandleObjectCollision(&diver);
    EXPECT_EQ(activeRings(), 3);
}

// With every ring busy an object makes none and is not remembered; with no
// rings (a count of 0, or less) nothing ever ripples.
TEST_F(WaterTest, NoFreeRingMakesNoRipple)
{
    m_pEngine->SetConfigValue("water_num_ripples", "1");
    SharedPtr<Water> pWater = Load({"water.comp", "1"});
    Ball first(1, 1, 0.5f), second(2, 1, 0.5f);
    pWater->HandleObjectCollision(&first);
    pWater->HandleObjectCollision(&second);
    EXPECT_TRUE(pWater->IsRippling(1));
    EXPECT_FALSE(pWater->IsRippling(2));

    for (const char* count : {"0", "-3"})
    {
        m_pEngine->SetConfigValue("water_num_ripples", count);
        SharedPtr<Water> pDry = Load({"water.comp", "1"});
        EXPECT_TRUE(pDry->GetRipples().empty()) << count;
        pDry->HandleObjectCollision(&first);
        EXPECT_FALSE(pDry->IsRippling(1)) << count;
        EXPECT_FALSE(pDry->CreateRipple(0, 1, 0)) << count;
    }
}

// With the built-in settings a ring grows 5 a second to its largest size 5,
// fading from 1 to 0 on the way, and ends on the next frame.
TEST_F(WaterTest, ARingReachesItsLargestSizeInOneSecondAndFadesOut)
{
    Load({"water.comp", "0"});
    Water::Ripple ring;
    ring.Start(2, 3);
    std::vector<float> sizes, alphas;
    for (int i = 0; i < 4; ++i)
    {
        ring.Draw(0.25f);
        sizes.push_back(ring.GetSize());
        alphas.push_back(ring.GetAlpha());
    }
    EXPECT_EQ(sizes, std::vector<float>({1.25f, 2.5f, 3.75f, 5.0f}));
    EXPECT_EQ(alphas, std::vector<float>({0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_TRUE(ring.IsActive());
    ring.Draw(0.25f);
    EXPECT_FALSE(ring.IsActive());
    EXPECT_EQ(ring.GetSize(), 0.0f);

    // No positive largest size: a ring ends at once, and no alpha is divided
    // out of it.
    for (const char* largest : {"0", "-2"})
    {
        m_pEngine->SetConfigValue("water_max_rip_size", largest);
        Load({"water.comp", "0"});
        Water::Ripple flash;
        flash.Start(0, 0);
        flash.Draw(0.04f);
        EXPECT_FALSE(flash.IsActive()) << largest;
        EXPECT_EQ(flash.GetAlpha(), 0.0f) << largest;
    }
}

// Entering the room gives it water at the water's height, so a camera below
// the surface sees the underwater tint; the rings and the waiting objects
// are cleared.
TEST_F(WaterTest, EnteringTheRoomGivesItWaterAndTheUnderwaterView)
{
    SharedPtr<Water> pWater = Load({"water.comp", "2"});
    Level level;
    level.AddRoom(new Room(0, 1));
    level.SetRoomId(0);
    pWater->SetLevel(&level);
    Ball diver(7, 2, 0.5f);
    pWater->HandleObjectCollision(&diver);
    ASSERT_TRUE(pWater->IsRippling(7));

    pWater->OnRoomEntry();
    EXPECT_TRUE(level.GetRoom()->HasWater());
    EXPECT_EQ(level.GetRoom()->GetWaterHeight(), 2.0f);
    EXPECT_FALSE(pWater->IsRippling(7));
    for (const Water::Ripple& r : pWater->GetRipples())
    {
        EXPECT_FALSE(r.IsActive());
    }

    SharedPtr<Camera> pCamera(new FirstPersonCamera);
    Probe probe(&level, pCamera);
    struct Case
    {
        float cameraY;
        bool underwater;
    } cases[] = {{1.9f, true}, {2.0f, false}, {5.0f, false}, {-10.0f, true}};
    for (const Case& c : cases)
    {
        pCamera->SetOrientation(MakeOrientation(0, c.cameraY, 0, 0, 0, 0));
        EXPECT_EQ(probe.IsUnderwater(), c.underwater) << c.cameraY;
    }
    // Moving the water moves the surface the view is tested against.
    pWater->SetOrientation(MakeOrientation(9, 6, 9, 0, 90, 0));
    EXPECT_EQ(pWater->GetHeight(), 6.0f);
    EXPECT_EQ(level.GetRoom()->GetWaterHeight(), 6.0f);
    EXPECT_TRUE(probe.IsUnderwater());
}

// Seen from above, the translucent surface over black and a ring spreading
// on it from the origin: the ring is brighter than the water around it.
TEST_F(WaterTest, ARingShowsBrighterThanTheSurface)
{
    SharedPtr<Water> pWater = Load({"water.comp", "1"});
    pWater->CreateBoundingSphere(IdentityMatrix());
    Ball diver(7, 1, 0.5f);
    pWater->HandleObjectCollision(&diver);

    glClearColor(0, 0, 0, 1);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 640.0 / 480.0, 0.5, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 9, 0, 0, 0, 0, 0, 0, -1);
    for (int frame = 0; frame < 10; ++frame)
    {
        StepFrame(0.04f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        pWater->Draw();
    }
    float size = pWater->GetRipples()[0].GetSize();
    ASSERT_GT(size, 1.0f);
    SaveWindowPicture("water_ripple");

    // The ring's bright band lies at 0.85 of its half width from the centre.
    GlContext::Point ring = GlContext::Project(0.85f * size, 1, 0);
    GlContext::Point surface = GlContext::Project(size + 1.5f, 1, 0);
    GlContext::Rgb onRing = GlContext::ReadPixel(ring.x, ring.y);
    GlContext::Rgb onWater = GlContext::ReadPixel(surface.x, surface.y);
    EXPECT_GT(onWater.b, onWater.r); // blue water
    EXPECT_GT(onRing.r + onRing.g + onRing.b, onWater.r + onWater.g + onWater.b + 150);
}

} // namespace
