/*
 * Tests the player control styles against a player on a floor: rotate keys, directional keys and a
 * joystick each set speed, yaw rate or facing, and Frame then steps the world. Most checks read
 * the player's forward velocity, forward acceleration, yaw rate and orientation right after a key
 * call and again after counted frames. The crate tests build a yard and share engine singletons
 * (the notifier, the move memorizer, the cooperation group manager and the visibility graph),
 * which the action button changes as it takes, drops and rotates a crate. The last test checks how
 * ControlStyle::ER finds the running state and keeps it once found.
 */
#include "states/ControlStyle.h"

#include "ai/CooperationGroup.h"
#include "ai/SingleCooperationGroupManager.h"
#include "ai/SingleNotifier.h"
#include "engine/FirstPersonCamera.h"
#include "states/ControlStyleDirectionalKeys.h"
#include "states/ControlStyleJoystick.h"
#include "states/ControlStyleRotateKeys.h"
#include "states/EngineRunning.h"
#include "support/CrateYard.h"
#include "support/PlayerOnFloor.h"
#include "support/RecordingState.h"
#include "world/SingleMoveMemorizer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <vector>

using namespace Trevalder;

namespace
{

using ControlStyleMoves = PlayerOnFloorTest;
// The forward acceleration a released movement key leaves behind; tests compare against this
// constant rather than a literal.
const float SLOW = ControlStyleMovePlayerBase::SLOW_TO_STOP;

TEST_F(ControlStyleMoves, TheForwardKeyWalksThenRunsUpToExactlyTheRunSpeed)
{
    ControlStyleRotateKeys keys;
    keys.PlusUp(true);
    // Pressing sets the walk speed 4.0 at once, before any frame is stepped.
    EXPECT_EQ(Velocity(), 4.0f);
    EXPECT_TRUE(keys.IsWalking());

    // 13 frames of 1/32 s reach 0.40625 s: walking until 0.4 s has passed.
    for (int frame = 1; frame <= 13; ++frame)
    {
        Frame(&keys);
        ASSERT_EQ(Velocity(), 4.0f) << frame;
    }
    // Once the walking phase ends the player starts to accelerate.
    EXPECT_EQ(m_pPlayer->GetForwardAccel(), 1.0f);
    // Then 1.0 per second.
    for (int frame = 1; frame <= 32; ++frame)
    {
        Frame(&keys);
    }
    // 32 frames of 1/32 s make one second, so 4.0 + 1.0 = 5.0; FLOAT_EQ allows for the rounding of
    // summed steps.
    EXPECT_FLOAT_EQ(Velocity(), 5.0f);
    EXPECT_TRUE(keys.IsWalking());
    // Past 12.0 it is held at exactly 12.0.
    for (int frame = 0; frame < 250; ++frame)
    {
        Frame(&keys);
    }
    EXPECT_EQ(Velocity(), 12.0f);
    EXPECT_EQ(m_pPlayer->GetForwardAccel(), 0.0f);
    EXPECT_FALSE(keys.IsWalking());
    // A rough check of travel along +z after several seconds of walking and running.
    EXPECT_GT(m_pPlayer->GetOrientation()->z, 50.0f); // it went forward (+z)

    keys.PlusUp(false);
    EXPECT_EQ(m_pPlayer->GetForwardAccel(), SLOW);
    // Thirty frames are enough for the coast at SLOW to end at exactly 0.
    for (int frame = 0; frame < 30; ++frame)
    {
        Frame(&keys);
    }
    EXPECT_EQ(Velocity(), 0.0f);
}

TEST_F(ControlStyleMoves, TheBackwardKeyHoldsHalfTheWalkSpeedAndStopsOnRelease)
{
    ControlStyleRotateKeys keys;
    keys.PlusDown(true);
    for (int frame = 0; frame < 40; ++frame)
    {
        Frame(&keys);
        // ASSERT inside the loop stops at the first frame whose speed differs and reports that
        // frame.
        ASSERT_EQ(Velocity(), -2.0f) << frame;
    }
    // Backing up moves the player toward -z.
    EXPECT_LT(m_pPlayer->GetOrientation()->z, -2.0f);
    keys.PlusDown(false);
    Frame(&keys);
    EXPECT_EQ(Velocity(), 0.0f);
    EXPECT_EQ(m_pPlayer->GetForwardAccel(), 0.0f);
}

TEST_F(ControlStyleMoves, EitherTurnKeyReleasedStopsTurning)
{
    ControlStyleRotateKeys keys;
    keys.PlusLeft(true);
    EXPECT_EQ(m_pPlayer->GetYRotateVel(), 200.0f);
    Frame(&keys);
    // One frame at the turn rate adds 200 * DT degrees of yaw.
    EXPECT_FLOAT_EQ(Yaw(), 200.0f * DT); // left makes the yaw grow
    keys.PlusRight(true);
    EXPECT_EQ(m_pPlayer->GetYRotateVel(), -200.0f);
    keys.PlusLeft(false); // right still held
    // Releasing either turn key zeroes the rate, even while the other key is still held.
    EXPECT_EQ(m_pPlayer->GetYRotateVel(), 0.0f);
}

TEST_F(ControlStyleMoves, KeysMoveNothingWhileThePlayerFalls)
{
    ControlStyleRotateKeys keys;
    m_pPlayer->SetFalling(true);
    keys.PlusUp(true);
    keys.PlusLeft(true);
    EXPECT_EQ(Velocity(), 0.0f);
    EXPECT_EQ(m_pPlayer->GetYRotateVel(), 0.0f);
    EXPECT_FALSE(keys.IsWalking());
    // A release while falling must leave the acceleration alone, so a value set by hand shows that
    // nothing touched it.
    m_pPlayer->SetForwardAccel(0.5f);
    keys.PlusUp(false);
    EXPECT_EQ(m_pPlayer->GetForwardAccel(), 0.5f);
}

TEST_F(ControlStyleMoves, DirectionalKeysFaceTheirDirectionAndWalkThere)
{
    // Each case holds the key handler to press, the yaw it must set and the unit direction of the
    // walk.
    struct Case
    {
        void (ControlStyleDirectionalKeys::*key)(bool);
        float yaw;
        float dx, dz; // the way the player walks
    };
    const std::vector<Case> cases = {
        {&ControlStyleDirectionalKeys::PlusUp, 0, 0, 1},
        {&ControlStyleDirectionalKeys::PlusDown, 180, 0, -1},
        {&ControlStyleDirectionalKeys::PlusLeft, 90, 1, 0},
        {&ControlStyleDirectionalKeys::PlusRight, 270, -1, 0},
    };
    for (const Case& c : cases)
    {
        // Every case starts at the origin facing 45, so the yaw check proves that the key set the
        // facing.
        Place(m_pPlayer, 0, 0, 0, 45);
        m_pPlayer->SetForwardAccel(0);
        ControlStyleDirectionalKeys keys;
        (keys.*c.key)(true);
        EXPECT_EQ(Yaw(), c.yaw);
        EXPECT_EQ(Velocity(), 4.0f);
        Frame(&keys);
        const Orientation& o = *m_pPlayer->GetOrientation();
        // One frame at walk speed 4 moves 4 * DT along the key's direction; the tolerance allows
        // for trigonometric rounding.
        EXPECT_NEAR(o.x, c.dx * 4.0f * DT, 1e-4f) << c.yaw;
        EXPECT_NEAR(o.z, c.dz * 4.0f * DT, 1e-4f) << c.yaw;

        // Released: the same facing (set again), coasting to a stop.
        m_pPlayer->GetOrientation()->SetYRot(10);
        (keys.*c.key)(false);
        EXPECT_EQ(Yaw(), c.yaw);
        EXPECT_EQ(m_pPlayer->GetForwardAccel(), SLOW);
    }
}

TEST_F(ControlStyleMoves, LeftReleasedWhileUpIsHeldFacesLeftAndStops)
{
    ControlStyleDirectionalKeys keys;
    keys.PlusUp(true);
    keys.PlusLeft(true);
    // Releasing left while up is held keeps the left facing of 90 and coasts rather than turning
    // back to up.
    keys.PlusLeft(false);
    EXPECT_EQ(Yaw(), 90.0f);
    EXPECT_EQ(m_pPlayer->GetForwardAccel(), SLOW);
    EXPECT_FALSE(keys.IsWalking());

    // Falling, a key still turns the player but moves it no more.
    m_pPlayer->SetFalling(true);
    m_pPlayer->SetForwardAccel(0);
    keys.PlusDown(true);
    EXPECT_EQ(Yaw(), 180.0f);
    EXPECT_EQ(m_pPlayer->GetForwardAccel(), 0.0f);
}

// Installs a first-person camera with a yaw of 30 on the running state, so every stick heading
// below includes that offset.
class ControlStyleStick : public PlayerOnFloorTest
{
protected:
    void SetUp() override
    {
        PlayerOnFloorTest::SetUp();
        // The stick steers relative to the running state's camera.
        FirstPersonCamera* pCamera = new FirstPersonCamera;
        ER()->SetCameraStyle(pCamera);
        pCamera->GetOrientation()->yRot = 30;
    }
};

TEST_F(ControlStyleStick, ADeflectionOfExactlyTheThresholdStoresTheHeadingButDoesNotMove)
{
    ControlStyleJoystick stick;
    stick.JoyX(-0.5f);
    stick.JoyY(0);
    Frame(&stick);
    // With x = -0.5 and y = 0 the deflection is 0.5 and the heading is 180 - 90 + 30 = 120; at
    // exactly the threshold the player neither walks nor turns.
    EXPECT_EQ(stick.GetDeflection(), 0.5f);
    EXPECT_FLOAT_EQ(stick.GetHeading(), 180.0f - 90.0f + 30.0f);
    EXPECT_EQ(Velocity(), 0.0f);
    EXPECT_EQ(Yaw(), 0.0f);
}

TEST_F(ControlStyleStick, PushedItWalksTowardItsHeadingAndRunsNoFasterThanTheRunSpeed)
{
    ControlStyleJoystick stick;
    stick.JoyX(0);
    stick.JoyY(1);
    Frame(&stick);
    // A full push up walks at 4 with acceleration 1 and faces the camera's 30.
    EXPECT_EQ(Velocity(), 4.0f);
    EXPECT_EQ(m_pPlayer->GetForwardAccel(), 1.0f);
    EXPECT_FLOAT_EQ(Yaw(), 30.0f); // straight up the stick: the camera's heading

    // 400 frames are 12.5 s, long enough to reach the 12.0 clamp.
    for (int frame = 0; frame < 400; ++frame)
    {
        Frame(&stick);
    }
    EXPECT_EQ(Velocity(), 12.0f);
    EXPECT_EQ(m_pPlayer->GetForwardAccel(), 0.0f);

    // Centred: no turning, slowing to a stop.
    m_pPlayer->SetYRotateVel(50);
    // A deflection this small counts as centred, so the reported deflection is 0.
    stick.JoyY(0.00004f);
    Frame(&stick);
    EXPECT_EQ(stick.GetDeflection(), 0.0f);
    EXPECT_EQ(m_pPlayer->GetYRotateVel(), 0.0f);
    EXPECT_EQ(m_pPlayer->GetForwardAccel(), SLOW);
    for (int frame = 0; frame < 30; ++frame)
    {
        Frame(&stick);
    }
    EXPECT_EQ(Velocity(), 0.0f);
}

// Another carrier, which logs what the notifier tells it: the crate and its
// heading then.
class ListeningCarrier : public PieceMover
{
public:
    // Registering in the constructor makes each instance listen from the moment it is built,
    // before any test step runs.
    ListeningCarrier() { Singleton<SingleNotifier>::Instance()->Register(this); }
    void NotifyPieceTaken(Takeable* pPiece, bool) override { Log("taken", pPiece); }
    void NotifyPieceDropped(Takeable* pPiece, bool) override { Log("dropped", pPiece); }
    std::vector<std::string> heard;

private:
    void Log(const char* what, Takeable* pPiece)
    {
        std::ostringstream os;
        // Records the crate's id and yaw at the moment of each notification, so a rotation shows
        // its heading before and after.
        os << what << " " << pPiece->GetId() << " at " << pPiece->GetOrientation()->yRot;
        heard.push_back(os.str());
    }
};

// A yard of flat ground with 2 x 2 x 2 crates; the player, with its usual
// sphere, in it and in the group "name"; the graph built for the yard.
class ControlStyleAction : public CharacterWorldTest
{
protected:
    // The crate is added before the visibility graph is recalculated, so the graph includes it.
    void SetUp() override
    {
        CharacterWorldTest::SetUp();
        WriteYardFiles(m_files);
        m_pYard.reset(new CrateYard(1, "ground.leaf"));
        m_pCrate = m_pYard->AddCrate("box.comp", 0, 0, 0);
        EngineRunningVisGraph::RecalcVisGraph(m_pYard->GetLevel());
        Engine::Instance()->SetConfigValue("piece_particle", "box.comp");
        // Clearing the memorizer lets a test count only its own moves.
        Singleton<SingleMoveMemorizer>::Instance()->Clear();
        m_pPlayer = Engine::Instance()->GetPlayer();
        m_pPlayer->SetSphereParams(0.5f, 0, 0.6f, 0);
        m_pPlayer->SetLevel(m_pYard->GetLevel());
        ASSERT_TRUE(m_pPlayer->LoadExplosion());
        Singleton<SingleCooperationGroupManager>::Instance()->JoinOrCreateGroup(m_pPlayer, "name");
        // Places the player 1.8 in front of the crate at the origin, within reach of the action
        // button.
        Stand(0, -1.8f);
    }
    void TearDown() override { m_pYard.reset(); }

