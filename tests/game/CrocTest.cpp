/*
 * Tests a crocodile character: which state changes its rules allow, how touching the player,
 * chicks and missiles changes its state, how it picks a home or a chick to run to, and its frozen
 * colour, plus two behaviours on a plain Npc. The fixture builds level 1 from the meadow room with
 * the croc at the origin. Force sets a state through the base class, bypassing the croc's rules,
 * so each case can start anywhere. Timed changes arrive only when AdvanceTo moves the engine clock
 * and delivers the queued messages, so the tests reset the frame clock before counting seconds.
 */
#include "game/Croc.h"

#include "game/Chick.h"
#include "game/CrocHome.h"
#include "game/IdleBehaviour.h"
#include "game/StopBehaviour.h"
#include "support/BuiltWorld.h"
#include "support/CharacterWorld.h"
#include "support/PerspectiveView.h"
#include "support/RecordingState.h"
#include "world/CharacterManager.h"
#include "world/Level.h"
#include "world/Missile.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// A crocodile of our data set (the fox's look) at the origin of a level of
// the meadow, with the messages of the level delivered to their objects.
class CrocTest : public BuiltWorldTest
{
protected:
    // Steps run in order: the base SetUp may mark the test skipped, and then nothing is built. The
    // character list must be loaded before the fox's look is taken for the croc. The croc is added
    // to the level and placed before its height server is refreshed.
    void SetUp() override
    {
        BuiltWorldTest::SetUp();
        if (IsSkipped())
        {
            return;
        }
        // The engine is switched at once to a recording state of its own, with a fresh log, before
        // the level is made.
        RecordingState::Register("croc_test", &RecordingState::FreshLog());
        m_pEngine->ChangeState("croc_test", Engine::IMMEDIATE);
        ASSERT_TRUE(CharacterManager::Instance()->LoadCharacters("charlist.txt"));
        m_pLevel = new Level;
        m_pLevel->SetId(1);
        SharedPtr<Room> pRoom(new Room(1, 1));
        ASSERT_TRUE(pRoom->Load("meadow.room"));
        m_pLevel->AddRoom(pRoom);
        m_pLevel->SetRoomId(1);
        m_pCroc = new Croc;
        m_pCroc->SetId(300);
        m_pCroc->SetRoomId(1);
        // No other comment in this file explains these sphere numbers, so they are used as given.
        m_pCroc->SetSphereParams(0.6f, 0, 0.8f, 0);
        m_pCroc->AddMesh(CharacterManager::Instance()->GetCharacter("fox").GetPtr());
        m_pLevel->AddGameObject(m_pCroc.GetPtr());
        Place(m_pCroc.GetPtr(), 0, 0, 0);
        m_pCroc->RefreshHeightServer();
    }
    // The croc is released before the character list is cleared, so it no longer holds a character
    // when the list empties.
    void TearDown() override
    {
        m_pCroc = SharedPtr<Croc>();
        CharacterManager::Instance()->Clear();
        BuiltWorldTest::TearDown();
    }

    // The crocodile put in a state without its rules.
    void Force(State s) { m_pCroc->CharacterGameObject::SetState(s); }

    // A chick of the given id in room 1 at (x, 0, z). Its state is set through the base class, so
    // any state, CAPTURED included, can be given without the chick's own rules. It defaults to
    // UNKNOWN.
    SharedPtr<Chick> AddChick(int id, float x, float z, State state = UNKNOWN)
    {
        SharedPtr<Chick> pChick(new Chick);
        pChick->SetId(id);
        pChick->SetRoomId(1);
        pChick->SetSphereParams(0.3f, 0, 0.6f, 0);
        Place(pChick.GetPtr(), x, 0, z);
        pChick->CharacterGameObject::SetState(state);
        m_pLevel->AddGameObject(pChick.GetPtr());
        return pChick;
    }
    // A home has only a bounding sphere of radius 1 centred one unit up at (x, z), and no
    // orientation.
    SharedPtr<CrocHome> AddHome(int id, float x, float z)
    {
        SharedPtr<CrocHome> pHome(new CrocHome);
        pHome->SetId(id);
        pHome->SetRoomId(1);
        pHome->SetSphere(BoundingSphere(VertexBase(x, 1, z), 1));
        m_pLevel->AddGameObject(pHome.GetPtr());
        return pHome;
    }
    // Delivers the messages due by then.
    void AdvanceTo(double seconds)
    {
        // Messages timed at or before the given second are delivered. For example, a freeze at 0
        // that ends a second later is delivered by AdvanceTo(1.01) but not by AdvanceTo(0.99).
        m_pEngine->SetElapsedTime(seconds);
        m_pEngine->UpdateMessageQueue();
    }

