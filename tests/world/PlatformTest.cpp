// Platforms, hazards and missiles: their records, how states drive a
// platform's motion, the player carried on a turning platform by the
// running state's frame, hurting once per touch, and a missile's flight.
#include "world/Platform.h"

#include "engine/Engine.h"
#include "engine/EngineRunningBase.h"
#include "foundation/Angle.h"
#include "support/CharacterWorld.h"
#include "support/GlContext.h"
#include "support/RecordFile.h"
#include "support/ReportCapture.h"
#include "support/TestRoom.h"
#include "world/BadPlatform.h"
#include "world/BadThing.h"
#include "world/Blocker.h"
#include "world/Level.h"
#include "world/Missile.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

typedef std::vector<std::string> Lines;

// A deck 6 x 6 at height 0.5 over the origin, and moving solids of it.
class PlatformTest : public CharacterWorldTest
{
protected:
    void SetUp() override
    {
        CharacterWorldTest::SetUp();
        m_files.Write("deck.leaf", LeafFile(8, "4", 2, UpFacingSquare(-3, 3, 0.5f, -3, 3), false));
        // 45 degrees a second about y.
        WriteMovingSolid(m_files, "turn.move", "deck.leaf", "rotate\n0\n45\n0\n");
        // From the origin to x = 4 in one second, once.
        WriteMovingSolid(m_files, "slide.move", "deck.leaf",
                         "blocker\n0\n0\n0\n0\n0\n0\n4\n0\n0\n0\n0\n0\n1\n");
    }

    // So many frames of 0.04 s for each platform.
    static void Frames(int count, const std::vector<Platform*>& platforms)
    {
        for (int i = 0; i < count; ++i)
        {
            StepFrame(0.04f);
            for (Platform* pPlatform : platforms)
            {
                pPlatform->Update();
            }
        }
    }

    static Orientation Delta(const Platform& platform)
    {
        Orientation delta;
        platform.GetOrientationDelta(&delta);
        return delta;
    }

    static bool Red(const CharacterGameObject& c)
    {
        float r, g, b;
        c.GetTint(&r, &g, &b);
        return r == 1 && g == 0 && b == 0;
    }
};

} // namespace

TEST_F(PlatformTest, RecordsAreReadAndBrokenOnesSayWhatIsMissing)
{
    BadPlatform badPlatform;
    ASSERT_TRUE(LoadRecord(&badPlatform, "turn.move\n1\n2.5\n"));
    EXPECT_FLOAT_EQ(badPlatform.GetPlayerDamage(), 2.5f);
    EXPECT_TRUE(badPlatform.IsBad());
    ASSERT_TRUE(badPlatform.GetBoundingSphere());
    EXPECT_NEAR(badPlatform.GetBoundingSphere()->GetRadius(), std::sqrt(18.0f), 1e-4);
    BadThing badThing;
    ASSERT_TRUE(LoadRecord(&badThing, "1\n2\n3\n0.5\n7\n"));
    EXPECT_EQ(badThing.GetBoundingSphere()->GetCentre(), VertexBase(1, 2, 3));
    EXPECT_FLOAT_EQ(badThing.GetBoundingSphere()->GetRadius(), 0.5f);
    EXPECT_FLOAT_EQ(badThing.GetPlayerDamage(), 7);
    EXPECT_FALSE(badThing.IsBad());

    const struct
    {
        SharedPtr<GameObject> (*make)();
        const char* record;
        const char* message;
    } cases[] = {
        {&NewObject<Platform>, "", "Expected Solid name."},
        {&NewObject<Platform>, "deck.leaf\n", "Moving solid is wrong type."},
        {&NewObject<Platform>, "nowhere.move\n", "Moving solid is wrong type."},
        {&NewObject<Platform>, "turn.move\n", "Expected initial platform state."},
        {&NewObject<BadPlatform>, "turn.move\n1\n", "Expected player damage."},
        {&NewObject<BadPlatform>, "turn.move\n", "Expected initial platform state."},
        {&NewObject<BadThing>, "0\n0\n0\n", "Failed to load bounding sphere radius"},
        {&NewObject<BadThing>, "0\n0\n0\n1\n", "Expected player damage."},
    };
    for (const auto& c : cases)
    {
        SharedPtr<GameObject> pObject = c.make();
        EXPECT_EQ(FailureReport([&] { return LoadRecord(pObject.GetPtr(), c.record); }, 1), Lines({c.message}))
            << pObject->GetTypeName() << " " << c.record;
    }
}

