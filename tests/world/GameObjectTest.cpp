/*
 * Tests the behaviour shared by game objects: sphere meetings, where an object stands, when its
 * own height server is refilled, the collision volume and shadow size taken from its solid,
 * frustum culling, the takeable states, and what broken records report. The fixture writes its
 * scene files before each test and clears the engine's game objects after it, so objects held
 * there do not carry over. Tests that touch GL start with REQUIRE_GL, and EnterFloorRoom must come
 * before anything that reads the level's room.
 */
#include "world/GameObject.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "scene/Frustum.h"
#include "support/CollisionShapes.h"
#include "support/CountingSolid.h"
#include "support/GlContext.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/TestRoom.h"
#include "support/TestValues.h"
#include "world/Level.h"
#include "world/SolidGameObject.h"
#include "world/Takeable.h"
#include "world/Target.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// A solid object whose shadow draws are counted, so tests can see whether the shadow was drawn.
class Block : public WithCountingShadow<SolidGameObject>
{
public:
    const char* GetTypeName() const override { return "block"; }
};

// A takeable with a counted shadow; Use only records that it was used.
class Piece : public WithCountingShadow<Takeable>
{
public:
    void Use() override { m_used = true; }
};

// A game object with neither orientation nor sphere.
class Formless : public GameObject
{
public:
    void Draw() override {}
    const BoundingSphere* GetBoundingSphere() const override { return 0; }
    void CreateBoundingSphere(const Matrix&) override {}
    const char* GetTypeName() const override { return "formless"; }
};

// A target placed only by its sphere, centred on the x axis.
Target TargetAt(float x, float radius)
{
    Target target;
    target.SetSphere(BoundingSphere(VertexBase(x, 0, 0), radius));
    return target;
}

// Scene files: a floor room, a 2 x 4 plate and a plate nothing collides with.
class GameObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_files.Write("floor.leaf", LeafFile(8, "4", 2, UpFacingSquare(-50, 50, 0, -50, 50), false));
        m_files.Write("floor.comp", CompositeFile({{"floor.leaf", 0, 0, 0, 0}}));
        m_files.Write("plate.leaf", LeafFile(8, "4", 2, UpFacingSquare(-1, 1, 0.5f, -2, 2), false));
        // The same plate as plate.leaf but built with a final 0, which leaves it with nothing to
        // collide with.
        m_files.Write("ghost.leaf", LeafFile(8, "4", 2, UpFacingSquare(-1, 1, 0.5f, -2, 2), false, 0));
    }
    void TearDown() override { Engine::Instance()->ClearGameObjects(); }

    // Enters the floor room: needs GL, for the room's light.
    void EnterFloorRoom()
    {
        // Room 1 is built from floor.comp, and making it current is what a level-bound object's
        // height server is filled from.
        m_level.AddRoom(RoomOfScene(1, 0, "floor.comp"));
        m_level.SetRoomId(1);
    }

    SceneFiles m_files;
    Level m_level;
};

} // namespace

TEST_F(GameObjectTest, IntersectsOnlyWhenBothHaveSpheresThatMeet)
{
    Target a = TargetAt(0, 1);
    // Centres 1.5 apart with radii summing to 2 overlap; at 2.5 apart they do not.
    EXPECT_TRUE(a.Intersects(TargetAt(1.5f, 1)));
    EXPECT_FALSE(a.Intersects(TargetAt(2.5f, 1)));
    Formless formless;
    // A missing sphere on either side means no intersection, whichever object is asked.
    EXPECT_FALSE(a.Intersects(formless));
    EXPECT_FALSE(formless.Intersects(a));
}

TEST_F(GameObjectTest, PositionWithoutAnOrientationIsTheSphereCentreOrTheOrigin)
{
    // Without an orientation, a target's position falls back to its sphere centre and a formless
    // object's to the origin.
    EXPECT_TRUE(TargetAt(4, 1).GetPosition() == VertexBase(4, 0, 0));
    EXPECT_TRUE(Formless().GetPosition() == VertexBase(0, 0, 0));
    Block block;
    block.SetSolid(SolidComponent::LoadSolid("plate.leaf"));
    block.SetOrientation(MakeOrientation(3, 0, -2, 0, 0, 0));
    EXPECT_TRUE(block.GetPosition() == VertexBase(3, 0, -2));
}