    SharedPtr<Level> m_pLevel;
    SharedPtr<Croc> m_pCroc;
};

} // namespace

// Each case forces the start state and sets the `before` marker behaviour, then asks for a state.
// The behaviour stays `before` whenever a request installs nothing. For example, FROZEN asked
// CHASE stays FROZEN with `before`, while CHASE asked CHASE stays CHASE without installing chase
// again.
TEST_F(CrocTest, TakesAStateOnlyFromTheStatesItsRulesAllow)
{
    if (IsSkipped())
    {
        return;
    }
    Behaviour* const idle = m_pCroc->GetIdleBehaviour();
    Behaviour* const chase = m_pCroc->GetChaseBehaviour();
    Behaviour* const home = m_pCroc->GetRunHomeBehaviour();
    Behaviour* const frozen = m_pCroc->GetFrozenBehaviour();
    Behaviour* const before = m_pCroc->GetTestBehaviour();
    struct Case
    {
        State from, requested, result;
        Behaviour* behaviour;
    } cases[] = {
        {OUT_OF_PLAY, RISE_FROM_DEAD, UNKNOWN, idle}, {UNKNOWN, RISE_FROM_DEAD, UNKNOWN, before},
        {UNKNOWN, CHASE, CHASE, chase},               {RUN_HOME, CHASE, CHASE, chase},
        {FROZEN, CHASE, FROZEN, before},              {DEAD, CHASE, DEAD, before},
        {UNKNOWN, FROZEN, FROZEN, frozen},            {RUN_HOME, FROZEN, FROZEN, frozen},
        {CHASE, FROZEN, FROZEN, frozen},              {FADING, FROZEN, FADING, before},
        {RUN_HOME, UNKNOWN, UNKNOWN, idle},           {CHASE, UNKNOWN, UNKNOWN, idle},
        {FROZEN, UNKNOWN, UNKNOWN, idle},             {RISE_FROM_DEAD, UNKNOWN, UNKNOWN, idle},
        {DEAD, UNKNOWN, DEAD, before},                {UNKNOWN, RUN_HOME, RUN_HOME, home},
        {CHASE, RUN_HOME, RUN_HOME, home},            {FROZEN, RUN_HOME, FROZEN, before},
        {RISE_FROM_DEAD, RUN_HOME, RISE_FROM_DEAD, before}, {CHASE, DEAD, DEAD, before},
        {UNKNOWN, FADING, FADING, before},            {FROZEN, OUT_OF_PLAY, OUT_OF_PLAY, before},
        {UNKNOWN, AI_COLLECT, UNKNOWN, before},       {CHASE, CHASE, CHASE, before},
    };
    for (const Case& c : cases)
    {
        Force(c.from);
        // The marker is set after Force, so a behaviour other than `before` can only come from the
        // SetState below.
        m_pCroc->SetBehaviour(before);
        m_pCroc->SetState(c.requested);
        EXPECT_EQ(c.result, m_pCroc->GetState()) << StateStrings[c.from] << " asked " << StateStrings[c.requested];
        EXPECT_EQ(c.behaviour, m_pCroc->GetBehaviour())
            << StateStrings[c.from] << " asked " << StateStrings[c.requested];
    }
}

