/*
 * Tests for a character in the world: jumping and falling over a floor, choosing its animation
 * from its speed, riding moving platforms, the pain tint, its bounding sphere, the messages each
 * bad record piece reports, its collision volume and its kept ground triangle. Most tests build a
 * HeightServer floor, place a character with the CharacterWorldTest helpers and step frames before
 * checking the result. The last two tests reach the engine's player through the Engine singleton.
 * Each queued message is delivered only when At moves the engine clock and updates the queue.
 */
#include "world/CharacterGameObject.h"

#include "engine/Engine.h"
#include "support/CharacterFiles.h"
#include "support/CharacterWorld.h"
#include "support/GlContext.h"
#include "support/RecordFile.h"
#include "support/ReportCapture.h"
#include "world/CharacterManager.h"
#include "world/Message.h"
#include "world/Platform.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class CharacterGameObjectTest : public CharacterWorldTest
{
protected:
    // Clears the shared character library so characters loaded by one test never reach the next.
    void TearDown() override { CharacterManager::Instance()->Clear(); }

    // Ground at height 0 reaching from -20 to 20 on both axes, wide enough that no test walks off
    // it.
    static HeightServer Floor()
    {
        HeightServer floor;
        AddFloor(&floor, 0, -20, 20, -20, 20);
        return floor;
    }

    // Only an exact pure red tint counts; the untinted character is white, (1, 1, 1).
    static bool Red(const CharacterGameObject& c)
    {
        float r, g, b;
        c.GetTint(&r, &g, &b);
        return r == 1 && g == 0 && b == 0;
    }
};

TEST_F(CharacterGameObjectTest, VelocitiesSetInTheAirAreDroppedAndLandingZeroesThem)
{
    CharacterGameObject walker;
    Place(&walker, 0, 0, 0);
    GiveGeometry(&walker, Floor());
    walker.SetForwardVel(4);
    walker.SetYRotateVel(90);
    // Standing on the floor, the jump lifts the character a full unit at once and starts its fall.
    walker.Jump();
    EXPECT_TRUE(walker.IsFalling());
    EXPECT_FLOAT_EQ(walker.GetHeight(), 1.0f);

    // A running jump keeps its speed but cannot turn or speed up.
    Frame(&walker);
    // Set in the air, so it is dropped: the speed stays at the 4 set before the jump, and the 90
    // turn never shows in yRot.
    walker.SetForwardVel(9);
    Frame(&walker);
    EXPECT_FLOAT_EQ(walker.GetForwardVel(), 4);
    EXPECT_FLOAT_EQ(walker.GetOrientation()->yRot, 0);
    EXPECT_NEAR(walker.GetOrientation()->z, 0.32f, 1e-5);
    walker.Jump(); // from the air: nothing
    EXPECT_LT(walker.GetHeight(), 1.0f);

    // Only the frame after touchdown zeroes both speeds; the character then rests on the floor at
    // height 0.
    FramesUntilLanded(&walker);
    Frame(&walker);
    EXPECT_FLOAT_EQ(walker.GetForwardVel(), 0);
    EXPECT_FLOAT_EQ(walker.GetYRotateVel(), 0);
    EXPECT_FLOAT_EQ(walker.GetHeight(), 0);
}

TEST_F(CharacterGameObjectTest, AJumpRisesOneUnitOrHalfUnderACeilingOrNotAtAll)
{
    // Distances from the top of the bounding sphere (1.1 above the feet) to
    // a ceiling over it.
    struct Case
    {
        float ceiling; // 0: none
        float raise;   // 0: no jump
    };
    // The top of the sphere is at 1.1, so a ceiling gap of 0.8 puts the ceiling at 1.9. That is
    // too low for a full rise, so the jump rises 0.5. A gap of 0.3 stops the jump, and it never
    // starts to fall.
    for (const Case& c : std::vector<Case>{{0, 1.0f}, {0.8f, 0.5f}, {0.3f, 0}})
    {
        SCOPED_TRACE(c.ceiling);
        HeightServer geometry = Floor();
        if (c.ceiling > 0)
        {
            AddCeiling(&geometry, 1.1f + c.ceiling, -5, 5, -5, 5);
        }
        CharacterGameObject walker;
        Place(&walker, 0, 0, 0);
        GiveGeometry(&walker, geometry);
        walker.Jump();
        EXPECT_FLOAT_EQ(walker.GetHeight(), c.raise);
        EXPECT_EQ(walker.IsFalling(), c.raise > 0);
    }
}

