/*
 * Checks the behaviour the engine's state base classes give to the states built on them. For the
 * in-level base, the draw order of held objects is checked, and so is which held objects are
 * updated and which hear whether the player touches them. Other tests check when the lensflare
 * shows, how the menu state moves its selection, that the menu background must load, how a
 * finished cut scene hands over, and that the pick state freezes the engine. TracedObject and
 * TracedLevelState append their calls to the one list returned by Trace(). SetUp empties that
 * list, so each expected Calls vector gives the exact calls and their order.
 */
#include "engine/Camera.h"
#include "engine/EngineCutSceneState.h"
#include "engine/EngineMenuState.h"
#include "engine/EngineRunningBase.h"
#include "engine/EngineStatePick.h"
#include "scene/DayNightSky.h"
#include "scene/Frustum.h"
#include "scene/Lensflare.h"
#include "scene/Menu.h"
#include "scene/TextureServer.h"
#include "support/EngineFixture.h"
#include "support/GlContext.h"
#include "support/TestBitmap.h"
#include "world/Level.h"
#include "world/Player.h"
#include "world/VisibleGameObject.h"

#include <gtest/gtest.h>

#include <GL/glu.h>

using namespace Trevalder;

namespace
{
// Expected call sequences; EXPECT_EQ compares whole vectors, so order, count and duplicates all
// matter.
typedef std::vector<std::string> Calls;

// A function-local static, so every traced object and the traced state append to one shared list
// that lives across tests; SetUp clears it before each test.
std::vector<std::string>& Trace()
{
    static std::vector<std::string> trace;
    return trace;
}

// A visible object that traces what the in-level base does with it.
class TracedObject : public VisibleGameObject
{
public:
    // The id sets the traced name (id 3 gives "o3"); translucent decides which draw pass the
    // object lands in; visible defaults to true.
    TracedObject(int id, bool translucent, bool visible = true) : m_visible(visible)
    {
        SetId(id);
        m_translucent = translucent;
    }
    bool IsVisible() const override { return m_visible; }
    void Update() override { Trace().push_back(Name() + ".Update"); }
    void CullDraw(Frustum*) override { Trace().push_back(Name() + ".Draw"); }
    void DrawShadow() const override { Trace().push_back(Name() + ".Shadow"); }
    void HandlePlayerCollision(CharacterGameObject* p) override
    {
        // Records only whether the base passed a non-null character, not which one.
        Trace().push_back(Name() + (p ? ".Touch" : ".NoTouch"));
    }
    void Draw() override {}
    const BoundingSphere* GetBoundingSphere() const override { return 0; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "traced"; }

private:
    std::string Name() const { return "o" + std::to_string(GetId()); }
    bool m_visible;
};

class TracedLevelState : public EngineRunningBase
{
public:
    // Sets the level pointer directly, so the state works on the fixture's level without loading
    // one.
    explicit TracedLevelState(Level* pLevel) { m_pLevel = pLevel; }
    // Camera work and the player's draw are replaced by trace entries, so a Draw trace starts with
    // "camera" then "player".
    void DoCameraWork() override { Trace().push_back("camera"); }
    void DrawPlayer() override { Trace().push_back("player"); }
};

class EngineRunningBaseTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Trace().clear();
        m_level.SetId(4);
        m_pState = new TracedLevelState(&m_level);
        m_pEngine->RegisterEngineState("test_level", m_pState);
    }
    void Hold(GameObject* pObject)
    {
        // Held under the level's id (4) and its room id, which is where the running base over
        // m_level finds them.
        m_pEngine->HoldGameObject(m_level.GetId(), m_level.GetRoomId(), pObject);
    }

    Level m_level;
    TracedLevelState* m_pState = 0;
};

TEST_F(EngineRunningBaseTest, DrawsPlayerLevelOpaqueShadowsThenTranslucent)
{
    // Held out of id order with the translucent o3 first. Yet the opaque o1 and o2 draw first,
    // then every in-play visible object casts a shadow, o3 included, and o3 draws last. The
    // out-of-play o5 and the invisible o6 appear nowhere.
    Hold(new TracedObject(3, true));
    Hold(new TracedObject(1, false));
    Hold(new TracedObject(2, false));
    TracedObject* pGone = new TracedObject(5, false);
    pGone->SetState(OUT_OF_PLAY);
    Hold(pGone);
    Hold(new TracedObject(6, false, false)); // not visible: never drawn
    m_pState->Draw();
    EXPECT_EQ(Trace(), Calls({"camera", "player", "o1.Draw", "o2.Draw", "o1.Shadow", "o2.Shadow",
                              "o3.Shadow", "o3.Draw"}));
}