// Touching the player freezes it once, until the player leaves; a second
// later it idles again.
TEST_F(CrocTest, FreezesOncePerTouchOfThePlayer)
{
    if (IsSkipped())
    {
        return;
    }
    // The clock starts at zero, so the times given to AdvanceTo count from the first touch.
    ResetFrameClock();
    Player* pPlayer = m_pEngine->GetPlayer();
    m_pCroc->HandlePlayerCollision(pPlayer);
    EXPECT_EQ(FROZEN, m_pCroc->GetState());
    AdvanceTo(1.01);
    EXPECT_EQ(UNKNOWN, m_pCroc->GetState());
    // The player is still touching, so there is no second freeze.
    m_pCroc->HandlePlayerCollision(pPlayer);
    EXPECT_EQ(UNKNOWN, m_pCroc->GetState());
    // A touch with no player counts as the player having left, so the next touch freezes it again.
    m_pCroc->HandlePlayerCollision(0);
    m_pCroc->HandlePlayerCollision(pPlayer);
    EXPECT_EQ(FROZEN, m_pCroc->GetState());
}

// A chick is put out of play only when the croc is UNKNOWN or CHASE and the chick is UNKNOWN. The
// croc's and the chick's states are both forced, and each case uses a new id from 400 up.
TEST_F(CrocTest, LosesAChickInPlayOnlyWhileItCanHunt)
{
    if (IsSkipped())
    {
        return;
    }
    struct Case
    {
        State croc, chick;
        bool lost;
    } cases[] = {{UNKNOWN, UNKNOWN, true},       {CHASE, UNKNOWN, true},       {UNKNOWN, CAPTURED, false},
                 {UNKNOWN, JUST_HATCHED, false}, {FROZEN, UNKNOWN, false},     {DEAD, UNKNOWN, false},
                 {RISE_FROM_DEAD, UNKNOWN, false}, {OUT_OF_PLAY, UNKNOWN, false}};
    int id = 400;
    for (const Case& c : cases)
    {
        Force(c.croc);
        SharedPtr<Chick> pChick = AddChick(id++, 1, 0, c.chick);
        m_pCroc->HandleObjectCollision(pChick.GetPtr());
        EXPECT_EQ(c.lost ? OUT_OF_PLAY : c.chick, pChick->GetState())
            << StateStrings[c.croc] << " meets " << StateStrings[c.chick];
        // A catch makes it choose at once: with no chick left it goes home.
        if (c.lost)
        {
            EXPECT_EQ(RUN_HOME, m_pCroc->GetState());
        }
        // Each case's chick is put out of play, so in later cases it does not count as a chick
        // still in play when the croc decides.
        pChick->CharacterGameObject::SetState(OUT_OF_PLAY);
    }
}

// With no homes, RUN_HOME leaves no target. Among homes at distances 5, 8 and about 4.24 from the
// origin, it runs to the one at (-8, 0). Up to 100 frames of 0.04 s give it four seconds to get
// there.
TEST_F(CrocTest, RunsToTheFartherOfItsRoomsHomes)
{
    if (IsSkipped())
    {
        return;
    }
    EXPECT_FALSE(m_pCroc->GetHome());
    m_pCroc->SetState(RUN_HOME);
    EXPECT_FALSE(m_pCroc->GetRunHomeBehaviour()->GetTarget());

    // Back to UNKNOWN, a state the rules allow to move to RUN_HOME, so the second request picks a
    // target again.
    Force(UNKNOWN);
    AddHome(500, 0, 5);
    SharedPtr<CrocHome> pFar = AddHome(501, -8, 0);
    AddHome(502, 3, -3);
    m_pCroc->SetState(RUN_HOME);
    EXPECT_EQ(pFar.GetPtr(), m_pCroc->GetRunHomeBehaviour()->GetTarget().GetPtr());

    // There it idles.
    for (int i = 0; i < 100 && m_pCroc->GetState() == RUN_HOME; ++i)
    {
        StepFrame(0.04f);
        m_pCroc->Update();
    }
    EXPECT_EQ(UNKNOWN, m_pCroc->GetState());
    EXPECT_NEAR(-8, m_pCroc->GetPosition().x, 1.0f);
}

