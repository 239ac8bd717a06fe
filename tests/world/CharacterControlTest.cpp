/*
 * Tests of character movement. Each test builds a HeightServer of floors, walls and ceilings with
 * the fixture's helpers, places a character, gives it that geometry, runs one or more frames and
 * checks where the character ended and whether it is falling. The cases cover stepping up or down
 * within the step height, falls and when they hurt, walls pushing a move back, a corner, ceilings,
 * and clamping to a level's play area. Every case builds fresh geometry and a fresh character, so
 * nothing carries over between cases.
 */
#include "world/CharacterControl.h"

#include "support/CharacterWorld.h"
#include "world/Level.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class CharacterControlTest : public CharacterWorldTest
{
};

TEST_F(CharacterControlTest, InitReadsTheMovementSettings)
{
    // These statics are read with no call in the test body, so the fixture must set them before
    // the test runs; the stepping cases below are measured against the 0.6 step height.
    EXPECT_FLOAT_EQ(CharacterControl::s_smallestReverseDistance, 0.02f);
    EXPECT_FLOAT_EQ(CharacterControl::s_smallestFallingReverseDistance, 0.4f);
    EXPECT_FLOAT_EQ(CharacterControl::s_smallestDotProduct, 0.001f);
    EXPECT_FLOAT_EQ(CharacterControl::s_stepHeight, 0.6f);
    EXPECT_TRUE(IsPlayerCode(10001));
    EXPECT_FALSE(IsPlayerCode(10000));
}