TEST_F(EngineRunningBaseTest, UpdateSkipsOnlyVisibleObjectsOutOfPlay)
{
    // o1 is visible and out of play, so it gets nothing. o2 is hidden and out of play, yet it is
    // still updated. o3 is in play, so it is updated and then checked for a touch.
    TracedObject* pVisibleGone = new TracedObject(1, false);
    pVisibleGone->SetState(OUT_OF_PLAY);
    TracedObject* pHiddenGone = new TracedObject(2, false, false);
    pHiddenGone->SetState(OUT_OF_PLAY);
    Hold(pVisibleGone);
    Hold(pHiddenGone);
    Hold(new TracedObject(3, false));
    // Initialise runs before Update; afterwards the engine's player is on m_level, as the last
    // check shows.
    m_pState->Initialise();
    m_pState->Update();
    // Then every object with a location that is in play hears whether the
    // player touches it.
    EXPECT_EQ(Trace(), Calls({"o2.Update", "o3.Update", "o3.NoTouch"}));
    EXPECT_EQ(m_pEngine->GetPlayer()->GetLevel(), &m_level);
}

// A camera at an eye position that looks at a fixed point.
class LookingCamera : public Camera
{
public:
    LookingCamera(const VertexBase& eye, const VertexBase& target) : m_target(target)
    {
        // Only the eye position is set; Draw aims the view at the fixed target instead of using a
        // rotation.
        m_orientation.x = eye.x;
        m_orientation.y = eye.y;
        m_orientation.z = eye.z;
    }
    void Draw() override { LookAt(m_target); }
    void DrawRotation() override {}

private:
    VertexBase m_target;
};

class CameraLevelState : public TracedLevelState
{
public:
    CameraLevelState(Level* pLevel, SharedPtr<Camera> pCamera) : TracedLevelState(pLevel), m_pCamera(pCamera) {}
    // Overridden so DrawLensflare works from the looking camera rather than the base's own.
    SharedPtr<Camera> GetCamera() override { return m_pCamera; }

private:
    SharedPtr<Camera> m_pCamera;
};

TEST_F(EngineRunningBaseTest, LensflareShowsOnlyWhileTheSparkleDoesAndTheSunIsInView)
{
    REQUIRE_GL();
    // The bitmap and the flare description are written into the test directory before Init loads
    // them.
    m_dir.Write("white.bmp", TestBitmap(4, 4, TestRgb{255, 255, 255}));
    m_dir.Write("lensfl.bill", "3\nwhite.bmp\n0\n0.3\n2\n");
    ASSERT_TRUE(m_pEngine->GetLensflare()->Init());
    DayNightSky* pSky = m_pEngine->GetDayNightSky();
    pSky->SetHour(12);
    pSky->Update(); // places the sun for noon
    const VertexBase sun = pSky->GetSunPosition();
    // The "away" target lies one unit along -y and -z from the eye at (0, 0, 300), so it points
    // the view off the noon sun.
    const VertexBase eye(0, 0, 300);
    VertexBase away = eye;
    away.z -= 1;
    away.y -= 1;

    struct Case
    {
        const char* what;
        float hour;
        VertexBase target;
        bool shows;
    } cases[] = {
        {"looking at the sun at noon", 12, sun, true},
        {"looking away from the sun", 12, away, false},
        {"the sparkle is gone at night", 3, sun, false},
    };
    for (const Case& c : cases)
    {
        // Each case gets a fresh state and camera. The sun keeps its noon position, because only
        // the hour changes here and the sky is not updated again, so the hour-3 case differs only
        // in the sparkle.
        CameraLevelState state(&m_level, new LookingCamera(eye, c.target));
        pSky->SetHour(c.hour);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // A 45-degree view with aspect 1.5 and a near/far range of 0.5 to 1500; the camera then
        // sets the modelview before the frustum is built from both matrices.
        gluPerspective(45, 1.5, 0.5, 1500);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        state.GetCamera()->Draw();
        // The frustum must be rebuilt after the camera draws, because DrawLensflare tests the sun
        // against it.
        Frustum::Instance()->Create();
        state.DrawLensflare();
        // The first spot stands in front of the eye, in the middle of the view.
        int green = GlContext::ReadPixel(GlContext::WIDTH / 2, GlContext::HEIGHT / 2).g;
        EXPECT_EQ(c.shows, green > 0) << c.what;
    }
    // Clears the loaded white texture so it does not stay for later tests.
    TextureServer::Instance()->Clear();
}

