#include "states/ControlStyleMousePickBase.h"

#include "ai/AiCollectBehaviour.h"
#include "ai/AiRunToBehaviour.h"
#include "ai/SingleNotifier.h"
#include "game/TakeableCrate.h"
#include "scene/BoundingSphere.h"
#include "support/CharacterWorld.h"
#include "support/FixedCamera.h"
#include "support/RunningStateFixture.h"
#include "support/TestLevelFactory.h"
#include "support/TestValues.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Trevalder;

namespace
{

// Levels of the meadow with crates of our data (2 x 2 x 2, standing on
// their middle) at the places listed, ids from 101 in list order.
class PickMeadowFactory : public TestLevelFactory
{
public:
    PickMeadowFactory() : TestLevelFactory("meadow.comp") {}
    SharedPtr<Level> Create(int levelId) override
    {
        SharedPtr<Level> pLevel = TestLevelFactory::Create(levelId);
        int id = levelId * 1000 + 101;
        for (const VertexBase& place : crates)
        {
            SharedPtr<TakeableCrate> pCrate(new TakeableCrate);
            pCrate->SetId(id++);
            pCrate->SetLevel(pLevel.GetPtr());
            pCrate->SetSolid(SolidComponent::LoadSolid("crate.comp"));
            pCrate->SetOrientation(MakeOrientation(place.x, place.y, place.z, 0, 0, 0));
            pCrate->SetStartOrientation(MakeOrientation(place.x, place.y, place.z, 0, 0, 0));
            pLevel->AddGameObject(pCrate);
        }
        pLevel->SetStartOrientation(start);
        return pLevel;
    }
    std::vector<VertexBase> crates;
    Orientation start;
};

// The running state playing level 0 of the meadow under the mouse style,
// seen from (0, 8, 14) looking at (0, 1, 0) over the whole 640 x 480 window.
class MousePickTest : public RunningStateFixture
{
protected:
    static inline const VertexBase EYE{0, 8, 14};
    static inline const VertexBase LOOK_AT{0, 1, 0};

    void SetUp() override
    {
        RunningStateFixture::SetUp();
        if (IsSkipped())
        {
            return;
        }
        m_pEngine->SetViewport(GlContext::WIDTH, GlContext::HEIGHT);
        m_pEngine->InitGl();
        SaveLevel("0");
        m_pRunning->SetControlStyle(CONTROL_MOUSE);
        m_pStyle = dynamic_cast<ControlStyleMousePickBase*>(m_pRunning->GetControlStyle());
        ASSERT_NE(m_pStyle, nullptr);
    }

    // The level with crates at the places given, in play.
    void Play(const std::vector<VertexBase>& crates, const Orientation& start = Orientation())
    {
        Factory()->crates = crates;
        Factory()->start = start;
        m_pRunning->OnNewLevel();
        m_pEngine->ChangeState(EngineRunning::Name, Engine::IMMEDIATE);
        m_pRunning->SetCameraStyle(new FixedCamera(EYE, LOOK_AT));
    }
    PickMeadowFactory* Factory() { return static_cast<PickMeadowFactory*>(m_levels.operator->()); }
    TakeableCrate* Crate(int i) { return dynamic_cast<TakeableCrate*>(m_pEngine->GetGameObject(101 + i).GetPtr()); }

    // Where the point shows, in pointer coordinates (y from the top).
    static std::pair<int, int> Pointer(const VertexBase& p)
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(45, 1.5, 0.5, 1500);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(EYE.x, EYE.y, EYE.z, LOOK_AT.x, LOOK_AT.y, LOOK_AT.z, 0, 1, 0);
        const GlContext::Point window = GlContext::Project(p.x, p.y, p.z);
        return {window.x, GlContext::HEIGHT - 1 - window.y};
    }

