#include "world/PieceMover.h"

#include "ai/Ai.h"
#include "ai/VisibilityGraphWithObjects.h"
#include "engine/Engine.h"
#include "engine/SoundPlayer.h"
#include "scene/Earthquake.h"
#include "states/ControlStyle.h"
#include "states/EngineRunningVisGraph.h"
#include "support/CarrierBursts.h"
#include "support/CharacterWorld.h"
#include "support/CrateYard.h"
#include "support/ReportCapture.h"
#include "world/Platform.h"
#include "world/Player.h"
#include "world/SingleMoveMemorizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Trevalder;

namespace
{

// Every sound effect asked for, with its volume.
class SoundVolumes : public SoundPlayer
{
public:
    bool PlayWav(const std::string& name, float volume) override
    {
        played.push_back({name.substr(name.find_last_of('/') + 1), volume});
        return true;
    }
    std::vector<std::pair<std::string, float>> played;
};

// The box tests as the running state's base gives them, counted.
int g_boxTests = 0;
bool CountedIntersects(Takeable* pPiece, Level* pLevel)
{
    ++g_boxTests;
    return EngineRunningVisGraph::PieceIntersects(pPiece, pLevel);
}

const PieceMover::BoxTests RUNNING_STATE_TESTS = {&EngineRunningVisGraph::PieceIntersects,
                                                  &EngineRunningVisGraph::PieceSupportsOthers,
                                                  &EngineRunningVisGraph::AllPieceCornersSupported};

// Corner bursts that log, numbered as they are made, what their carrier asks
// of them.
std::vector<std::string> g_bursts;

class LoggedBurst : public ParticleBurst
{
public:
    static int s_made;
    static ParticleBurst* Make(int count, const SharedPtr<SolidComponent>& pSolid, float, float)
    {
        return new LoggedBurst(count, pSolid);
    }

    LoggedBurst(int count, SharedPtr<SolidComponent> pSolid) : m_number(s_made++)
    {
        Log("made with " + std::to_string(count) + (pSolid ? " of a solid" : " of nothing"));
    }
    ~LoggedBurst() override { Log("gone"); }
    void Reset(const VertexBase& p) override
    {
        std::ostringstream at;
        at << "start at " << p.x << " " << p.y << " " << p.z;
        Log(at.str());
    }
    void Draw() override { Log("draw"); }

private:
    void Log(const std::string& what) { g_bursts.push_back(std::to_string(m_number) + " " + what); }
    int m_number;
};
int LoggedBurst::s_made = 0;

// The rise per unit of run of ground whose normal has the y given.
float Slope(float normalY)
{
    return std::sqrt(1 - normalY * normalY) / normalY;
}

// Two triangles of a square facing down at height y.
std::vector<TestFace> DownFacingSquare(float x0, float x1, float y, float z0, float z1)
{
    return {{{x0, y, z0, 0, 0}, {x1, y, z0, 1, 0}, {x1, y, z1, 1, 1}},
            {{x0, y, z0, 0, 0}, {x1, y, z1, 1, 1}, {x0, y, z1, 0, 1}}};
}

// A sloping plate rising towards +x over x0..x0 + 1, z0..z0 + 4, from
// height 0.5: a crate dropped on its middle snaps to height 1, clear of the
// plate's box, so only the slope can refuse it.
std::vector<TestFace> Ramp(float x0, float z0, float rise)
{
    const float x1 = x0 + 1, z1 = z0 + 4, y0 = 0.5f, y1 = y0 + rise;
    return {{{x0, y0, z0, 0, 0}, {x0, y0, z1, 0, 1}, {x1, y1, z1, 1, 1}},
            {{x0, y0, z0, 0, 0}, {x1, y1, z1, 1, 1}, {x1, y1, z0, 1, 0}}};
}

// A yard of flat ground with, in the scene, a pillar, a low ceiling and two
// ramps; crates are 2 x 2 x 2 ("box.comp", standing on their origin) and
// planks 4 x 1 x 2 ("plank.comp", reaching from their origin towards +x).
// The carrier is the engine's player, with the usual sphere and bursts.
class PieceMoverTest : public CharacterWorldTest
{
protected:
    // Where the yard's features are.
    static constexpr float PILLAR_X = 10, PILLAR_Z = 10;
    static constexpr float CEILING_X = 20, CEILING_Z = -20;
    static constexpr float STEEP_RAMP_Z = -20, GENTLE_RAMP_Z = -10, RAMP_X = -20;

