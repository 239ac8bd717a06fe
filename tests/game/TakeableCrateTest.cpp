/*
 * Tests for the crate, shed and home records and for the ground that crates add to height servers.
 * Record tests feed lines through the scene files' LoadRecord and compare the last lines reported.
 * Yard tests build a CrateYard with box crates at given spots, refresh a height server (a crate's
 * shadow or a character's), then probe it with HasGroundAt. The use test sets the player's
 * orientation first, because a used crate takes that place and lifts the player onto itself.
 */
#include "game/TakeableCrate.h"

#include "engine/Engine.h"
#include "foundation/File.h"
#include "game/CrocHome.h"
#include "game/Shed.h"
#include "support/CrateYard.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/TestValues.h"
#include "world/CharacterGameObject.h"
#include "world/Platform.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class TakeableCrateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The yard's files include the box.comp solid that every crate here loads.
        WriteYardFiles(m_files);
        // The yard composite holds only the ground leaf, so any ground found above height 0 comes
        // from a crate.
        m_files.Write("yard.comp", CompositeFile({{"ground.leaf", 0, 0, 0, 0}}));
    }

    SceneFiles m_files;
};

// True if the height server has a poly at x on the z = 0 line whose height there is within 1e-4 of
// the given height.
bool HasGroundAt(const HeightServer& heights, float x, float height)
{
    // The lookup starts half a unit above the wanted height. A poly at another height then fails
    // the check below: at x = 2.5, the ground at 0 does not count as the top at 2.
    const HeightPoly* pPoly = heights.GetHeightPoly(x, height + 0.5f, 0);
    return pPoly && std::fabs(pPoly->GetY(x, 0) - height) < 1e-4f;
}

} // namespace

TEST_F(TakeableCrateTest, RecordsReportWhereTheyStop)
{
    enum Kind
    {
        CRATE,
        SHED,
        HOME
    };
    struct Case
    {
        Kind kind;
        const char* lines;
        std::vector<std::string> report; // the last lines reported
    };
    const Case cases[] = {
        {CRATE, "", {"record.txt, Line 1: ", "Expected Solid name."}},
        {CRATE, "missing.comp\n", {"record.txt, Line 2: ", "Failed to load Takeable Solid."}},
        {CRATE, "box.comp\n1\n2\n",
         {"record.txt, Line 4: ", "Expected orientation Z.", "record.txt, Line 4: ",
          "Failed to load Takeable orientation."}},
        {SHED, "", {"record.txt, Line 1: ", "Expected Shed name."}},
        {SHED, "missing.comp\n", {"record.txt, Line 2: ", "Failed to load Shed Solid."}},
        {SHED, "box.comp\n1\n2\n3\n0\n90\n",
         {"record.txt, Line 7: ", "Expected orientation Z rotation.", "record.txt, Line 7: ",
          "Failed to load Shed orientation."}},
        {SHED, "box.comp\n1\n2\n3\n0\n90\n0\n", {"record.txt, Line 8: ", "Expected shadow size."}},
        {HOME, "1\n2\n3\n", {"record.txt, Line 4: ", "Failed to load bounding sphere radius"}},
    };
    for (const Case& c : cases)
    {
        ReportCapture capture;
        // All three objects are made on each pass, but only the one matching the case's kind is
        // loaded.
        TakeableCrate crate;
        Shed shed;
        CrocHome home;
        EXPECT_FALSE(m_files.LoadRecord(c.lines, [&](File* f) {
            return c.kind == CRATE ? crate.Load(f) : c.kind == SHED ? shed.Load(f) : home.Load(f);
        })) << c.lines;
        const std::vector<std::string>& lines = capture.Lines();
        // This is checked before the subtraction below, so lines.end() minus the report's size
        // never goes before the start.
        ASSERT_GE(lines.size(), c.report.size()) << c.lines;
        EXPECT_EQ(std::vector<std::string>(lines.end() - c.report.size(), lines.end()), c.report) << c.lines;
    }
}

TEST_F(TakeableCrateTest, GoodRecordsPlaceTheirSolidsAndAFileCrateKnowsItsType)
{
    TakeableCrate crate;
    // The record holds the solid's name, then x, y and z, then the three rotations.
    ASSERT_TRUE(m_files.LoadRecord("box.comp\n5\n0\n-5\n0\n90\n0\n", [&](File* f) { return crate.Load(f); }));
    EXPECT_EQ(crate.GetType(), "box.comp");
    EXPECT_TRUE(crate.GetStartOrientation() == MakeOrientation(5, 0, -5, 0, 90, 0));
    EXPECT_TRUE(*crate.GetOrientation() == MakeOrientation(5, 0, -5, 0, 90, 0));
    EXPECT_STREQ(crate.GetTypeName(), "crate");

    Shed shed;
    // A shed's record is a crate's record followed by the shadow size.
    ASSERT_TRUE(m_files.LoadRecord("box.comp\n1\n2\n3\n0\n90\n0\n6.5\n", [&](File* f) { return shed.Load(f); }));
    EXPECT_TRUE(*shed.GetOrientation() == MakeOrientation(1, 2, 3, 0, 90, 0));
    EXPECT_FLOAT_EQ(shed.GetShadowSize(), 6.5f);
    EXPECT_STREQ(shed.GetTypeName(), "shed");

    CrocHome home;
    // A home's record is the sphere's centre followed by its radius.
    ASSERT_TRUE(m_files.LoadRecord("1\n2\n3\n1\n", [&](File* f) { return home.Load(f); }));
    EXPECT_TRUE(*home.GetBoundingSphere() == BoundingSphere(VertexBase(1, 2, 3), 1));
    EXPECT_STREQ(home.GetTypeName(), "crochome");

    // A generated crate has no type.
    CrateYard yard(1, "yard.comp");
    EXPECT_EQ(yard.AddCrate("box.comp", 0, 0, 0)->GetType(), "");
}

