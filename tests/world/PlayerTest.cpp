/*
 * Checks a player loaded from its file: its mesh, the burst particles it prepares from the
 * engine's piece_particle and piece_num_particles settings, how a bad file or setting fails the
 * load and what that reports, which states it takes, and that missiles and taken crates leave it
 * be. The fixture writes a box solid that the player file names and the bursts use as their
 * particle. After each test the fixture clears the character manager.
 */
#include "world/Player.h"

#include "engine/Engine.h"
#include "states/EngineRunningVisGraph.h"
#include "support/CarrierBursts.h"
#include "support/CharacterFiles.h"
#include "support/CharacterWorld.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"
#include "world/CharacterManager.h"
#include "world/Missile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class PlayerTest : public CharacterWorldTest
{
protected:
    void SetUp() override
    {
        CharacterWorldTest::SetUp();
        WriteBoxSolid(m_files, "box.comp", 0.7f, 1.8f);
        // Any solid serves as the bursts' particle.
        Engine::Instance()->SetConfigValue("piece_particle", "box.comp");
    }
    // The character manager is a single instance shared by every test, so what one test's load
    // left in it is cleared before the next.
    void TearDown() override { CharacterManager::Instance()->Clear(); }

    // Only the mesh line varies, so a case can name a mesh the figure library lacks; the box solid
    // is named on the line after it.
    static std::string PlayerFile(const std::string& mesh = "fig")
    {
        return "1\n1\n" + mesh + "\nbox.comp\n1\n0.5\n0.6\n0\n";
    }
};

TEST_F(PlayerTest, LoadsThePlayerFileAndPreparesTheBursts)
{
    REQUIRE_GL();
    // The mesh name fig is looked up in this library, so the library must be loaded before the
    // player file.
    ASSERT_TRUE(LoadFigureLibrary(m_files.Dir()));
    m_files.Write("player.txt", PlayerFile());
    Player player;
    ASSERT_TRUE(player.Load("player.txt"));
    EXPECT_EQ(player.GetNumMeshes(), 1);
    EXPECT_TRUE(player.GetCollisionVolumeSolid());
    EXPECT_EQ(player.GetPMCharacter(), &player);
    // Each of the NUM_BURSTS bursts gets ten particles here.
    for (int i = 0; i < PieceMover::NUM_BURSTS; ++i)
    {
        EXPECT_EQ(BurstParticles(player, i).size(), 10u);
    }
    EXPECT_STREQ(player.GetTypeName(), "character");

    // A reload replaces what the first load read.
    ASSERT_TRUE(player.Load("player.txt"));
    // Counts of 1 and 10, not 2 and 20: nothing of the first load is kept beside the second.
    EXPECT_EQ(player.GetNumMeshes(), 1);
    EXPECT_EQ(BurstParticles(player, 0).size(), 10u);

    // It hardly bounces: 5.0 down comes back up at 0.05, and the next
    // landing below 0.1 ends the fall.
    HeightServer floor;
    AddFloor(&floor, 0, -5, 5, -5, 5);
    GiveGeometry(&player, floor);
    // Downward velocity counts as positive, so after one step the upward bounce reads -0.05.
    player.SetDownwardVel(5);
    CharacterControl::UpdateCharacterYPos(&player, CharacterControl::s_stepHeight);
    EXPECT_TRUE(player.IsFalling());
    EXPECT_FLOAT_EQ(player.GetVerticalVel(), -0.05f);
    // At most 100 frames to settle on the floor.
    FramesUntilLanded(&player, 100);
    EXPECT_FALSE(player.IsFalling());
}

TEST_F(PlayerTest, ABadPlayerFileFailsTheLoad)
{
    REQUIRE_GL();
    ASSERT_TRUE(LoadFigureLibrary(m_files.Dir()));
    m_files.Write("player.txt", PlayerFile());
    m_files.Write("nobody.txt", PlayerFile("nobody"));
    struct Case
    {
        const char* file;
        const char* particle;
        const char* count;
        std::vector<std::string> lastLines;
    };
    const std::vector<Case> cases = {
        {"missing.txt", "box.comp", "10", {"missing.txt, Line 0: ", "Couldn't open player file."}},
        {"nobody.txt", "box.comp", "10", {"Bad mesh name: nobody"}},
        {"player.txt", "none.comp", "10", {"Bad particle name for piece."}},
        // No particles: the load fails without a message of its own.
        {"player.txt", "box.comp", "0", {}},
        // Counts no burst can hold, or no int at all.
        {"player.txt", "box.comp", "-3", {"Bad piece_num_particles."}},
        {"player.txt", "box.comp", "1e12", {"Bad piece_num_particles."}},
        {"player.txt", "box.comp", "nan", {"Bad piece_num_particles."}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        Engine::Instance()->SetConfigValue("piece_particle", c.particle);
        Engine::Instance()->SetConfigValue("piece_num_particles", c.count);
        Player player;
        ReportCapture reports;
        EXPECT_FALSE(player.Load(c.file));
        const std::vector<std::string>& lines = reports.Lines();
        ASSERT_GE(lines.size(), c.lastLines.size());
        // Only the tail of the reports is compared, since loading can report earlier lines of its
        // own.
        EXPECT_EQ(std::vector<std::string>(lines.end() - c.lastLines.size(), lines.end()), c.lastLines);
        // An empty tail means no report at all, not merely an unchecked tail.
        if (c.lastLines.empty())
        {
            EXPECT_TRUE(lines.empty());
        }
    }
}

TEST_F(PlayerTest, TakesOnlyTheInitialOutOfPlayAndDeadStates)
{
    Player player;
    // Each refused state leaves the player at UNKNOWN; the second loop ends on UNKNOWN to show it
    // can be set back from OUT_OF_PLAY.
    for (State s : {FADING, FROZEN, MOVING})
    {
        player.SetState(s);
        EXPECT_EQ(player.GetState(), UNKNOWN) << s;
    }
    for (State s : {DEAD, OUT_OF_PLAY, UNKNOWN})
    {
        player.SetState(s);
        EXPECT_EQ(player.GetState(), s);
    }
}

TEST_F(PlayerTest, MissilesAndCratesLeaveThePlayerAlone)
{
    Player player;
    Missile missile(0, Orientation(), 4, 0.2f);
    // The hit is handled, yet green stays 1, so no red tint is set.
    EXPECT_TRUE(player.HandleMissileCollision(missile));
    float r, g, b;
    player.GetTint(&r, &g, &b);
    EXPECT_EQ(g, 1);
    // Whether it rests on a taken crate is the running state's test.
    EXPECT_FALSE(player.NotifyPieceTaken(static_cast<Takeable*>(0)));
    // With a test that passes for any non-null object the call returns true, so the player hands
    // the test a non-null object to check.
    Player::SetPieceSupportTest([](Takeable*, Level*, VisibleGameObject* c) { return c != 0; });
    EXPECT_TRUE(player.NotifyPieceTaken(static_cast<Takeable*>(0)));
    // The test is static and shared, so the running state's own test is put back for later tests.
    Player::SetPieceSupportTest(&EngineRunningVisGraph::PieceSupportsObject);
    player.NotifyPieceTaken(0, true); // the carrier's notification stays callable
}

} // namespace