TEST_F(CharacterGameObjectTest, TheAnimationFollowsTheSpeed)
{
    REQUIRE_GL();
    ASSERT_TRUE(LoadFigureLibrary(m_files.Dir()));
    struct Case
    {
        float speed;
        float turn;
        int action;
        bool idle;
    };
    // Action 13 is the walk and 0 the stand. Speeds up to 5 walk and anything above runs. A
    // negative speed or a turn in place shuffles, yet still counts as idle.
    const std::vector<Case> cases = {
        {5.0f, 0, 13, false},   // walk up to the walk limit
        {5.0001f, 0, 1, false}, // run beyond it
        {-1.0f, 0, 13, true},   // walking backward counts as idle
        {0, 30, 13, true},      // shuffle while only turning
        {0, 0, 0, true},        // stand
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.speed);
        CharacterGameObject walker;
        walker.AddMesh(CharacterManager::Instance()->GetCharacter("fig").GetPtr());
        // Run is set first, so each case shows that Recalculate picks the action from the speed
        // rather than keeping the one set.
        walker.SetActionRun();
        walker.SetForwardVel(c.speed);
        walker.SetYRotateVel(c.turn);
        StepFrame(0.04f);
        walker.Recalculate();
        EXPECT_EQ(walker.GetMesh(0)->GetCurrentAction(), c.action);
        EXPECT_EQ(walker.IsIdle(), c.idle);
    }
    // Pain plays out before walking.
    CharacterGameObject hurt;
    hurt.AddMesh(CharacterManager::Instance()->GetCharacter("fig").GetPtr());
    hurt.SetActionPain();
    hurt.SetForwardVel(2);
    StepFrame(0.04f);
    hurt.Recalculate();
    // The pain action (3) is still playing one frame later, although the speed of 2 would
    // otherwise pick the walk.
    EXPECT_EQ(hurt.GetMesh(0)->GetCurrentAction(), 3);
}

TEST_F(CharacterGameObjectTest, APlatformCarriesTheCharacterStandingOnIt)
{
    // A deck that turns a quarter about the origin in one frame, and one
    // that rises along y.
    m_files.Write("deck.leaf", LeafFile(8, "4", 2, UpFacingSquare(-3, 3, 0, -3, 3), false));
    WriteMovingSolid(m_files, "turn.move", "deck.leaf", "rotate\n0\n2250\n0\n");
    WriteMovingSolid(m_files, "lift.move", "deck.leaf", "shm_move\n0\n0\n0\n0\n4\n0\n2\n0\n0\n0\n0\n0\n");
    Platform turning, lifting;
    ASSERT_TRUE(LoadRecord(&turning, "turn.move\n1\n"));
    ASSERT_TRUE(LoadRecord(&lifting, "lift.move\n1\n"));
    turning.SetState(UNKNOWN); // sets it moving
    lifting.SetState(UNKNOWN);
    StepFrame(0.04f);
    turning.Update();
    lifting.Update();
    Orientation lifted;
    lifting.GetOrientationDelta(&lifted);
    // The lift must have risen this frame, or the height check below would pass on a rider that
    // was never moved.
    ASSERT_GT(lifted.y, 0);

    CharacterGameObject rider;
    Place(&rider, 2, 0, 0);
    // The collision ties the rider to the platform, and Recalculate then applies the platform's
    // movement for the frame. A quarter turn about the origin carries (2, 0) to (0, -2) and turns
    // the heading from 0 to 90, so the forward vector becomes (1, 0).
    turning.HandlePlayerCollision(&rider);
    EXPECT_EQ(rider.GetPlatform(), &turning);
    rider.Recalculate();
    EXPECT_NEAR(rider.GetOrientation()->x, 0, 1e-5);
    EXPECT_NEAR(rider.GetOrientation()->z, -2, 1e-5);
    EXPECT_NEAR(rider.GetOrientation()->yRot, 90, 1e-3);
    float x, z;
    rider.GetForwardVector(&x, &z);
    EXPECT_NEAR(x, 1, 1e-6);
    EXPECT_NEAR(z, 0, 1e-6);

    // On the lift, the rider rises by the lift's y delta only, so its z stays at -2.
    lifting.HandlePlayerCollision(&rider);
    rider.Recalculate();
    EXPECT_FLOAT_EQ(rider.GetHeight(), lifted.y);
    EXPECT_NEAR(rider.GetOrientation()->z, -2, 1e-5);
}