    // A press and a release where the pointer is, as the shell reports
    // them, then a frame drawn, which handles the click.
    void Click(int x, int y)
    {
        m_pRunning->MousePos(x, y);
        m_pRunning->MouseButton(true, false, false);
        m_pRunning->MousePos(x, y);
        m_pRunning->MouseButton(false, false, false);
        m_pRunning->MousePos(x, y);
        m_pEngine->Draw();
    }
    void Click(const VertexBase& p)
    {
        const std::pair<int, int> pointer = Pointer(p);
        Click(pointer.first, pointer.second);
    }
    // Fog as a room may have it, dense and white: a black room drawn in it
    // would read as the seventh pick colour.
    static void DenseWhiteFog()
    {
        const GLfloat white[] = {1, 1, 1, 1};
        glFogfv(GL_FOG_COLOR, white);
        glFogi(GL_FOG_MODE, GL_EXP);
        glFogf(GL_FOG_DENSITY, 0.5f);
        glEnable(GL_FOG);
    }
    void Frame()
    {
        StepFrame(0.04f);
        m_pEngine->Draw();
        m_pEngine->Update();
    }
    template <class Condition> bool FramesUntil(Condition done, int most = 200)
    {
        for (int i = 0; i < most && !done(); ++i)
        {
            Frame();
        }
        return done();
    }

    LevelServerWith m_levels{new PickMeadowFactory};
    ControlStyleMousePickBase* m_pStyle = 0;
};

using ControlStyleMousePickBaseTest = MousePickTest;

} // namespace

// The shell reports the pointer again after each button event; the last
// report before the release decides.
TEST_F(ControlStyleMousePickBaseTest, AReleaseAfterAMoveOfOnePixelIsAClickAndOfTwoADrag)
{
    if (IsSkipped())
    {
        return;
    }
    const int moves[][2] = {{1, 1}, {-1, 0}, {2, 0}, {0, -2}};
    for (const auto& move : moves)
    {
        m_pStyle->Reset();
        m_pStyle->MousePos(100, 100);
        m_pStyle->MouseButton(true, false, false);
        m_pStyle->MousePos(100 + move[0], 100 + move[1]);
        m_pStyle->MouseButton(false, false, false);
        const bool click = std::abs(move[0]) <= 1 && std::abs(move[1]) <= 1;
        EXPECT_EQ(click, m_pStyle->IsClicked()) << move[0] << ", " << move[1];
    }
}

// Before any event the button's state is unknown: whatever the first event
// says is a change.
TEST_F(ControlStyleMousePickBaseTest, TheFirstButtonEventIsAChange)
{
    if (IsSkipped())
    {
        return;
    }
    m_pStyle->MousePos(100, 100);
    m_pStyle->MousePos(100, 100);
    m_pStyle->MouseButton(false, false, false);
    EXPECT_TRUE(m_pStyle->IsClicked());
}

// The GL row of pointer row y is 479 - y: row 0 is the window's top row; a
// pointer outside the window reads black.
TEST_F(ControlStyleMousePickBaseTest, ReadsThePixelUnderThePointerAndNothingOutsideTheWindow)
{
    if (IsSkipped())
    {
        return;
    }
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, GlContext::HEIGHT - 1, GlContext::WIDTH, 1);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(0, 0, GlContext::WIDTH, 1);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    struct Case
    {
        int x, y;
        Colour colour;
    } cases[] = {{320, 0, Colour(1, 0, 0, 1)},   {320, 479, Colour(0, 0, 1, 1)}, {320, 1, Colour(0, 0, 0, 1)},
                 {320, 480, Colour(0, 0, 0, 1)}, {-1, 0, Colour(0, 0, 0, 1)},    {640, 0, Colour(0, 0, 0, 1)}};
    for (const Case& c : cases)
    {
        m_pStyle->MousePos(c.x, c.y);
        const Colour read = m_pStyle->ReadCursorColour();
        EXPECT_TRUE(read == c.colour) << c.x << ", " << c.y << ": " << read.r << " " << read.g << " " << read.b;
    }
}