    void SetUp() override
    {
        CharacterWorldTest::SetUp();
        WriteYardFiles(m_files);
        m_files.Write("plank.leaf", LeafFile(8, "4", 2, BoxFaces(0, 4, 0, 1, -1, 1), false));
        m_files.Write("plank.comp", CompositeFile({{"plank.leaf", 0, 0, 0, 0}}));
        m_files.Write("pillar.leaf", LeafFile(8, "4", 2,
                                              BoxFaces(PILLAR_X - 0.5f, PILLAR_X + 0.5f, 0, 3, PILLAR_Z - 0.5f,
                                                       PILLAR_Z + 0.5f),
                                              false));
        m_files.Write("ceiling.leaf", LeafFile(8, "4", 2,
                                               DownFacingSquare(CEILING_X - 4, CEILING_X + 4, 3, CEILING_Z - 4,
                                                                CEILING_Z + 4),
                                               false));
        m_files.Write("steep.leaf", LeafFile(8, "4", 2, Ramp(RAMP_X, STEEP_RAMP_Z, Slope(0.9399f)), false));
        m_files.Write("gentle.leaf", LeafFile(8, "4", 2, Ramp(RAMP_X, GENTLE_RAMP_Z, Slope(0.9501f)), false));
        m_files.Write("yard.comp", CompositeFile({{"ground.leaf", 0, 0, 0, 0},
                                                  {"pillar.leaf", 0, 0, 0, 0},
                                                  {"ceiling.leaf", 0, 0, 0, 0},
                                                  {"steep.leaf", 0, 0, 0, 0},
                                                  {"gentle.leaf", 0, 0, 0, 0}}));
        m_pYard.reset(new CrateYard(1, "yard.comp"));
        EngineRunningVisGraph::RecalcVisGraph(m_pYard->GetLevel());

        Engine* pEngine = Engine::Instance();
        pEngine->SetConfigValue("piece_particle", "box.comp");
        m_pSounds = new SoundVolumes;
        pEngine->SetSoundPlayer(m_pSounds);
        pEngine->GetEarthquake()->Reset();
        Singleton<SingleMoveMemorizer>::Instance()->Clear();

        m_pPlayer = pEngine->GetPlayer();
        m_pPlayer->SetSphereParams(0.5f, 0, 0.6f, 0);
        m_pPlayer->SetLevel(m_pYard->GetLevel());
        ASSERT_TRUE(m_pPlayer->LoadExplosion());
    }

    void TearDown() override
    {
        // The engine's player outlives the yard and its scene files: it lets
        // go of a piece it still carries while the piece's solid is whole,
        // and of the yard's level, so the next test starts it idle.
        if (m_pPlayer)
        {
            m_pPlayer->ResetPieceMover();
            m_pPlayer->SetLevel(0);
        }
        PieceMover::SetBoxTests(RUNNING_STATE_TESTS);
        Engine::Instance()->SetSoundPlayer(SharedPtr<SoundPlayer>());
        m_pYard.reset();
    }

    TakeableCrate* AddCrate(float x, float y, float z) { return m_pYard->AddCrate("box.comp", x, y, z); }

    // Puts the character there, gathers what is around it and lets it
    // update as the running state does (which re-evaluates a carried
    // piece's drop target).
    static void Stand(CharacterGameObject* pCharacter, float x, float y, float z, float yRot = 0)
    {
        Place(pCharacter, x, y, z, yRot);
        pCharacter->RefreshHeightServer();
        pCharacter->Update();
    }

    // The action button pressed as the control styles press it: the
    // action asked for, performed and announced through the notifier.
    static PieceMover::Action Press(Player* pPlayer)
    {
        PieceMover::Action action = pPlayer->GetCurrentAction();
        ControlStyle().DoAction(true);
        return action;
    }

    // Takes the piece standing beside it, then stands at the place.
    void CarryTo(Takeable* pPiece, float x, float z, float yRot = 0)
    {
        ASSERT_TRUE(m_pPlayer->ActionTakePiece(pPiece));
        Stand(m_pPlayer, x, 0, z, yRot);
    }

    // The marker a unit above a crate's top at (x, z) is in the live graph.
    static bool MarkerAt(float x, float z)
    {
        return EngineRunningVisGraph::GetVisibilityGraph()->IsNode(VertexBase(x, 3, z));
    }

    std::vector<std::string> SoundNames() const
    {
        std::vector<std::string> names;
        for (const auto& sound : m_pSounds->played)
        {
            names.push_back(sound.first);
        }
        return names;
    }

    std::unique_ptr<CrateYard> m_pYard;
    Player* m_pPlayer = 0;
    SoundVolumes* m_pSounds = 0;
};

} // namespace