TEST_F(CharacterGameObjectTest, ThePainFlashLastsThePainTime)
{
    CharacterGameObject walker;
    walker.SetActionPain();
    EXPECT_TRUE(Red(walker));
    // Twelve steps of 0.04 s reach 0.48 s and the tint is still red; the thirteenth, at 0.52 s,
    // clears it. The pain time therefore lies between the two.
    for (int i = 0; i < 12; ++i)
    {
        StepFrame(0.04f);
        walker.Recalculate();
    }
    EXPECT_TRUE(Red(walker)); // 0.48 s
    StepFrame(0.04f);
    walker.Recalculate();
    EXPECT_FALSE(Red(walker)); // 0.52 s: white again
    float r, g, b;
    walker.GetTint(&r, &g, &b);
    EXPECT_EQ(r + g + b, 3);
}

TEST_F(CharacterGameObjectTest, TheSphereSitsAboveTheFeetAndAheadAlongTheHeading)
{
    CharacterGameObject walker;
    // With no spheres loaded, the sphere sits 0.6 above the feet with radius 0.5.
    Place(&walker, 1, 2, 3, 90);
    EXPECT_EQ(walker.GetBoundingSphere()->GetCentre(), VertexBase(1, 2.6f, 3));
    EXPECT_FLOAT_EQ(walker.GetBoundingSphere()->GetRadius(), 0.5f);

    m_files.Write("spheres.txt", "1\n2\n0.7\n0.2\n0\n1.0\n0.8\n0.3\n");
    File file;
    ASSERT_TRUE(file.OpenRead("spheres.txt"));
    // The loaded sphere sits 0.8 above the feet and 0.3 ahead, with radius 1.0. Heading 90 points
    // along +x, so feet at (1, 2, 3) give a centre of (1.3, 2.8, 3).
    ASSERT_TRUE(walker.LoadBoundingSpheres(&file));
    EXPECT_EQ(walker.GetBoundingSphere()->GetCentre(), VertexBase(1.3f, 2.8f, 3));
    EXPECT_FLOAT_EQ(walker.GetBoundingSphere()->GetRadius(), 1.0f);
}