TEST_F(TakeableCrateTest, CratesWithinAUnitOfTouchingHoldEachOthersVolumes)
{
    CrateYard yard(1, "yard.comp");
    // Spheres of radius sqrt(3): 2.5 apart nearly touch, 5 apart are more
    // than a unit apart.
    TakeableCrate* pCrate = yard.AddCrate("box.comp", 0, 0, 0);
    TakeableCrate* pNear = yard.AddCrate("box.comp", 2.5f, 0, 0);
    TakeableCrate* pFar = yard.AddCrate("box.comp", -5, 0, 0);
    // Refreshing is needed before each probe: the shadow's height server gathers its neighbours
    // only when refreshed.
    pCrate->RefreshShadow();
    EXPECT_TRUE(HasGroundAt(pCrate->GetHeightServer(), 0, 0)); // the room's ground
    // A box crate is 2 high, so a neighbour's volume shows as ground at height 2 over its x.
    EXPECT_TRUE(HasGroundAt(pCrate->GetHeightServer(), 2.5f, 2));
    EXPECT_FALSE(HasGroundAt(pCrate->GetHeightServer(), -5, 2));
    pNear->RefreshShadow();
    EXPECT_TRUE(HasGroundAt(pNear->GetHeightServer(), 0, 2));
    pFar->RefreshShadow();
    EXPECT_FALSE(HasGroundAt(pFar->GetHeightServer(), 0, 2));

    // Carried or out of play, a crate is no one's neighbour.
    for (State state : {TAKEN, OUT_OF_PLAY})
    {
        pNear->SetState(state);
        // The crate is refreshed after each state change, so the probe sees the neighbour's new
        // state.
        pCrate->RefreshShadow();
        EXPECT_FALSE(HasGroundAt(pCrate->GetHeightServer(), 2.5f, 2)) << state;
    }
}

// A character's sphere (radius 0.5, 0.6 above its feet) against a crate's
// (radius sqrt(3), 1 above its foot) grown by 1: 3 apart they meet.
TEST_F(TakeableCrateTest, CharactersGatherACratesVolumeOnlyNearIt)
{
    CrateYard yard(1, "yard.comp");
    TakeableCrate* pCrate = yard.AddCrate("box.comp", 0, 0, 0);
    CharacterGameObject character;
    character.SetLevel(yard.GetLevel());
    struct Case
    {
        float x;
        State crateState;
        bool gathered;
    } cases[] = {{3, UNKNOWN, true}, {4, UNKNOWN, false}, {3, TAKEN, false}, {3, OUT_OF_PLAY, false}};
    for (const Case& c : cases)
    {
        pCrate->SetState(c.crateState);
        character.SetOrientation(MakeOrientation(c.x, 0, 0, 0, 0, 0));
        character.RefreshHeightServer();
        EXPECT_EQ(HasGroundAt(character.GetHeightServer(), 0, 2), c.gathered) << c.x << " " << c.crateState;
        // Whatever the crate does, the room's ground under the character stays in its height
        // server.
        EXPECT_TRUE(HasGroundAt(character.GetHeightServer(), c.x, 0));
    }
}

TEST_F(TakeableCrateTest, UsePutsTheCrateWhereThePlayerStandsAndLiftsThePlayer)
{
    Player* pPlayer = Engine::Instance()->GetPlayer();
    // The player stands at (-3, 0, 2) facing 45 for the whole test, and this is the pose a used
    // crate takes.
    pPlayer->SetOrientation(MakeOrientation(-3, 0, 2, 0, 45, 0));

    // Outside any level there is no ground under a crate: nothing happens.
    TakeableCrate loose;
    loose.SetSolid(SolidComponent::LoadSolid("box.comp"));
    loose.SetState(TAKEN);
    loose.Use();
    EXPECT_EQ(loose.GetState(), TAKEN);
    EXPECT_FALSE(loose.IsUsed());
    EXPECT_EQ(pPlayer->GetOrientation()->y, 0);

    CrateYard yard(1, "yard.comp");
    TakeableCrate* pCrate = yard.AddCrate("box.comp", 4, 0, 4);
    pCrate->SetState(TAKEN);
    // Nor while the player rides a platform.
    Platform platform;
    // With an active platform set, Use leaves the crate taken. It is cleared again before the real
    // use.
    pPlayer->SetActivePlatform(&platform);
    pCrate->Use();
    EXPECT_EQ(pCrate->GetState(), TAKEN);
    pPlayer->SetActivePlatform(0);

    pCrate->Use();
    EXPECT_EQ(pCrate->GetState(), UNKNOWN);
    EXPECT_TRUE(*pCrate->GetOrientation() == MakeOrientation(-3, 0, 2, 0, 45, 0));
    // The player now stands on top of the 2-high crate.
    EXPECT_NEAR(pPlayer->GetOrientation()->y, 2.2f, 1e-5);
    EXPECT_TRUE(pCrate->IsUsed());
}