// Idle, take, carry, drop, turn and a step away, pressing the button as a
// control style does; the live graph follows every move.
TEST_F(PieceMoverTest, TheActionCodeFollowsTakeCarryDropAndTurn)
{
    TakeableCrate* pCrate = AddCrate(0, 0, 0);
    EngineRunningVisGraph::RecalcVisGraph(m_pYard->GetLevel());
    ASSERT_TRUE(MarkerAt(0, 0));

    // Out of reach, nothing; beside the crate, a take.
    Stand(m_pPlayer, 5, 0, 0);
    EXPECT_EQ(m_pPlayer->GetCurrentAction(), PieceMover::ACTION_NONE);
    EXPECT_EQ(Press(m_pPlayer), PieceMover::ACTION_NONE);
    Stand(m_pPlayer, 2, 0, 0);
    EXPECT_EQ(m_pPlayer->DecideTakeablePiece(), pCrate);
    EXPECT_EQ(Press(m_pPlayer), PieceMover::ACTION_TAKE);
    EXPECT_TRUE(m_pPlayer->IsCarryingPiece());
    EXPECT_EQ(pCrate->GetState(), TAKEN);
    EXPECT_EQ(m_pPlayer->GetCurrentPiece(), pCrate);
    EXPECT_EQ(m_pPlayer->GetLastPiecePlaced(), pCrate);
    EXPECT_FLOAT_EQ(m_pPlayer->GetPieceHeight(), 2);
    EXPECT_FALSE(MarkerAt(0, 0));

    // Carried: a drop once the target has been judged.
    EXPECT_EQ(m_pPlayer->GetCurrentAction(), PieceMover::ACTION_NONE);
    Stand(m_pPlayer, 6.2f, 0, 0.3f, 10);
    EXPECT_EQ(m_pPlayer->GetDropTarget(), MakeOrientation(6, 0, 0, 0, 0, 0));
    EXPECT_EQ(Press(m_pPlayer), PieceMover::ACTION_DROP);
    EXPECT_FALSE(m_pPlayer->IsCarryingPiece());
    EXPECT_EQ(pCrate->GetState(), UNKNOWN);
    EXPECT_EQ(*pCrate->GetOrientation(), MakeOrientation(6, 0, 0, 0, 0, 0));
    EXPECT_TRUE(MarkerAt(6, 0));

    // Just dropped: a turn, and again, until the character moves.
    EXPECT_EQ(Press(m_pPlayer), PieceMover::ACTION_ROTATE);
    EXPECT_FLOAT_EQ(pCrate->GetOrientation()->yRot, 90);
    EXPECT_EQ(Press(m_pPlayer), PieceMover::ACTION_ROTATE);
    EXPECT_FLOAT_EQ(pCrate->GetOrientation()->yRot, 180);
    EXPECT_TRUE(MarkerAt(6, 0));
    EXPECT_EQ(pCrate->GetState(), UNKNOWN);
    EXPECT_EQ(SoundNames(), std::vector<std::string>({"button110.wav", "button106.wav", "button100.wav",
                                                      "button100.wav"}));
    for (const auto& sound : m_pSounds->played)
    {
        EXPECT_FLOAT_EQ(sound.second, 1.0f) << sound.first;
    }

    // The character moves: it stands on the crate, so no take either.
    m_pPlayer->ResetPieceCanRotate();
    Stand(m_pPlayer, 6, 2, 0);
    EXPECT_TRUE(m_pPlayer->CharacterIsOnPiece(pCrate));
    EXPECT_EQ(m_pPlayer->GetCurrentAction(), PieceMover::ACTION_NONE);
}

TEST_F(PieceMoverTest, TakesAreRefusedWhileFallingOnThePieceStoodOnAndUnderAnother)
{
    TakeableCrate* pCrate = AddCrate(0, 0, 0);
    TakeableCrate* pLower = AddCrate(-6, 0, 0);
    TakeableCrate* pUpper = AddCrate(-6, 2, 0);

    // Falling: the button still offers the take, but the take is refused.
    Stand(m_pPlayer, 2, 0, 0);
    m_pPlayer->SetFalling(true);
    EXPECT_EQ(m_pPlayer->GetCurrentAction(), PieceMover::ACTION_TAKE);
    EXPECT_FALSE(m_pPlayer->ActionTakePiece());
    EXPECT_FALSE(m_pPlayer->ActionTakePiece(pCrate));
    EXPECT_EQ(pCrate->GetState(), UNKNOWN);
    m_pPlayer->SetFalling(false);

    // Standing on it.
    Stand(m_pPlayer, 0.5f, 2, 0);
    EXPECT_TRUE(m_pPlayer->CharacterIsOnPiece(pCrate));
    EXPECT_FALSE(m_pPlayer->CharacterIsOnPiece(pLower));
    EXPECT_EQ(m_pPlayer->DecideTakeablePiece(), nullptr);
    EXPECT_FALSE(m_pPlayer->ActionTakePiece(pCrate));

    // Under another: the lower crate is within reach but carries the upper.
    Stand(m_pPlayer, -4, 0, 0);
    EXPECT_TRUE(m_pPlayer->PieceSupportsOthers(pLower));
    EXPECT_EQ(m_pPlayer->GetCurrentAction(), PieceMover::ACTION_NONE);
    EXPECT_FALSE(m_pPlayer->ActionTakePiece(pLower));

    // The explicit take reaches a piece that does not touch the character;
    // then, carrying, it takes no second one.
    Stand(m_pPlayer, 15, 0, 15);
    EXPECT_TRUE(m_pPlayer->ActionTakePiece(pUpper));
    EXPECT_EQ(pUpper->GetState(), TAKEN);
    EXPECT_FALSE(m_pPlayer->ActionTakePiece(pCrate));
    EXPECT_EQ(pCrate->GetState(), UNKNOWN);
    EXPECT_EQ(m_pPlayer->GetCurrentPiece(), pUpper);
    // A piece already taken cannot be taken again by anyone.
    Ai rival;
    rival.SetLevel(m_pYard->GetLevel());
    EXPECT_FALSE(rival.ActionTakePiece(pUpper));
    EXPECT_FALSE(rival.ActionTakePiece(0));
}