TEST_F(CharacterControlTest, GroundWithinAStepIsTakenHigherIsNot)
{
    struct Case
    {
        const char* what;
        bool floor;      // ground at 0 everywhere
        float slab;      // a slab under the feet at this height, or none
        float y;         // where the character stands after a frame
        bool falling;
    };
    // NONE marks a case with no slab; the check below compares against it exactly and never treats
    // it as a real height.
    const float NONE = -1e9f;
    // With a 0.6 step, a slab 0.5 up is climbed, while 0.7 up is refused and the walker stays at
    // 0. With no floor, a slab 0.5 down is stepped down to, 0.7 down is past the step and starts a
    // fall from 0.
    const std::vector<Case> cases = {
        {"0.5 above is stepped onto", true, 0.5f, 0.5f, false},
        {"0.7 above is refused", true, 0.7f, 0, false},
        {"1.0 above is not seen", true, 1.0f, 0, false},
        {"0.5 below is stepped down to", false, -0.5f, -0.5f, false},
        {"0.7 below starts a fall", false, -0.7f, 0, true},
        {"no ground starts a fall", false, NONE, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        HeightServer geometry;
        if (c.floor)
        {
            AddFloor(&geometry, 0, -10, 10, -10, 10);
        }
        if (c.slab != NONE)
        {
            AddFloor(&geometry, c.slab, -2, 2, -2, 2);
        }
        CharacterGameObject walker;
        Place(&walker, 0, 0, 0);
        GiveGeometry(&walker, geometry);
        Frame(&walker);
        EXPECT_FLOAT_EQ(walker.GetHeight(), c.y);
        EXPECT_EQ(walker.IsFalling(), c.falling);
        if (c.falling)
        {
            // A fall that starts in this frame records 0, the height it began at, not where the
            // character has got to.
            EXPECT_FLOAT_EQ(walker.GetHeightFallenFrom(), 0);
        }
    }
}

// Records the falls that hurt.
class Faller : public CharacterGameObject
{
public:
    void FellFromHeight(float h) override
    {
        // The height is recorded and then passed on to the base, so the base's handling, including
        // the tint checked below, still runs.
        falls.push_back(h);
        CharacterGameObject::FellFromHeight(h);
    }
    std::vector<float> falls;
};

TEST_F(CharacterControlTest, FallsFromMoreThanTwoHurtACharacterAndFromFourThePlayer)
{
    struct Case
    {
        float drop;
        bool hurtsCharacter;
        bool hurtsPlayer;
    };
    // The thresholds are traced at three drops: 2 hurts neither, 3 hurts only the plain character,
    // and 4 hurts the player as well.
    for (const Case& c : std::vector<Case>{{2.0f, false, false}, {3.0f, true, false}, {4.0f, true, true}})
    {
        SCOPED_TRACE(c.drop);
        HeightServer floor;
        AddFloor(&floor, 0, -10, 10, -10, 10);

        Faller faller;
        Player player;
        // The Faller and the Player fall the same drop onto the same floor, so the two thresholds
        // are compared under one geometry.
        for (CharacterGameObject* pC : {static_cast<CharacterGameObject*>(&faller),
                                        static_cast<CharacterGameObject*>(&player)})
        {
            Place(pC, 0, c.drop, 0);
            GiveGeometry(pC, floor);
            Frame(pC);
            EXPECT_TRUE(pC->IsFalling());
            // Stepping stops as soon as height reaches 0, so the tint is read at the landing
            // itself; the 100-frame cap ends the loop if the character never lands.
            for (int i = 0; i < 100 && pC->GetHeight() > 0; ++i)
            {
                Frame(pC);
            }
            // Just landed: the pain flash shows whether the fall hurt.
            float r, g, b;
            pC->GetTint(&r, &g, &b);
            // A green of 0 in the tint is taken as the pain flash.
            EXPECT_EQ(g == 0, pC == &player ? c.hurtsPlayer : c.hurtsCharacter);
            FramesUntilLanded(pC);
            EXPECT_FALSE(pC->IsFalling());
            EXPECT_FLOAT_EQ(pC->GetHeight(), 0);
        }
        // Only the Faller records falls, so the list holds exactly the drop when the fall hurt and
        // is empty otherwise.
        EXPECT_EQ(faller.falls, c.hurtsCharacter ? std::vector<float>{c.drop} : std::vector<float>{});
    }
}

// A wall along x at z = 2 facing -z, towards a character at z < 2.
HeightServer WallAhead()
{
    HeightServer geometry;
    AddFloor(&geometry, 0, -10, 10, -10, 10);
    AddWall(&geometry, 10, 2, -10, 2, -1, 3);
    return geometry;
}

TEST_F(CharacterControlTest, AWallPushesAMoveBackByHowDirectlyItPressed)
{
    struct Case
    {
        const char* what;
        float z;       // start
        float heading; // degrees; 0 is +z
        float speed;   // units a second, for one 0.04 s frame
        float endX, endZ;
    };
    // A 0.04 s frame at speed 5 moves 0.2. Head-on, z would go from 1.4 to 1.6 and is pushed back
    // to 1.4. At heading 80, the 0.2·sin80 ≈ 0.197 along the wall stays in x and the 0.2·cos80 ≈
    // 0.035 into it is lost. Receding at 0.5, the walker moves 0.02 back from 1.55 to 1.53.
    const float s80 = std::sin(80 / 180.0 * 3.14159265359), c80 = std::cos(80 / 180.0 * 3.14159265359);
    const std::vector<Case> cases = {
        // Straight in: pushed back the whole move, to where it started.
        {"head-on", 1.4f, 0, 5, 0, 1.4f},
        // Along the wall: keeps the move along it, loses the move into it.
        {"shallow", 1.48f, 80, 5, 0.2f * s80, 1.48f},
        // Leaving a wall the sphere still touches: the move stands.
        {"receding", 1.55f, 180, 0.5f, 0, 1.53f},
    };
    (void)c80;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CharacterGameObject walker;
        Place(&walker, 0, 0, c.z, c.heading);
        GiveGeometry(&walker, WallAhead());
        walker.SetForwardVel(c.speed);
        Frame(&walker);
        EXPECT_NEAR(walker.GetOrientation()->x, c.endX, 1e-4);
        EXPECT_NEAR(walker.GetOrientation()->z, c.endZ, 1e-4);
    }
}

TEST_F(CharacterControlTest, InACornerNoSlideGetsClearSoTheCharacterStays)
{
    HeightServer geometry = WallAhead();
    AddWall(&geometry, 2, -10, 2, 10, -1, 3); // at x = 2, facing -x
    CharacterGameObject walker;
    // A heading of 30 points into both the wall at z = 2 and the one at x = 2, so sliding along
    // either is blocked and both coordinates stay at 1.45.
    Place(&walker, 1.45f, 0, 1.45f, 30);
    GiveGeometry(&walker, geometry);
    walker.SetForwardVel(5);
    Frame(&walker);
    EXPECT_NEAR(walker.GetOrientation()->x, 1.45f, 1e-4);
    EXPECT_NEAR(walker.GetOrientation()->z, 1.45f, 1e-4);
}