TEST_F(PlatformTest, StateZeroKeepsAStillPlatformStillAndSetsAMovingOneGoing)
{
    Platform still, moving;
    ASSERT_TRUE(LoadRecord(&still, "turn.move\n0\n"));
    ASSERT_TRUE(LoadRecord(&moving, "turn.move\n1\n"));
    still.SetState(UNKNOWN);
    moving.SetState(UNKNOWN);
    EXPECT_EQ(still.GetState(), UNKNOWN);
    EXPECT_EQ(moving.GetState(), MOVING);

    // A second of turning: the moving deck's corners reach x = 3.5, and its
    // surface went with it.
    Frames(25, {&still, &moving});
    EXPECT_TRUE(Delta(still) == Orientation());
    EXPECT_NEAR(Delta(moving).yRot, 1.8f, 1e-4);
    float y = 0;
    EXPECT_FALSE(still.GetHeightServer().GetHeight(3.5f, 0, &y));
    EXPECT_TRUE(still.GetHeightServer().GetHeight(2.9f, 0, &y));
    ASSERT_TRUE(moving.GetHeightServer().GetHeight(3.5f, 0, &y));
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(moving.GetRotationCentre(), VertexBase(0, 0, 0));

    // Stopped, it carries no one: its change of this frame is nothing.
    moving.SetState(STATIONARY);
    Frames(1, {&moving});
    EXPECT_TRUE(Delta(moving) == Orientation());
    EXPECT_TRUE(moving.GetHeightServer().GetHeight(3.5f, 0, &y));
    moving.SetState(MOVING);
    Frames(1, {&moving});
    EXPECT_NEAR(Delta(moving).yRot, 1.8f, 1e-4);
}

TEST_F(PlatformTest, PlatformWithoutARecordKeepsItsPoseAndState)
{
    Platform bare;
    Blocker bareBlocker;
    for (Platform* pPlatform : std::vector<Platform*>{&bare, &bareBlocker})
    {
        pPlatform->SetState(MOVING);
        Frames(1, {pPlatform});
        pPlatform->RefreshHeightServer();
        pPlatform->Draw();
        EXPECT_EQ(pPlatform->GetState(), UNKNOWN);
        EXPECT_FALSE(pPlatform->GetBoundingSphere());
        EXPECT_FALSE(pPlatform->GetOrientation());
        EXPECT_TRUE(Delta(*pPlatform) == Orientation());
        EXPECT_EQ(pPlatform->GetHeightServer().GetNumHeightPolys(), 0);
    }
}

TEST_F(PlatformTest, BlockerOnlyRestartsOrResetsItsMotion)
{
    Blocker blocker;
    ASSERT_TRUE(LoadRecord(&blocker, "slide.move\n1\n"));
    // State 0 leaves it at rest, whatever its record says.
    blocker.SetState(UNKNOWN);
    Frames(5, {&blocker});
    EXPECT_EQ(blocker.GetState(), UNKNOWN);
    EXPECT_NEAR(blocker.GetRotationCentre().x, 0, 1e-5);

    blocker.SetState(MOVING);
    Frames(30, {&blocker});
    EXPECT_EQ(blocker.GetState(), MOVING);
    EXPECT_FLOAT_EQ(blocker.GetRotationCentre().x, 4);
    blocker.SetState(STATIONARY);
    EXPECT_EQ(blocker.GetState(), STATIONARY);
    // Back to the start, and one frame of the slide from there.
    blocker.SetState(UNKNOWN);
    EXPECT_NEAR(blocker.GetRotationCentre().x, 0.16f, 1e-5);
    blocker.SetState(MOVING);
    Frames(30, {&blocker});
    EXPECT_FLOAT_EQ(blocker.GetRotationCentre().x, 4);
}

TEST_F(PlatformTest, HazardsHurtOncePerTouch)
{
    BadPlatform badPlatform;
    ASSERT_TRUE(LoadRecord(&badPlatform, "turn.move\n0\n1\n"));
    BadThing badThing;
    ASSERT_TRUE(LoadRecord(&badThing, "0\n0\n0\n1\n1\n"));
    for (GameObject* pHazard : std::vector<GameObject*>{&badPlatform, &badThing})
    {
        CharacterGameObject player;
        const auto heal = [&] { player.SetColourTimer(0, 1, 1, 1); };
        pHazard->HandlePlayerCollision(&player);
        EXPECT_TRUE(Red(player)) << pHazard->GetTypeName();
        heal();
        for (int frame = 0; frame < 4; ++frame)
        {
            pHazard->HandlePlayerCollision(&player);
        }
        EXPECT_FALSE(Red(player)) << pHazard->GetTypeName();
        pHazard->HandlePlayerCollision(0);
        EXPECT_FALSE(Red(player)) << pHazard->GetTypeName();
        pHazard->HandlePlayerCollision(&player);
        EXPECT_TRUE(Red(player)) << pHazard->GetTypeName();
    }
    // A bad platform still carries whoever it touches.
    CharacterGameObject rider;
    badPlatform.HandlePlayerCollision(&rider);
    EXPECT_EQ(rider.GetPlatform(), &badPlatform);
}

namespace
{

// The running state's frame over a level, with no camera.
class Riding : public EngineRunningBase
{
public:
    explicit Riding(Level* pLevel) { m_pLevel = pLevel; }
    void DoCameraWork() override {}
};

} // namespace