// Each place is judged with the piece put at the snapped target, and the
// carried piece is back where and as it was after every judgement.
TEST_F(PieceMoverTest, TheDropTargetIsJudgedAndThePieceRestored)
{
    TakeableCrate* pCrate = AddCrate(0, 0, 0);
    AddCrate(0, 0, 5.5f); // in the way of a target at (0, 0, 4)
    Stand(m_pPlayer, 2, 0, 0);
    ASSERT_TRUE(m_pPlayer->ActionTakePiece(pCrate));
    Platform platform;

    struct Case
    {
        const char* where;
        float x, z;
        bool falling;
        Platform* pPlatform;
        bool valid;
        bool dropTest; // the drop test alone, which knows no ceiling
    };
    const Case cases[] = {
        {"level ground", 4, 0, false, 0, true, true},
        {"ramp of normal y 0.94", RAMP_X + 0.5f, STEEP_RAMP_Z + 2, false, 0, false, false},
        {"ramp of normal y 0.95", RAMP_X + 0.5f, GENTLE_RAMP_Z + 2, false, 0, true, true},
        {"falling", 4, 0, true, 0, false, false},
        {"on a moving platform", 4, 0, false, &platform, false, false},
        {"beside the pillar", PILLAR_X - 1.5f, PILLAR_Z, false, 0, false, false},
        {"beside another crate", 0, 4, false, 0, false, false},
        {"under the low ceiling", CEILING_X, CEILING_Z, false, 0, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.where);
        m_pPlayer->SetActivePlatform(c.pPlatform);
        m_pPlayer->SetFalling(c.falling);
        float ground = 0;
        HeightServer scene;
        m_pYard->GetLevel()->GetHeightServer(&scene, BoundingSphere(VertexBase(c.x, 0, c.z), 1));
        scene.GetHeight(c.x, c.z, &ground);
        // Moved away first, so that each place is judged afresh.
        Stand(m_pPlayer, 30, 0, 30);
        Stand(m_pPlayer, c.x, ground, c.z);

        EXPECT_EQ(m_pPlayer->IsDropTargetInvalid(), !c.valid);
        EXPECT_EQ(m_pPlayer->GetCurrentAction(), c.valid ? PieceMover::ACTION_DROP : PieceMover::ACTION_NONE);
        EXPECT_EQ(pCrate->GetState(), TAKEN);
        EXPECT_EQ(*pCrate->GetOrientation(), MakeOrientation(0, 0, 0, 0, 0, 0));
        EXPECT_EQ(m_pPlayer->IsOkToDropPiece(), c.dropTest);
        EXPECT_EQ(pCrate->GetState(), TAKEN);
        EXPECT_EQ(*pCrate->GetOrientation(), MakeOrientation(0, 0, 0, 0, 0, 0));
        m_pPlayer->SetFalling(false);
        m_pPlayer->SetActivePlatform(0);
    }

    // The steepness is what the ramps were built for.
    HeightServer ramps;
    for (float z : {STEEP_RAMP_Z, GENTLE_RAMP_Z})
    {
        m_pYard->GetLevel()->GetHeightServer(&ramps, BoundingSphere(VertexBase(RAMP_X, 0, z), 1));
    }
    EXPECT_NEAR(ramps.GetHeightPoly(RAMP_X + 0.5f, 5, STEEP_RAMP_Z + 2)->GetB(), 0.94f, 0.0002f);
    EXPECT_NEAR(ramps.GetHeightPoly(RAMP_X + 0.5f, 5, GENTLE_RAMP_Z + 2)->GetB(), 0.95f, 0.0002f);

    // A valid target keeps a copy of the piece's volume there, and the
    // footprint marks its four cells on the ground.
    Stand(m_pPlayer, 4, 0, 0);
    const BoundingBox& box = m_pPlayer->GetTargetVolume().GetBoundingBox();
    EXPECT_FLOAT_EQ(box.xmin, 3);
    EXPECT_FLOAT_EQ(box.zmax, 1);
    ASSERT_EQ(m_pPlayer->GetFootprint().GetSquares().size(), 4u);
    EXPECT_EQ(m_pPlayer->GetFootprint().GetSquares()[0].GetVertex(0).GetRelative(), VertexBase(3, 0.01f, -1));

    // Not carrying: nothing to drop, and nothing judged.
    m_pPlayer->ResetPieceMover();
    EXPECT_FALSE(m_pPlayer->IsOkToDropPiece());
    EXPECT_FALSE(m_pPlayer->ActionDropPiece());
}