// Only a chick strictly within the range is chased, the nearest of them.
TEST_F(CrocTest, ChasesTheNearestChickStrictlyInRange)
{
    if (IsSkipped())
    {
        return;
    }
    // The range is set before Init, so the decision below uses 5.
    m_pEngine->SetConfigValue("croc_idle_chase_dist", "5");
    CrocDecideBehaviour::Init();
    // At exactly 5 the chick is not strictly in range, so the forced decision finds no chick and
    // sends the croc home.
    AddChick(400, 5, 0);
    m_pCroc->GetChaseBehaviour()->ForceDecision();
    EXPECT_EQ(RUN_HOME, m_pCroc->GetState());

    Force(UNKNOWN);
    // At 4.99 this chick is in range, but the chick at (3, 3), about 4.24 away, is nearer. The
    // CAPTURED chick is not one it may chase.
    AddChick(401, 0, -4.99f);
    SharedPtr<Chick> pNearest = AddChick(402, 3, 3);
    AddChick(403, 0, 4.5f, CAPTURED);
    m_pCroc->GetChaseBehaviour()->ForceDecision();
    EXPECT_EQ(CHASE, m_pCroc->GetState());
    EXPECT_EQ(pNearest.GetPtr(), m_pCroc->GetChaseBehaviour()->GetTarget().GetPtr());
}

// The first missile freezes it for three seconds; a second within them
// kills it.  Dead, it fades, leaves play and rises again 12 seconds after
// its death.
TEST_F(CrocTest, TwoMissilesKillItAndItRisesTwelveSecondsLater)
{
    if (IsSkipped())
    {
        return;
    }
    ResetFrameClock();
    Missile missile(0, Orientation(), 10, 0.5f);
    EXPECT_TRUE(m_pCroc->HandleMissileCollision(missile));
    EXPECT_EQ(FROZEN, m_pCroc->GetState());
    // At 2 s it is still within the three frozen seconds, so the second hit kills it.
    AdvanceTo(2.0);
    EXPECT_TRUE(m_pCroc->HandleMissileCollision(missile));
    EXPECT_EQ(DEAD, m_pCroc->GetState());
    // Dead at 2 s: it is FADING by 7.01 s and OUT_OF_PLAY by 12.01 s. It rises only after 14 s (2
    // + 12) with full health and idle behaviour.
    AdvanceTo(7.01);
    EXPECT_EQ(FADING, m_pCroc->GetState());
    AdvanceTo(12.01);
    EXPECT_EQ(OUT_OF_PLAY, m_pCroc->GetState());
    AdvanceTo(13.99);
    EXPECT_EQ(OUT_OF_PLAY, m_pCroc->GetState());
    AdvanceTo(14.01);
    EXPECT_EQ(UNKNOWN, m_pCroc->GetState());
    EXPECT_EQ(Croc::START_HEALTH, m_pCroc->GetHealth());
    EXPECT_EQ(m_pCroc->GetIdleBehaviour(), m_pCroc->GetBehaviour());
}

// With lighting off, the pixel where the body point (0, 0.5, 0) projects shows the croc's own
// colour. The lambda redraws and reads that pixel, so the plain and frozen draws can be compared.
TEST_F(CrocTest, IsDrawnBlueWhileFrozen)
{
    if (IsSkipped())
    {
        return;
    }
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    auto draw = [&]() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        PerspectiveView(45, 0.5, 100, VertexBase(0, 1.5f, 5), VertexBase(0, 0.5f, 0));
        m_pCroc->Draw();
        const GlContext::Point body = GlContext::Project(0, 0.5f, 0);
        return GlContext::ReadPixel(body.x, body.y);
    };
    const GlContext::Rgb plain = draw();
    // The pixel must be lit, so it is the croc and not the black background.
    ASSERT_GT(plain.r + plain.g, 40);
    Force(FROZEN);
    const GlContext::Rgb frozen = draw();
    // Frozen, red and green are halved and blue is unchanged, each within 2.
    EXPECT_NEAR(plain.r / 2, frozen.r, 2);
    EXPECT_NEAR(plain.g / 2, frozen.g, 2);
    EXPECT_NEAR(plain.b, frozen.b, 2);
}