TEST_F(GameObjectTest, OwnHeightServerRefillsOnlyWhenTheSphereCentreMoves)
{
    REQUIRE_GL();
    EnterFloorRoom();
    Block block;
    block.SetLevel(&m_level);
    block.SetSolid(SolidComponent::LoadSolid("plate.leaf"));
    const HeightServer& own = block.GetHeightServer();
    // Setting the solid inside the level fills the block's own server from the floor room: its two
    // triangles.
    EXPECT_EQ(own.GetNumHeightPolys(), 2); // the floor's triangles
    HeightServer wall;
    AddWall(&wall, -1, 3, 1, 3, 0, 2);

    // A refill would drop the wall added by hand.
    block.AddToHeightServer(wall);
    // Neither update moves the sphere centre, so the wall added by hand survives both.
    block.Update();
    block.Update();
    EXPECT_EQ(own.GetNumWallPolys(), 2);

    // RefreshShadow refills from the room whether or not the block has moved.
    block.RefreshShadow();
    EXPECT_EQ(own.GetNumWallPolys(), 0);
    EXPECT_EQ(own.GetNumHeightPolys(), 2);

    block.AddToHeightServer(wall);
    // Even a shift of 0.001 counts as a move, so the next Update refills and drops the wall.
    block.SetOrientation(MakeOrientation(0.001f, 0, 0, 0, 0, 0));
    block.Update();
    EXPECT_EQ(own.GetNumWallPolys(), 0);
}

TEST_F(GameObjectTest, ObjectWithoutLevelOrSphereKeepsItsHeightServer)
{
    HeightServer floor;
    AddFloor(&floor, 0, -1, 1, -1, 1);
    Block noLevel;
    noLevel.SetSolid(SolidComponent::LoadSolid("plate.leaf"));
    noLevel.AddToHeightServer(floor);
    // With no level there is no room to refill from, so the floor added by hand stays.
    noLevel.RefreshShadow();
    EXPECT_EQ(noLevel.GetHeightServer().GetNumHeightPolys(), 2);

    Block noSolid;
    noSolid.SetLevel(&m_level);
    noSolid.AddToHeightServer(floor);
    // Without a solid there is no sphere, so the refill is skipped here too.
    noSolid.RefreshShadow();
    EXPECT_EQ(noSolid.GetHeightServer().GetNumHeightPolys(), 2);
}

TEST_F(GameObjectTest, PlacingASolidBuildsItsSphereAndCollisionVolumeWhereItStands)
{
    Block block;
    block.SetSolid(SolidComponent::LoadSolid("plate.leaf"));
    block.SetOrientation(MakeOrientation(10, 0, 0, 0, 90, 0));
    // Turned a quarter, the 2 x 4 plate spans 4 in x and 2 in z.
    const BoundingBox& box = block.GetCollisionVol()->GetBoundingBox();
    // Turned 90 degrees about y at x 10, the plate's 4-long side lies along x: 10 - 2 = 8 to 10 +
    // 2 = 12.
    EXPECT_NEAR(box.xmin, 8, 1e-4);
    EXPECT_NEAR(box.xmax, 12, 1e-4);
    EXPECT_NEAR(box.zmin, -1, 1e-4);
    EXPECT_NEAR(box.zmax, 1, 1e-4);
    EXPECT_NEAR(block.GetBoundingSphere()->GetCentre().x, 10, 1e-4);
    // The sphere centre sits at the plate's height of 0.5, not at the orientation's y of 0.
    EXPECT_NEAR(block.GetBoundingSphere()->GetCentre().y, 0.5f, 1e-4);
}

TEST_F(GameObjectTest, ShadowSizeIsTheMeanOfTheCollisionFootprint)
{
    struct Case
    {
        const char* solid;
        float shadowSize;
    };
    // A solid with nothing to collide with keeps the size it had.
    const Case cases[] = {{"plate.leaf", 3}, {"ghost.leaf", 0.5f}, {"", 0.5f}};
    for (const Case& c : cases)
    {
        Block block;
        ReportCapture quiet;
        block.SetSolid(*c.solid ? SolidComponent::LoadSolid(c.solid) : SharedPtr<SolidComponent>());
        // For the plate the footprint is 2 by 4, so the mean is (2 + 4) / 2 = 3; the ghost and no
        // solid leave the 0.5 it had before.
        EXPECT_FLOAT_EQ(block.GetShadowSize(), c.shadowSize) << c.solid;
    }
}