// The line of sight through (320, 300) meets the ground at about (0, 0,
// 1.46): the farthest of the boxes it crosses in the floor layer.  The
// player runs there.
TEST_F(ControlStyleMousePickBaseTest, AClickOnTheGroundRunsThePlayerToWhereTheSightLineMeetsIt)
{
    if (IsSkipped())
    {
        return;
    }
    Play({}, MakeOrientation(6, 0, 6, 0, 0, 0));
    Click(320, 300);
    EXPECT_EQ(-1, m_pStyle->GetSelectedId());
    const std::vector<VertexBase>& hits = m_pStyle->GetSpaceHits();
    for (const VertexBase& floor : {VertexBase(0, 0, 1), VertexBase(0, 0, 2), VertexBase(0, 0, 3)})
    {
        EXPECT_NE(std::find(hits.begin(), hits.end(), floor), hits.end()) << floor.z;
    }
    EXPECT_EQ(VertexBase(0, 0, 1), m_pStyle->GetTargetPoint());
    AiRunToBehaviour* pRun = dynamic_cast<AiRunToBehaviour*>(m_pStyle->GetCurrentBehaviour());
    ASSERT_NE(pRun, nullptr);
    EXPECT_EQ(VertexBase(0, 0, 1), pRun->GetTarget()->GetBoundingSphere()->GetCentre());
    ASSERT_TRUE(FramesUntil([&] { return pRun->IsDone(); }));
    const VertexBase at = m_pPlayer->GetPosition();
    EXPECT_LT((at.x * at.x) + (at.z - 1) * (at.z - 1), 1.0f);
}

// Nothing of the pick reaches the frame: drawn again with the camera at
// rest, a frame that handles a click on a crate, or on the ground, shows
// exactly what one without a click shows.
TEST_F(ControlStyleMousePickBaseTest, AFrameThatHandlesAClickLooksLikeOneThatDoesNot)
{
    if (IsSkipped())
    {
        return;
    }
    Play({VertexBase(0, 0, -6)}, MakeOrientation(6, 0, 6, 0, 0, 0));
    m_pEngine->Draw();
    const std::vector<unsigned char> plain = GlContext::ReadWindow();
    Click(VertexBase(0, 1, -6));
    EXPECT_EQ(101, m_pStyle->GetSelectedId());
    EXPECT_TRUE(plain == GlContext::ReadWindow());
    Click(320, 300);
    EXPECT_EQ(VertexBase(0, 0, 1), m_pStyle->GetTargetPoint());
    EXPECT_TRUE(plain == GlContext::ReadWindow());
}

// A click on a crate with nothing in hand sends the player to collect it:
// it walks there and takes it.
TEST_F(ControlStyleMousePickBaseTest, AClickOnACrateCollectsIt)
{
    if (IsSkipped())
    {
        return;
    }
    Play({VertexBase(0, 0, -6)}, MakeOrientation(6, 0, 6, 0, 0, 0));
    Click(VertexBase(0, 1, -6));
    EXPECT_EQ(101, m_pStyle->GetSelectedId());
    EXPECT_EQ(VertexBase(0, 0, -6), m_pStyle->GetTargetPoint());
    AiCollectBehaviour* pCollect = dynamic_cast<AiCollectBehaviour*>(m_pStyle->GetCurrentBehaviour());
    ASSERT_NE(pCollect, nullptr);
    EXPECT_EQ(Crate(0), pCollect->GetTarget().GetPtr());
    ASSERT_TRUE(FramesUntil([&] { return Crate(0)->GetState() == TAKEN; }));
    EXPECT_TRUE(m_pPlayer->IsCarryingPiece());
}

// Eight crates: the first seven away from the pointer, the eighth under
// it, drawn in the first one's colour, which now names it.  The room's fog
// plays no part in the pick.
TEST_F(ControlStyleMousePickBaseTest, FindsTheEighthObjectInTheFirstColour)
{
    if (IsSkipped())
    {
        return;
    }
    std::vector<VertexBase> crates;
    for (int i = 0; i < 7; ++i)
    {
        crates.push_back(VertexBase(-20 + 5 * i, 0, -20));
    }
    crates.push_back(VertexBase(0, 0, -6));
    Play(crates, MakeOrientation(6, 0, 6, 0, 0, 0));
    DenseWhiteFog();
    Click(VertexBase(0, 1, -6));
    EXPECT_EQ(108, m_pStyle->GetSelectedId());
    int id = 0;
    for (const Colour& colour : ControlStyleMousePickBase::s_colours)
    {
        ASSERT_TRUE(m_pStyle->GetObjectPickId(colour, &id));
        EXPECT_NE(101, id);
    }
    EXPECT_EQ(Crate(7), m_pStyle->GetCurrentBehaviour()->GetTarget().GetPtr());
}