TEST_F(CharacterGameObjectTest, EachBadRecordPieceReportsItsMessage)
{
    REQUIRE_GL();
    ASSERT_TRUE(LoadFigureLibrary(m_files.Dir()));
    WriteBoxSolid(m_files, "box.comp", 0.7f, 1.8f);
    typedef std::function<bool(CharacterGameObject*, File*)> Loader;
    const Loader meshes = [](CharacterGameObject* c, File* f) { return c->Load(f); };
    const Loader volume = [](CharacterGameObject* c, File* f) { return c->LoadCollisionVolume(f); };
    const Loader spheres = [](CharacterGameObject* c, File* f) { return c->LoadBoundingSpheres(f); };
    struct Case
    {
        Loader load;
        std::string record;
        std::string message; // empty: it loads
    };
    const std::vector<Case> cases = {
        {meshes, "2\nfig\nplain\n", ""},
        {meshes, "", "Expected number of meshes."},
        {meshes, "2\nfig\n", "Expected mesh name."},
        {meshes, "1\nnobody\n", "Bad mesh name: nobody"},
        {volume, "box.comp\n", ""},
        {volume, "", "Expected collision volume name."},
        {volume, "none.comp\n", "Bad collision volume name."},
        {spheres, "", "Expected number of bounding spheres."},
        {spheres, "1\n0.5\n0.6\n", "Failed to load bounding sphere."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record);
        // The same first line precedes every piece. A failure must leave its message last, with a
        // line starting "record.txt, Line " just before it.
        m_files.Write("record.txt", "1\n" + c.record);
        File file;
        ASSERT_TRUE(file.OpenRead("record.txt"));
        CharacterGameObject walker;
        ReportCapture reports;
        EXPECT_EQ(c.load(&walker, &file), c.message.empty());
        if (!c.message.empty())
        {
            ASSERT_FALSE(reports.Lines().empty());
            EXPECT_EQ(reports.Lines().back(), c.message);
            EXPECT_EQ(reports.Lines()[reports.Lines().size() - 2].rfind("record.txt, Line ", 0), 0u);
        }
    }
}

TEST_F(CharacterGameObjectTest, ADeadOrFadingCharacterBlocksNothing)
{
    WriteBoxSolid(m_files, "box.comp", 0.7f, 1.8f);
    m_files.Write("volume.txt", "1\nbox.comp\n");
    File file;
    ASSERT_TRUE(file.OpenRead("volume.txt"));
    CharacterGameObject walker;
    ASSERT_TRUE(walker.LoadCollisionVolume(&file));
    Place(&walker, 5, 0, 0, 90);
    walker.RefreshHeightServer();
    const HeightServer* pVolume = walker.GetCollisionVol();
    ASSERT_TRUE(pVolume);
    // The box has six faces of two triangles each, 12 in all; RefreshHeightServer is called first
    // so the volume is placed at the character.
    EXPECT_EQ(pVolume->GetNumHeightPolys() + pVolume->GetNumWallPolys(), 12);
    // Placed at the character: its top is ground 1.8 above the feet.
    float top = 0;
    EXPECT_TRUE(pVolume->GetHeight(5, 0, &top));
    EXPECT_FLOAT_EQ(top, 1.8f);
    // Once dead or fading, the character hands out no volume at all, so nothing can collide with
    // it.
    for (State s : {DEAD, FADING})
    {
        walker.SetState(s);
        EXPECT_FALSE(walker.GetCollisionVol()) << s;
    }
}

TEST_F(CharacterGameObjectTest, ACachedGroundPolyNeverOutlivesAChangeOfTheOwnServer)
{
    // A slope rising 0.5 a unit along +z.
    HeightServer slope;
    slope.InsertPoly(TestPlane(VertexBase(-5, -2.5f, -5), VertexBase(-5, 2.5f, 5), VertexBase(5, 2.5f, 5)));
    slope.InsertPoly(TestPlane(VertexBase(-5, -2.5f, -5), VertexBase(5, 2.5f, 5), VertexBase(5, -2.5f, -5)));
    CharacterGameObject walker;
    Place(&walker, 0, 0, 0);
    walker.AddToHeightServer(slope);
    // The slope rises 0.5 a unit, so the kept triangle puts the character at z 0.4 on height 0.4 ×
    // 0.5 = 0.2.
    walker.Forward(0.2f); // finds the ground and keeps it
    EXPECT_FLOAT_EQ(walker.GetHeight(), 0);
    walker.Forward(0.2f); // follows it
    EXPECT_FLOAT_EQ(walker.GetHeight(), 0.2f);

    // Adding triangles moves the server's storage: the kept poly is dropped
    // (the address checker catches a poly that dangles).
    HeightServer more;
    // 64 strips of two triangles each are enough to make the server's storage grow.
    for (int i = 0; i < 64; ++i)
    {
        AddFloor(&more, -50, 100 + i, 101 + i, 0, 1);
    }
    walker.AddToHeightServer(more);
    // A search afresh leaves the height where it was, 0.2. The next step follows the new triangle
    // to z 0.8, that is 0.4.
    walker.Forward(0.2f);
    EXPECT_FLOAT_EQ(walker.GetHeight(), 0.2f); // looked for afresh
    walker.Forward(0.2f);
    EXPECT_FLOAT_EQ(walker.GetHeight(), 0.4f);
    // Refreshing also drops the kept triangle, so this step's search leaves the height at 0.4.
    walker.RefreshHeightServer();
    walker.Forward(0.2f);
    EXPECT_FLOAT_EQ(walker.GetHeight(), 0.4f);
}