// The player stands on the turning deck and the running state runs its
// frames: the player keeps its distance to the centre, turns as the deck
// turns and stands on the deck's surface, which its combined height server
// holds.
TEST_F(PlatformTest, PlayerOnATurningPlatformTurnsWithIt)
{
    REQUIRE_GL(); // entering the room lights it
    m_files.Write("floor.leaf", LeafFile(8, "4", 2, UpFacingSquare(-50, 50, 0, -50, 50), false));
    m_files.Write("floor.comp", CompositeFile({{"floor.leaf", 0, 0, 0, 0}}));
    SharedPtr<Level> pLevel(new Level);
    pLevel->SetId(1);
    pLevel->AddRoom(RoomOfScene(1, 1, "floor.comp"));
    pLevel->SetRoomId(1);
    SharedPtr<Platform> pPlatform(new Platform);
    ASSERT_TRUE(LoadRecord(pPlatform.GetPtr(), "turn.move\n1\n"));
    pPlatform->SetId(5);
    pPlatform->SetRoomId(1);
    pLevel->AddGameObject(pPlatform);
    pPlatform->SetState(UNKNOWN);

    Player* pPlayer = Engine::Instance()->GetPlayer();
    Place(pPlayer, 2, 0.5f, 0);
    Riding running(pLevel.GetPtr());
    // The first frame finds the player on the deck; from then on it rides.
    StepFrame(0.04f);
    running.Update();
    ASSERT_EQ(pPlayer->GetPlatform(), pPlatform.GetPtr());
    const float startHeading = pPlayer->GetOrientation()->yRot;
    const int frames = 40;
    for (int i = 0; i < frames; ++i)
    {
        StepFrame(0.04f);
        running.Update();
    }
    const Orientation& o = *pPlayer->GetOrientation();
    const float turned = frames * 0.04f * 45;
    EXPECT_NEAR(std::sqrt(o.x * o.x + o.z * o.z), 2, 1e-3);
    EXPECT_NEAR(o.yRot - startHeading, turned, 1e-2);
    // Turned about the centre by the same angle: heading h faces (sin h, cos h).
    EXPECT_NEAR(o.x, 2 * std::cos(DegToRad(turned)), 1e-3);
    EXPECT_NEAR(o.z, -2 * std::sin(DegToRad(turned)), 1e-3);
    EXPECT_FLOAT_EQ(o.y, 0.5f);
    EXPECT_FALSE(pPlayer->IsFalling());
    float y = 0;
    ASSERT_TRUE(pPlayer->GetHeightServer().GetHeight(o.x, o.z, &y));
    EXPECT_FLOAT_EQ(y, 0.5f);

    Engine::Instance()->ClearGameObjects();
    pPlayer->SetActivePlatform(0);
    pPlayer->SetLevel(0);
}

namespace
{

class MissileTest : public CharacterWorldTest
{
protected:
    // Flies the missile for so many frames of 0.04 s.
    static void Fly(Missile* pMissile, int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            StepFrame(0.04f);
            pMissile->Update();
        }
    }
    static HeightServer Ground()
    {
        HeightServer ground;
        AddFloor(&ground, 0, -50, 50, -50, 50);
        return ground;
    }
};

} // namespace

TEST_F(MissileTest, FliesAlongItsHeadingRisesFirstAndDiesOnTheGround)
{
    Orientation start;
    start.y = 10;
    start.yRot = 90;
    Missile missile(0, start, 4, 0.2f);
    missile.AddToHeightServer(Ground());
    Fly(&missile, 1);
    EXPECT_GT(missile.GetPosition().y, 10);
    Fly(&missile, 24);
    EXPECT_NEAR(missile.GetPosition().x, 4, 1e-4);
    EXPECT_NEAR(missile.GetPosition().z, 0, 1e-5);
    EXPECT_FALSE(missile.IsDead());

    int frames = 0;
    while (!missile.IsDead() && frames < 200)
    {
        Fly(&missile, 1);
        ++frames;
    }
    ASSERT_TRUE(missile.IsDead());
    const VertexBase fell = missile.GetPosition();
    EXPECT_LE(fell.y, 0);
    EXPECT_NEAR(fell.x, 4 + frames * 0.04f * 4, 1e-3);
    // Dead, it stays where it fell.
    Fly(&missile, 5);
    EXPECT_EQ(missile.GetPosition(), fell);
    EXPECT_EQ(missile.GetBoundingSphere()->GetCentre(), fell);
}

TEST_F(MissileTest, MissileStartedBelowTheGroundIsDeadAtOnce)
{
    Orientation start;
    start.y = -1;
    Missile missile(0, start, 4, 0.2f);
    missile.AddToHeightServer(Ground());
    Fly(&missile, 1);
    EXPECT_TRUE(missile.IsDead());
    // Without ground below it flies on.
    Missile lost(0, start, 4, 0.2f);
    Fly(&lost, 1);
    EXPECT_FALSE(lost.IsDead());
}