TEST_F(PieceMoverTest, TheTargetIsJudgedAgainOnlyOnANewCellOrQuarterOrAfterAFailure)
{
    PieceMover::SetBoxTests({&CountedIntersects, RUNNING_STATE_TESTS.pieceSupportsOthers,
                             RUNNING_STATE_TESTS.allPieceCornersSupported});
    TakeableCrate* pCrate = AddCrate(0, 0, 0);
    Stand(m_pPlayer, 2, 0, 0);
    ASSERT_TRUE(m_pPlayer->ActionTakePiece(pCrate));

    struct Step
    {
        float x, z, yRot;
        bool judged;
    };
    const Step steps[] = {
        {4, 0, 0, true},       // first after the take
        {4, 0, 0, false},      // standing still
        {4.3f, -0.4f, 0, false}, // the same cell
        {4.3f, -0.4f, 40, false}, // the same quarter heading
        {5, 0, 40, true},      // the next cell
        {5, 0, 50, true},      // the next quarter
    };
    for (const Step& s : steps)
    {
        g_boxTests = 0;
        Stand(m_pPlayer, s.x, 0, s.z, s.yRot);
        EXPECT_EQ(g_boxTests > 0, s.judged) << s.x << " " << s.z << " " << s.yRot;
    }

    // A failed target is judged again each frame, even in the same place,
    // and passes once the way is clear.
    // (Clear of the character: any wall its sphere meets as it rises
    // counts as a ceiling.)
    TakeableCrate* pBlock = AddCrate(5, 0, 2.5f);
    Stand(m_pPlayer, 5, 0, 0.6f, 50);
    ASSERT_TRUE(m_pPlayer->IsDropTargetInvalid());
    g_boxTests = 0;
    Stand(m_pPlayer, 5, 0, 0.6f, 50);
    EXPECT_GT(g_boxTests, 0);
    pBlock->SetState(OUT_OF_PLAY);
    Stand(m_pPlayer, 5, 0, 0.6f, 50);
    EXPECT_FALSE(m_pPlayer->IsDropTargetInvalid());
}

TEST_F(PieceMoverTest, ADropLiftsTheCarrierRecordsTheMoveShakesBurstsAndSounds)
{
    TakeableCrate* pCrate = AddCrate(0, 0, 0);
    Stand(m_pPlayer, 2, 0, 0);
    ASSERT_TRUE(m_pPlayer->ActionTakePiece(pCrate));
    // The take bursts at the crate's top corners.
    const VertexBase taken[4] = {VertexBase(1, 2, 1), VertexBase(-1, 2, -1), VertexBase(-1, 2, 1),
                                 VertexBase(1, 2, -1)};
    for (int i = 0; i < PieceMover::NUM_BURSTS; ++i)
    {
        EXPECT_EQ(BurstParticles(*m_pPlayer, i)[0].GetPosition(), taken[i]) << i;
    }

    Stand(m_pPlayer, 4, 0, 0, 90);
    ASSERT_TRUE(m_pPlayer->ActionDropPiece());
    EXPECT_FLOAT_EQ(m_pPlayer->GetHeight(), 2.2f);
    EXPECT_EQ(*pCrate->GetOrientation(), MakeOrientation(4, 0, 0, 0, 90, 0));

    SingleMoveMemorizer* pMoves = Singleton<SingleMoveMemorizer>::Instance();
    ASSERT_EQ(pMoves->Size(), 1);
    EXPECT_EQ(pMoves->GetMove(0).GetId(), pCrate->GetId());
    EXPECT_EQ(pMoves->GetMove(0).GetBefore(), MakeOrientation(0, 0, 0, 0, 0, 0));
    EXPECT_EQ(pMoves->GetMove(0).GetAfter(), MakeOrientation(4, 0, 0, 0, 90, 0));

    Earthquake* pQuake = Engine::Instance()->GetEarthquake();
    EXPECT_TRUE(pQuake->IsActive());
    EXPECT_FLOAT_EQ(pQuake->GetDuration(), 0.5f);
    EXPECT_FLOAT_EQ(pQuake->GetSeverity(), 0.2f);

    const VertexBase dropped[4] = {VertexBase(5, 2, 1), VertexBase(3, 2, -1), VertexBase(3, 2, 1),
                                   VertexBase(5, 2, -1)};
    for (int i = 0; i < PieceMover::NUM_BURSTS; ++i)
    {
        EXPECT_EQ(BurstParticles(*m_pPlayer, i)[0].GetPosition(), dropped[i]) << i;
    }
    ASSERT_EQ(m_pSounds->played.size(), 2u);
    EXPECT_EQ(m_pSounds->played[1], std::make_pair(std::string("button106.wav"), 1.0f));

    // The carrier then settles onto the crate's top.
    Frame(m_pPlayer);
    FramesUntilLanded(m_pPlayer);
    EXPECT_NEAR(m_pPlayer->GetHeight(), 2, 0.01f);
}