using IdleBehaviourTest = CharacterWorldTest;

// Braking at one unit a second a second: from 5 it rests after 5 seconds,
// about 12.5 further on (less the frame steps' share), never going back.
TEST_F(IdleBehaviourTest, BringsACharacterToRestWithoutReversing)
{
    // The first frame plus 123 loop frames make 124 frames of 0.04 s, which is 4.96 s. Speed 5
    // braking at 1 per second is then 0.04, still above zero. Two more frames reach 5.04 s, where
    // the speed is 0 and not negative. It rests near 5 × 5 / 2 = 12.5.
    HeightServer floor;
    AddFloor(&floor, 0, -40, 40, -40, 40);
    SharedPtr<Npc> pNpc(new Npc);
    pNpc->SetSphereParams(0.5f, 0, 0.6f, 0);
    GiveGeometry(pNpc.GetPtr(), floor);
    pNpc->SetForwardVel(5);
    pNpc->SetYRotateVel(30);
    SharedPtr<IdleBehaviour> pIdle(new IdleBehaviour);
    pNpc->SetBehaviour(pIdle.GetPtr());
    StepFrame(0.04f);
    pNpc->Update();
    // The turn stops in the very first frame, unlike the forward speed, which brakes gradually.
    EXPECT_EQ(0, pNpc->GetYRotateVel());
    float z = pNpc->GetPosition().z;
    for (int i = 1; i < 124; ++i)
    {
        StepFrame(0.04f);
        pNpc->Update();
        // z never decreases, so braking never moves it backwards.
        ASSERT_GE(pNpc->GetPosition().z, z);
        z = pNpc->GetPosition().z;
    }
    EXPECT_GT(pNpc->GetForwardVel(), 0);
    for (int i = 0; i < 2; ++i)
    {
        StepFrame(0.04f);
        pNpc->Update();
    }
    EXPECT_EQ(0, pNpc->GetForwardVel());
    const float rest = pNpc->GetPosition().z;
    EXPECT_NEAR(12.5f, rest, 0.4f);
    for (int i = 0; i < 25; ++i)
    {
        StepFrame(0.04f);
        pNpc->Update();
    }
    EXPECT_EQ(0, pNpc->GetForwardVel());
    EXPECT_EQ(rest, pNpc->GetPosition().z);
    pNpc->SetBehaviour(0);
}

using StopBehaviourTest = CharacterWorldTest;

// Speed, acceleration and turn are all cleared in the first frame, before they move it. It stays
// at the origin with no turn.
TEST_F(StopBehaviourTest, HaltsACharacterInItsFirstFrame)
{
    HeightServer floor;
    AddFloor(&floor, 0, -40, 40, -40, 40);
    SharedPtr<Npc> pNpc(new Npc);
    GiveGeometry(pNpc.GetPtr(), floor);
    pNpc->SetForwardVel(5);
    pNpc->SetForwardAccel(2);
    pNpc->SetYRotateVel(30);
    pNpc->SetBehaviour(new StopBehaviour);
    StepFrame(0.04f);
    pNpc->Update();
    EXPECT_EQ(0, pNpc->GetForwardVel());
    EXPECT_EQ(0, pNpc->GetForwardAccel());
    EXPECT_EQ(0, pNpc->GetYRotateVel());
    EXPECT_EQ(VertexBase(0, 0, 0), pNpc->GetPosition());
    EXPECT_EQ(0, pNpc->GetOrientation()->yRot);
    pNpc->SetBehaviour(0);
}