// Messages to id 0 reach the engine's player, a character.
class PlayerMessageTest : public CharacterWorldTest
{
protected:
    Player* ThePlayer() { return Engine::Instance()->GetPlayer(); }
    void Send(Message* pMessage) { Engine::Instance()->SendGameMessage(pMessage); }
    // Moves the engine clock to t and delivers every queued message that is due by then.
    void At(double t)
    {
        Engine::Instance()->SetElapsedTime(t);
        Engine::Instance()->UpdateMessageQueue();
    }
    // A message for the player with the forward-speed code and its argument v, delivered after the
    // given delay.
    static PlayerMessage* Fwd(float v, float delay = 0)
    {
        return new PlayerMessage("character fwd vel", delay, 0, 0, CharacterGameObject::CHARACTER_FWD_VEL, v);
    }
};

TEST_F(PlayerMessageTest, AMessageActsAsTheDirectCall)
{
    // Messages without a delay act as soon as they are sent, so the later speed replaces the
    // earlier one.
    Send(Fwd(3));
    Send(Fwd(4)); // the second in a frame wins
    EXPECT_FLOAT_EQ(ThePlayer()->GetForwardVel(), 4);
    // Delayed by 0.1 s, so nothing changes until the clock passes 0.1.
    Send(new PlayerMessage("character rotate vel", 0.1f, 0, 0, CharacterGameObject::CHARACTER_ROTATE_VEL, 45));
    EXPECT_FLOAT_EQ(ThePlayer()->GetYRotateVel(), 0);
    At(0.2);
    EXPECT_FLOAT_EQ(ThePlayer()->GetYRotateVel(), 45);

    // The private codes read an argument only from a player message.
    Send(new Message("character fwd vel", 0, 0, 0, CharacterGameObject::CHARACTER_FWD_VEL));
    Send(new PlayerMessage("other", 0, 0, 0, 10004, 7));
    EXPECT_FLOAT_EQ(ThePlayer()->GetForwardVel(), 4);
    EXPECT_EQ(ThePlayer()->GetState(), UNKNOWN);

    HeightServer floor;
    AddFloor(&floor, 0, -5, 5, -5, 5);
    GiveGeometry(ThePlayer(), floor);
    Send(new PlayerMessage("player jump", 0, 0, 0, CharacterGameObject::PLAYER_JUMP, 0));
    EXPECT_TRUE(ThePlayer()->IsFalling());
}

TEST_F(PlayerMessageTest, ADelayedMessageSentAgainWhileQueuedKeepsItsArgument)
{
    SharedPtr<Message> pMessage = Fwd(6, 0.1f);
    At(0);
    Send(pMessage.GetPtr());
    At(0.05);
    // The first send is due at 0.1 and acts at 0.12. The copy, due at 0.15, still carries 6 and
    // acts at 0.2, after the speed was reset to 0.
    Send(pMessage.GetPtr()); // still waiting: a copy goes into the queue
    At(0.12);
    EXPECT_FLOAT_EQ(ThePlayer()->GetForwardVel(), 6);
    ThePlayer()->SetForwardVel(0);
    At(0.2);
    EXPECT_FLOAT_EQ(ThePlayer()->GetForwardVel(), 6);
}

} // namespace