// A plank reaching 4 towards +x from where it is dropped: turned, it
// reaches towards -z (90), -x (180), then +z (270).
TEST_F(PieceMoverTest, ATurnGoesOnPastObstaclesAndARefusedTurnIsSilent)
{
    struct Case
    {
        std::vector<VertexBase> obstacles;
        float yRot;
    };
    const Case cases[] = {
        {{VertexBase(0, 0, -3)}, 180},
        {{VertexBase(0, 0, -3), VertexBase(-3, 0, 0)}, 270},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.yRot);
        CrateYard yard(2, "yard.comp");
        m_pPlayer->SetLevel(yard.GetLevel());
        m_pPlayer->ResetPieceMover();
        Takeable* pPlank = yard.AddCrate("plank.comp", 10, 0, -10);
        for (const VertexBase& at : c.obstacles)
        {
            yard.AddCrate("box.comp", at.x, at.y, at.z);
        }
        CarryTo(pPlank, 0, 0);
        ASSERT_TRUE(m_pPlayer->ActionDropPiece());
        m_pSounds->played.clear();
        EXPECT_TRUE(m_pPlayer->ActionRotatePiece());
        EXPECT_FLOAT_EQ(pPlank->GetOrientation()->yRot, c.yRot);
        EXPECT_FLOAT_EQ(m_pPlayer->GetHeight(), 1); // on the plank's top
        EXPECT_EQ(m_pPlayer->GetLastPiecePlaced(), pPlank);
        EXPECT_EQ(SoundNames(), std::vector<std::string>({"button100.wav"}));
    }

    // Another carrier drops a crate onto the plank: the button still offers
    // a turn, which fails without a sound and leaves the plank alone.
    CrateYard yard(3, "yard.comp");
    m_pPlayer->SetLevel(yard.GetLevel());
    Takeable* pPlank = yard.AddCrate("plank.comp", 10, 0, -10);
    CarryTo(pPlank, 0, 0);
    ASSERT_TRUE(m_pPlayer->ActionDropPiece());
    Takeable* pBlock = yard.AddCrate("box.comp", 3, 0, 0);
    m_pSounds->played.clear();
    EXPECT_EQ(m_pPlayer->GetCurrentAction(), PieceMover::ACTION_ROTATE);
    EXPECT_FALSE(m_pPlayer->ActionRotatePiece());
    EXPECT_FLOAT_EQ(pPlank->GetOrientation()->yRot, 0);
    EXPECT_TRUE(m_pSounds->played.empty());

    // Another carrier takes the plank: no turn of a piece someone carries.
    pBlock->SetState(OUT_OF_PLAY);
    Ai rival;
    rival.SetLevel(yard.GetLevel());
    ASSERT_TRUE(rival.ActionTakePiece(pPlank));
    EXPECT_FALSE(m_pPlayer->ActionRotatePiece());
    EXPECT_EQ(pPlank->GetState(), TAKEN);
}