class MenuLog : public Menu
{
public:
    void Previous() override { moves.push_back("up"); }
    void Next() override { moves.push_back("down"); }
    // Three items; Previous logs "up" and Next logs "down", so the test reads moves in order.
    int Size() const override { return 3; }
    void DrawItem(int) override {}
    void PickDrawItem(int) override {}
    std::vector<std::string> moves;
};

class MenuScreen : public EngineMenuState
{
};

// Every key press moves the selection, a release nothing; the stick moves
// it once per deflection from the centre.  Neither arms or blocks the
// other: a key pressed while the stick is held over still moves the menu,
// and its release does not let the held stick move it again.
TEST_F(EngineRunningBaseTest, MenuMovesOneItemPerKeyPressAndPerDeflection)
{
    MenuScreen screen;
    MenuLog* pMenu = new MenuLog;
    screen.SetMenu(pMenu);
    // The first press gives "down" and its release nothing; the second press gives "down"; the up
    // press while down is held gives "up"; the releases give nothing.
    screen.PlusDown(true);
    screen.PlusDown(false);
    screen.PlusDown(true);
    screen.PlusUp(true); // pressed while down is still held
    screen.PlusUp(false);
    screen.PlusDown(false);
    EXPECT_EQ(pMenu->moves, Calls({"down", "down", "up"}));

    pMenu->moves.clear();
    // The stick goes 0.3 to "up", then repeated 0.3 nothing, then 0 centres. Next, -0.3 gives
    // "down", 0.00004 centres, and 0.3 gives "up". PlusDown gives "down", and the final 0.3 is
    // still the same deflection, so nothing.
    screen.JoyY(0.3f);
    screen.JoyY(0.3f);
    screen.JoyY(0.0f);
    screen.JoyY(-0.3f);
    screen.JoyY(0.00004f); // counts as centred
    screen.JoyY(0.3f);
    screen.PlusDown(true); // the stick held over
    screen.PlusDown(false);
    screen.JoyY(0.3f);
    EXPECT_EQ(pMenu->moves, Calls({"up", "down", "up", "down"}));
}

TEST_F(EngineRunningBaseTest, MenuBackgroundMustLoad)
{
    MenuScreen screen;
    // The background points at a file that does not exist, so Load must return false.
    m_pEngine->SetConfigValue("file_bg", "no_such_picture.bmp");
    EXPECT_FALSE(screen.Load());
}

TEST_F(EngineRunningBaseTest, FinishedCutSceneGoesStraightToTheRunningState)
{
    // Replaces the registered "running" state with a recording one, so its activation shows in the
    // log.
    RecordingState::Register("running", &Log());
    SharedPtr<EngineState> pCut = m_pEngine->GetEngineState(EngineCutSceneState::Name);
    ASSERT_TRUE(pCut);
    m_pEngine->SetViewport(640, 480);
    m_pEngine->ChangeState(pCut, Engine::IMMEDIATE);
    Log().clear();
    pCut->Draw(); // no sequence: finished at once
    // The cut scene is not a recording state, so only the running state's activation is logged.
    EXPECT_EQ(Log(), Calls({"running.SetActive(1)"}));
    EXPECT_EQ(m_pEngine->GetCurrentState(), m_pEngine->GetEngineState("running"));
}

TEST_F(EngineRunningBaseTest, PickStateFreezesTheEngineWhileCurrent)
{
    // Enters test_a first so there is a state to return to when the pick state is left.
    Enter("test_a");
    m_pEngine->ChangeState(EngineStatePick::Name, Engine::IMMEDIATE);
    EXPECT_TRUE(m_pEngine->IsFrozen());
    m_pEngine->ChangeState("test_a", Engine::IMMEDIATE);
    EXPECT_FALSE(m_pEngine->IsFrozen());
}

} // namespace