    // The player stands there and updates as in play (judging where a
    // carried crate would land).
    void Stand(float x, float z)
    {
        Place(m_pPlayer, x, 0, z);
        // The height is refreshed and Update runs so the player's judgement of where a carried
        // crate would land matches this spot.
        m_pPlayer->RefreshHeightServer();
        m_pPlayer->Update();
    }

    std::unique_ptr<CrateYard> m_pYard;
    TakeableCrate* m_pCrate = 0;
    Player* m_pPlayer = 0;
    ControlStyleRotateKeys m_keys;
    ListeningCarrier m_other;
};

TEST_F(ControlStyleAction, TakesDropsAndRotatesACrateAnnouncingEachMove)
{
    const int id = m_pCrate->GetId();
    const std::string crate = std::to_string(id);
    // A release of the button does nothing.
    m_keys.Blue(false);
    EXPECT_EQ(m_pCrate->GetState(), UNKNOWN);

    m_keys.Blue(true);
    EXPECT_TRUE(m_pPlayer->IsCarryingPiece());
    EXPECT_EQ(m_pCrate->GetState(), TAKEN);
    EXPECT_EQ(m_other.heard, (std::vector<std::string>{"taken " + crate + " at 0"}));

    // The drop lands on whole coordinates 6 and 4 rather than at the player's 6.3 and 4.2.
    Stand(6.3f, 4.2f);
    m_keys.Blue(true);
    EXPECT_FALSE(m_pPlayer->IsCarryingPiece());
    EXPECT_EQ(m_pCrate->GetState(), UNKNOWN);
    EXPECT_EQ(m_pCrate->GetOrientation()->x, 6.0f);
    EXPECT_EQ(m_pCrate->GetOrientation()->z, 4.0f);
    // The drop is memorized as one move, and the player's group marks the crate as used.
    EXPECT_EQ(Singleton<SingleMoveMemorizer>::Instance()->Size(), 1);
    EXPECT_TRUE(CooperationGroup::Of(m_pPlayer)->IsPieceUsed(id));
    // The graph follows: the crate's marker stands at its new place.
    EXPECT_TRUE(EngineRunningVisGraph::GetVisibilityGraph()->IsNode(VertexBase(6, 3, 4)));

    // A rotation where it rests: a take at the old heading, a drop at the new.
    m_other.heard.clear();
    // Pressing again right after the drop rotates the crate by 90 in place.
    m_keys.Blue(true);
    EXPECT_EQ(m_pCrate->GetOrientation()->yRot, 90.0f);
    EXPECT_EQ(m_other.heard, (std::vector<std::string>{"taken " + crate + " at 0", "dropped " + crate + " at 90"}));
    EXPECT_EQ(m_pCrate->GetState(), UNKNOWN);

    // A rotation refused (the crate meets another already) says nothing.
    m_other.heard.clear();
    // A second crate at 6.5, 4.5 overlaps where the rotated crate would be, so the rotation is
    // refused.
    m_pYard->AddCrate("box.comp", 6.5f, 0, 4.5f);
    m_keys.Blue(true);
    EXPECT_EQ(m_pCrate->GetOrientation()->yRot, 90.0f);
    EXPECT_TRUE(m_other.heard.empty());

    // Nothing to do: nothing happens.
    m_pPlayer->ResetPieceCanRotate();
    Stand(20, 20);
    m_keys.Blue(true);
    EXPECT_TRUE(m_other.heard.empty());
    EXPECT_FALSE(m_pPlayer->IsCarryingPiece());
}

TEST_F(ControlStyleAction, AnyMoveEndsTheChanceToRotateTheCrateJustDropped)
{
    ControlStyleDirectionalKeys arrows;
    ControlStyleJoystick stick;
    const std::vector<std::function<void()>> moves = {
        [&] { m_keys.PlusLeft(true); },
        [&] { m_keys.PlusDown(false); },
        [&] { arrows.PlusRight(true); },
        [&] {
            stick.JoyX(0.2f); // short of moving the player
            stick.Update();
        },
        [&] {
            // In the air a key moves nothing, but the chance is gone.
            m_pPlayer->SetFalling(true);
            m_keys.PlusUp(true);
            EXPECT_EQ(m_pPlayer->GetForwardVel(), 0.0f);
            m_pPlayer->SetFalling(false);
        },
    };
    float x = 0;
    // Each round takes the crate from 1.8 beside it and drops it 4 further along x, so every move
    // starts with a fresh rotate chance.
    for (size_t i = 0; i < moves.size(); ++i)
    {
        // Take the crate from beside it and drop it 4 along.
        Stand(x, m_pCrate->GetOrientation()->z - 1.8f);
        m_keys.Blue(true);
        x += 4;
        Stand(x + 0.2f, 0.2f);
        m_keys.Blue(true);
        // The chance exists right after the drop, so the check after the move shows that the move
        // ended it.
        ASSERT_TRUE(m_pPlayer->MayRotate()) << i;
        // Zeroing the forward velocity lets the falling case see only what its key did.
        m_pPlayer->SetForwardVel(0);
        moves[i]();
        EXPECT_FALSE(m_pPlayer->MayRotate()) << i;
    }
}

TEST(ControlStyle, TheRunningStateIsLookedUpUntilOneIsFound)
{
    std::vector<std::string>& log = RecordingState::FreshLog();
    Engine* pEngine = Engine::Instance();
    RecordingState::Register(EngineRunning::Name, &log);
    // Only a recording state is registered under the running state's name, so ER finds no running
    // state.
    EXPECT_EQ(ControlStyle::ER(), nullptr);
    EngineRunning* pRunning = new EngineRunning;
    // hold keeps the running state alive for the rest of the test.
    SharedPtr<EngineState> hold(pRunning);
    pEngine->RegisterEngineState(EngineRunning::Name, pRunning);
    EXPECT_EQ(ControlStyle::ER(), pRunning);
    // Kept once found.
    RecordingState::Register(EngineRunning::Name, &log);
    // Registering the recording state again does not replace the pointer already found.
    EXPECT_EQ(ControlStyle::ER(), pRunning);
}

} // namespace