TEST_F(GameObjectTest, CullDrawDrawsOnlyWhatTheFrustumHolds)
{
    REQUIRE_GL();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-1, 1, -1, 1, 1, 100); // looking down -z from the origin
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    Frustum::Instance()->Create();
    struct Case
    {
        float z;
        int draws;
    };
    // With the near plane at 1 and the far at 100, z -10 lies inside the frustum and z 10 lies
    // behind the viewer.
    const Case cases[] = {{-10, 1}, {10, 0}};
    for (const Case& c : cases)
    {
        CountingSolid* pSolid = new CountingSolid;
        Block block;
        block.SetSolid(pSolid);
        block.SetOrientation(MakeOrientation(0, 0, c.z, 0, 0, 0));
        block.CullDraw(Frustum::Instance());
        EXPECT_EQ(pSolid->draws, c.draws) << c.z;
    }
}

TEST_F(GameObjectTest, TakenPieceIsLeftToItsCarrierAndOutOfPlayPieceIsGone)
{
    REQUIRE_GL();
    struct Case
    {
        State state;
        bool drawn;
        bool shadowed;
        bool blocks;
    };
    // Out of play, the shadow is still drawn but the solid is not and nothing collides; taken,
    // nothing at all is drawn.
    const Case cases[] = {{UNKNOWN, true, true, true}, {TAKEN, false, false, false}, {OUT_OF_PLAY, false, true, false}};
    for (const Case& c : cases)
    {
        CountingSolid* pSolid = new CountingSolid;
        Piece piece;
        piece.SetSolid(pSolid);
        piece.SetState(c.state);
        piece.Draw();
        piece.DrawShadow();
        EXPECT_EQ(pSolid->draws, c.drawn ? 1 : 0) << c.state;
        EXPECT_EQ(piece.shadow->draws, c.shadowed ? 1 : 0) << c.state;
        EXPECT_EQ(piece.GetCollisionVol() != 0, c.blocks) << c.state;
        piece.DrawTaken();
        // DrawTaken draws the solid once in every state, which is how a carrier shows a taken
        // piece.
        EXPECT_EQ(pSolid->draws, c.drawn ? 2 : 1) << c.state;
    }
}

TEST_F(GameObjectTest, PieceResetsToTheOrientationOfItsRecord)
{
    Piece piece;
    // The record gives the solid name, then x, y and z, then the three rotations.
    ASSERT_TRUE(m_files.LoadRecord("plate.leaf\n5\n0\n-5\n0\n90\n0\n", [&](File* f) { return piece.Load(f); }));
    EXPECT_TRUE(piece.GetStartOrientation() == MakeOrientation(5, 0, -5, 0, 90, 0));
    piece.SetOrientation(MakeOrientation(0, 0, 0, 0, 0, 0));
    piece.Reset();
    EXPECT_TRUE(*piece.GetOrientation() == MakeOrientation(5, 0, -5, 0, 90, 0));
    // Placed again: the collision volume stands there too.
    EXPECT_NEAR(piece.GetCollisionVol()->GetBoundingBox().xmin, 3, 1e-4);
    EXPECT_STREQ(piece.GetTypeName(), "takeable");
}

TEST_F(GameObjectTest, BrokenPieceAndTargetRecordsReportWhereAndWhat)
{
    struct Case
    {
        bool piece;
        const char* lines;
        std::vector<std::string> report; // the last lines reported
    };
    // Each report carries the record's line number; a short orientation yields both the field's
    // own report and the takeable's.
    const Case cases[] = {
        {true, "", {"record.txt, Line 1: ", "Expected Solid name."}},
        {true, "nothing.leaf\n", {"record.txt, Line 2: ", "Failed to load Takeable Solid."}},
        {true, "plate.leaf\n1\n2\n", {"record.txt, Line 4: ", "Expected orientation Z.", "record.txt, Line 4: ",
                                       "Failed to load Takeable orientation."}},
        {false, "1\n2\n", {"record.txt, Line 3: ", "Failed to load bounding sphere centre"}},
        {false, "1\n2\n3\n", {"record.txt, Line 4: ", "Failed to load bounding sphere radius"}},
    };
    for (const Case& c : cases)
    {
        Piece piece;
        Target target;
        auto load = [&] {
            return m_files.LoadRecord(c.lines, [&](File* f) { return c.piece ? piece.Load(f) : target.Load(f); });
        };
        // FailureReport gives back as many of the last reported lines as the case lists.
        EXPECT_EQ(FailureReport(load, c.report.size()), c.report) << c.lines;
    }
    Target target;
    // A target record is its sphere's centre x, y and z, then its radius.
    ASSERT_TRUE(m_files.LoadRecord("1\n2\n3\n4\n", [&](File* f) { return target.Load(f); }));
    EXPECT_TRUE(*target.GetBoundingSphere() == BoundingSphere(VertexBase(1, 2, 3), 4));
}