TEST_F(CharacterControlTest, ACharacterThatDoesNotMoveIsNotPushedOffAWallItTouches)
{
    CharacterGameObject walker;
    Place(&walker, 0, 0, 1.7f);
    GiveGeometry(&walker, WallAhead());
    // With no speed, the walker stays at 1.7 even though its sphere touches the wall.
    Frame(&walker);
    EXPECT_FLOAT_EQ(walker.GetOrientation()->z, 1.7f);
    // Moving at all, it is pushed out by at least the least push.
    walker.SetForwardVel(-0.01f);
    // At -0.01 for 0.04 s the walker moves 0.0004 away from the wall, and that move stands.
    Frame(&walker);
    EXPECT_NEAR(walker.GetOrientation()->z, 1.7f - 0.0004f, 1e-5); // moving away: the move stands
    walker.SetForwardVel(0.01f);
    // A 0.0004 move towards the wall is pushed back by the least push, so the walker ends 0.02
    // behind where this frame began, the s_smallestReverseDistance checked above.
    Frame(&walker);
    EXPECT_NEAR(walker.GetOrientation()->z, 1.7f - 0.0004f + 0.0004f - 0.02f, 1e-5);
}

TEST_F(CharacterControlTest, ACeilingMetWhileNotDescendingPutsTheWholeMoveBack)
{
    HeightServer geometry;
    AddFloor(&geometry, -5, -10, 10, -10, 10);
    AddCeiling(&geometry, 1.0f, -10, 10, -10, 10);

    // Its head in the ceiling, a falling character moves down: it slides
    // instead, and a flat ceiling pushes nothing sideways.
    CharacterGameObject walker;
    // Started just under a ceiling at 1.0 while descending, the walker still slides 0.2 in z (5 ×
    // 0.04) and ends lower than it began.
    Place(&walker, 0, -0.05f, 0);
    GiveGeometry(&walker, geometry);
    walker.SetForwardVel(5);
    walker.SetDownwardVel(1);
    Frame(&walker);
    EXPECT_NEAR(walker.GetOrientation()->z, 0.2f, 1e-5);
    EXPECT_LT(walker.GetHeight(), -0.05f);

    CharacterGameObject level;
    HeightServer low;
    AddFloor(&low, 0, -10, 10, -10, 10);
    AddCeiling(&low, 1.0f, -10, 10, -10, 10);
    Place(&level, 0, 0, 0);
    GiveGeometry(&level, low);
    level.SetForwardVel(5);
    // Standing level on the floor under the same ceiling, the walker is not descending, so the
    // whole move is put back and z and height stay 0.
    Frame(&level);
    EXPECT_FLOAT_EQ(level.GetOrientation()->z, 0);
    EXPECT_FLOAT_EQ(level.GetHeight(), 0);
}

TEST_F(CharacterControlTest, TheBoundaryHoldsCharactersInsideTheirLevelsPlayArea)
{
    struct Case
    {
        int size;
        float x, z;
        float endX, endZ;
    };
    SharedPtr<Level> pLevel = new Level;
    // With a size of 10, (13, -12) is clamped to (10, -10) and (4, -6) stays where it is; with a
    // size of 0, (3, 2) is pulled to the origin.
    for (const Case& c : std::vector<Case>{{10, 13, -12, 10, -10}, {10, 4, -6, 4, -6}, {0, 3, 2, 0, 0}})
    {
        pLevel->SetPlayAreaSize(c.size);
        CharacterGameObject walker;
        walker.SetLevel(pLevel.GetPtr());
        Place(&walker, c.x, 0, c.z);
        CharacterControl::EnforceBoundary(&walker);
        EXPECT_FLOAT_EQ(walker.GetOrientation()->x, c.endX);
        EXPECT_FLOAT_EQ(walker.GetOrientation()->z, c.endZ);
    }
    // With no level set, a character at 300 is not clamped.
    CharacterGameObject free;
    Place(&free, 300, 0, -300);
    CharacterControl::EnforceBoundary(&free);
    EXPECT_FLOAT_EQ(free.GetOrientation()->x, 300);
}

} // namespace