// A restart while carrying: the piece rests again where it was taken from.
TEST_F(PieceMoverTest, AResetWhileCarryingPutsThePieceBack)
{
    TakeableCrate* pCrate = AddCrate(0, 0, 0);
    Stand(m_pPlayer, 2, 0, 0);
    ASSERT_EQ(Press(m_pPlayer), PieceMover::ACTION_TAKE);
    Stand(m_pPlayer, 5, 0, 0);
    ASSERT_EQ(m_pPlayer->GetCurrentAction(), PieceMover::ACTION_DROP);

    m_pPlayer->ResetPieceMover();
    EXPECT_FALSE(m_pPlayer->IsCarryingPiece());
    EXPECT_EQ(m_pPlayer->GetLastPiecePlaced(), nullptr);
    EXPECT_NE(m_pPlayer->GetCurrentAction(), PieceMover::ACTION_DROP);
    EXPECT_EQ(pCrate->GetState(), UNKNOWN);
    EXPECT_EQ(*pCrate->GetOrientation(), MakeOrientation(0, 0, 0, 0, 0, 0));
    EXPECT_NE(pCrate->GetCollisionVol(), nullptr);
    // It can be taken again.
    Stand(m_pPlayer, 2, 0, 0);
    EXPECT_EQ(m_pPlayer->GetCurrentAction(), PieceMover::ACTION_TAKE);

    // A reset after a drop leaves the dropped piece where it is.
    ASSERT_TRUE(m_pPlayer->ActionTakePiece());
    Stand(m_pPlayer, 5, 0, 0);
    ASSERT_TRUE(m_pPlayer->ActionDropPiece());
    m_pPlayer->ResetPieceMover();
    EXPECT_EQ(*pCrate->GetOrientation(), MakeOrientation(5, 0, 0, 0, 0, 0));
    EXPECT_FALSE(m_pPlayer->MayRotate());
}

TEST_F(PieceMoverTest, EveryCarriersDropsAreRecordedInOrder)
{
    TakeableCrate* pFirst = AddCrate(0, 0, 0);
    TakeableCrate* pSecond = AddCrate(0, 0, 10);
    Ai rival;
    rival.SetSphereParams(0.5f, 0, 0.6f, 0);
    rival.SetLevel(m_pYard->GetLevel());

    CarryTo(pFirst, 5, 0);
    ASSERT_TRUE(m_pPlayer->ActionDropPiece());
    ASSERT_TRUE(rival.ActionTakePiece(pSecond));
    Stand(&rival, -5, 0, 10);
    rival.UpdatePieceFootprint(); // the early rival's update does not
    ASSERT_TRUE(rival.ActionDropPiece());
    // The player steps off and takes its crate again.
    Stand(m_pPlayer, 7, 0, 0);
    CarryTo(pFirst, 5, -5);
    ASSERT_TRUE(m_pPlayer->ActionDropPiece());

    SingleMoveMemorizer* pMoves = Singleton<SingleMoveMemorizer>::Instance();
    ASSERT_EQ(pMoves->Size(), 3);
    const int ids[] = {pFirst->GetId(), pSecond->GetId(), pFirst->GetId()};
    const Orientation after[] = {MakeOrientation(5, 0, 0, 0, 0, 0), MakeOrientation(-5, 0, 10, 0, 0, 0),
                                 MakeOrientation(5, 0, -5, 0, 0, 0)};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(pMoves->GetMove(i).GetId(), ids[i]) << i;
        EXPECT_EQ(pMoves->GetMove(i).GetAfter(), after[i]) << i;
    }
    EXPECT_EQ(pMoves->GetMove(2).GetBefore(), after[0]);
    EXPECT_EQ(pMoves->GetMove(3).GetId(), 0); // past the end: an empty move
    pMoves->Clear();
    EXPECT_EQ(pMoves->Size(), 0);
}

// The bursts are what the installed maker makes: four of the configured
// count and solid at each load, started at the corners of a crate taken (or
// all at one point) and drawn as the footprint is.
TEST_F(PieceMoverTest, TheBurstsComeFromTheInstalledMakerAndStartAtTheCorners)
{
    g_bursts.clear();
    LoggedBurst::s_made = 0;
    ParticleBurst::SetMaker(&LoggedBurst::Make);
    ASSERT_TRUE(m_pPlayer->LoadExplosion());
    // The built-in count is 10.
    EXPECT_EQ(g_bursts, std::vector<std::string>({"0 made with 10 of a solid", "1 made with 10 of a solid",
                                                  "2 made with 10 of a solid", "3 made with 10 of a solid"}));

    g_bursts.clear();
    TakeableCrate* pCrate = AddCrate(0, 0, 0);
    Stand(m_pPlayer, 2, 0, 0);
    ASSERT_TRUE(m_pPlayer->ActionTakePiece(pCrate));
    m_pPlayer->DrawPieceFootprint();
    m_pPlayer->StartBurstsAt(VertexBase(7, 8, 9));
    EXPECT_EQ(g_bursts, std::vector<std::string>({"0 start at 1 2 1", "1 start at -1 2 -1", "2 start at -1 2 1",
                                                  "3 start at 1 2 -1", "0 draw", "1 draw", "2 draw", "3 draw",
                                                  "0 start at 7 8 9", "1 start at 7 8 9", "2 start at 7 8 9",
                                                  "3 start at 7 8 9"}));

    // A second load makes them afresh, and the first ones go.
    g_bursts.clear();
    ASSERT_TRUE(m_pPlayer->LoadExplosion());
    EXPECT_EQ(g_bursts, std::vector<std::string>({"4 made with 10 of a solid", "0 gone", "5 made with 10 of a solid",
                                                  "1 gone", "6 made with 10 of a solid", "2 gone",
                                                  "7 made with 10 of a solid", "3 gone"}));

    // The game's bursts again, for the player that outlives the test.
    ParticleBurst::SetMaker(&ExplosionBurst::Make);
    ASSERT_TRUE(m_pPlayer->LoadExplosion());
    EXPECT_EQ(BurstParticles(*m_pPlayer, 0).size(), 10u);
}