// The pick starts from a pixel of its own, whatever the buffer held
// there: a depth left nearer than the room hides nothing.
TEST_F(ControlStyleMousePickBaseTest, APickStartsFromAClearedPixelWhateverTheBufferHeld)
{
    if (IsSkipped())
    {
        return;
    }
    Play({VertexBase(0, 0, -6)}, MakeOrientation(6, 0, 6, 0, 0, 0));
    const std::pair<int, int> onCrate = Pointer(VertexBase(0, 1, -6));
    // The click as the shell reports it, handled by the style alone.
    for (bool down : {true, false})
    {
        m_pStyle->MousePos(onCrate.first, onCrate.second);
        m_pStyle->MouseButton(down, false, false);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearDepth(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearDepth(1);
    m_pStyle->Draw();
    EXPECT_EQ(101, m_pStyle->GetSelectedId());
}

// An object that is not resting is no pick: the click goes to the ground
// behind it.
TEST_F(ControlStyleMousePickBaseTest, APickedObjectNotInStateZeroFallsThroughToTheGround)
{
    if (IsSkipped())
    {
        return;
    }
    Play({VertexBase(0, 0, -6)}, MakeOrientation(6, 0, 6, 0, 0, 0));
    Crate(0)->SetState(STATIONARY);
    Click(VertexBase(0, 1, -6));
    EXPECT_EQ(-1, m_pStyle->GetSelectedId());
    EXPECT_NE(nullptr, dynamic_cast<AiRunToBehaviour*>(m_pStyle->GetCurrentBehaviour()));
}

// With a crate in hand a click on any object drops it; just dropped, a
// click on any object turns it; with a crate in reach to take, a click on
// an object does nothing.
TEST_F(ControlStyleMousePickBaseTest, AClickOnAnObjectDropsOrTurnsTheCrateOrDoesNothingByTheAction)
{
    if (IsSkipped())
    {
        return;
    }
    Play({VertexBase(0, 0, -6), VertexBase(-12, 0, 8)}, MakeOrientation(-12, 0, 6, 0, 0, 0));
    TakeableCrate* pHeld = Crate(1);
    m_pPlayer->RefreshHeightServer();
    ASSERT_TRUE(m_pPlayer->ActionTakePiece(pHeld));
    Singleton<SingleNotifier>::Instance()->NotifyPieceTaken(pHeld, m_pPlayer);
    m_pPlayer->UpdatePieceFootprint();
    ASSERT_EQ(PieceMover::ACTION_DROP, m_pPlayer->GetCurrentAction());
    Click(VertexBase(0, 1, -6));
    EXPECT_EQ(UNKNOWN, pHeld->GetState());
    EXPECT_FALSE(m_pPlayer->IsCarryingPiece());
    EXPECT_EQ(nullptr, m_pStyle->GetCurrentBehaviour());

    ASSERT_EQ(PieceMover::ACTION_ROTATE, m_pPlayer->GetCurrentAction());
    const float before = pHeld->GetOrientation()->yRot;
    Click(VertexBase(0, 1, -6));
    EXPECT_NEAR(90, std::fabs(pHeld->GetOrientation()->yRot - before), 1e-3);
    EXPECT_EQ(UNKNOWN, Crate(0)->GetState());
    EXPECT_EQ(nullptr, m_pStyle->GetCurrentBehaviour());

    // Off the crate, beside it: it can be taken.
    m_pPlayer->ResetPieceCanRotate();
    Place(m_pPlayer, -12, 0, 6);
    m_pPlayer->RefreshHeightServer();
    ASSERT_EQ(PieceMover::ACTION_TAKE, m_pPlayer->GetCurrentAction());
    Click(VertexBase(0, 1, -6));
    EXPECT_EQ(101, m_pStyle->GetSelectedId());
    EXPECT_EQ(nullptr, m_pStyle->GetCurrentBehaviour());
    EXPECT_EQ(UNKNOWN, pHeld->GetState());
    EXPECT_FALSE(m_pPlayer->IsCarryingPiece());

    // A click on the ground moves the player: the crate last dropped can no
    // longer be turned.
    m_pPlayer->ActionTakePiece(pHeld);
    m_pPlayer->UpdatePieceFootprint();
    ASSERT_TRUE(m_pPlayer->ActionDropPiece());
    ASSERT_EQ(PieceMover::ACTION_ROTATE, m_pPlayer->GetCurrentAction());
    Click(320, 300);
    EXPECT_FALSE(m_pPlayer->MayRotate());
}