// Without a maker the load reads and reports as it does with one, and the
// carrier takes, drops and draws with no bursts at all.
TEST_F(PieceMoverTest, WithoutABurstMakerTheLoadReportsAsBeforeAndNothingBursts)
{
    ParticleBurst::SetMaker(0);
    Engine* pEngine = Engine::Instance();
    const std::string count = pEngine->GetConfigValue("piece_num_particles");
    pEngine->SetConfigValue("piece_num_particles", "-3");
    {
        ReportCapture reports;
        EXPECT_FALSE(m_pPlayer->LoadExplosion());
        EXPECT_EQ(reports.Lines(), std::vector<std::string>({"Bad piece_num_particles."}));
    }
    pEngine->SetConfigValue("piece_num_particles", count.c_str());
    ASSERT_TRUE(m_pPlayer->LoadExplosion());
    for (int i = 0; i < PieceMover::NUM_BURSTS; ++i)
    {
        EXPECT_EQ(m_pPlayer->GetBurst(i), nullptr) << i;
    }

    TakeableCrate* pCrate = AddCrate(0, 0, 0);
    Stand(m_pPlayer, 2, 0, 0);
    ASSERT_TRUE(m_pPlayer->ActionTakePiece(pCrate));
    m_pPlayer->DrawPieceFootprint();
    Stand(m_pPlayer, 4, 0, 0, 90);
    EXPECT_TRUE(m_pPlayer->ActionDropPiece());
    m_pPlayer->StartBurstsAt(VertexBase(7, 8, 9));
    m_pPlayer->DrawPieceFootprint();
    EXPECT_EQ(*pCrate->GetOrientation(), MakeOrientation(4, 0, 0, 0, 90, 0));

    ParticleBurst::SetMaker(&ExplosionBurst::Make);
    ASSERT_TRUE(m_pPlayer->LoadExplosion());
}

// Every rival of every level is reset; other objects are left alone.
TEST_F(PieceMoverTest, ResetAisResetsEveryRivalAndItsCarrying)
{
    TakeableCrate* pCrate = AddCrate(0, 0, 0);
    SharedPtr<Ai> pRival(new Ai);
    pRival->SetId(50);
    pRival->SetSphereParams(0.5f, 0, 0.6f, 0);
    m_pYard->GetLevel()->AddGameObject(pRival);
    Stand(pRival.GetPtr(), 2, 0, 0, 90);
    ASSERT_TRUE(pRival->ActionTakePiece(pCrate));
    EngineRunningVisGraph::RecalcVisGraphPieceTaken(pCrate);
    pRival->SetState(FADING);
    // A restart: the graph is rebuilt while the crate is carried.
    EngineRunningVisGraph::RecalcVisGraph(m_pYard->GetLevel());
    const VertexBase top(0, 3, 0);
    SharedPtr<VisibilityGraph> pGraph = EngineRunningVisGraph::GetVisibilityGraph();
    ASSERT_FALSE(pGraph->IsNode(top));

    EngineRunningVisGraph::ResetAis();
    EXPECT_FALSE(pRival->IsCarryingPiece());
    EXPECT_EQ(pCrate->GetState(), UNKNOWN);
    // Resting again, and in the graph: its marker and its cells.
    EXPECT_TRUE(pGraph->IsNode(top));
    const CubeMap& cells = static_cast<VisibilityGraphWithObjects*>(pGraph.GetPtr())->GetCubeMap();
    EXPECT_EQ(cells.Get(CubeMap::Coord(0, 1, 0)), CubeMap::OCCUPIED);
    EXPECT_EQ(pRival->GetState(), UNKNOWN);
    EXPECT_EQ(*pRival->GetOrientation(), pRival->GetStartOrientation()); // its room entry
    EXPECT_STREQ(pRival->GetTypeName(), "ai");
    EXPECT_EQ(pRival->GetPMCharacter(), pRival.GetPtr());
}
