// The workers file and the levels it builds, on small fixtures: every
// message with its file and line, the files that could never finish a level
// refused, the attempts and their ids, and each worker's own rule.
#include "game/LevelFactorySimple.h"

#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "foundation/File.h"
#include "foundation/MT19937.h"
#include "foundation/ProcessState.h"
#include "scene/BoundingBox.h"
#include "scene/SolidComposite.h"
#include "support/GlContext.h"
#include "support/LevelObjects.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "game/Bean.h"
#include "game/Bonus.h"
#include "game/CrocHome.h"
#include "game/Shed.h"
#include "game/TakeableCrate.h"
#include "world/CharacterManager.h"
#include "world/CharacterMd2Regular.h"
#include "world/GameObject.h"
#include "world/HeightServer.h"
#include "world/Level.h"
#include "world/LevelServeOnFly.h"
#include "world/Player.h"
#include "world/SortScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

using namespace Trevalder;

namespace
{

const char* const LIGHT = "1\n0.5\n0.5\n0.5\n1\n1\n1\n1\n0\n0\n0\n1\n1\n1\n1\n1\n0\n0\n0\n1\n";

std::string RoomFile(const std::string& scene)
{
    return "1\nsky.lite\n" + scene + "\n1\n0\n";
}

// A solid box from its top and one side: the corners of both make its
// bounding box.
std::string BoxLeaf(float x0, float x1, float y0, float y1, float z0, float z1)
{
    std::vector<TestFace> faces = UpFacingSquare(x0, x1, y1, z0, z1);
    std::vector<TestFace> side = FacingSquare(x0, x1, y0, y1, z1);
    faces.insert(faces.end(), side.begin(), side.end());
    return LeafFile(8, "4", 2, faces, false);
}

class LevelFactorySimpleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!GlContext::Ensure())
        {
            GTEST_SKIP() << "no display for GL";
        }
        Engine::Instance();
        ConfigHack();
        CharacterManager::Instance()->Clear();
        m_files.Write("sky.lite", LIGHT);
        m_files.Write("ground.leaf", LeafFile(8, "4", 2, UpFacingSquare(-80, 80, 0, -80, 80), false));
        m_files.Write("meadow.comp", CompositeFile({{"ground.leaf", 0, 0, 0, 0}}));
        m_files.Write("meadow.room", RoomFile("meadow.comp"));
        m_files.Write("bare.room", RoomFile("ground.leaf"));
        m_files.Write("wall.leaf", BoxLeaf(-5, 5, 0, 1, -0.5f, 0.5f));
        m_files.Write("box.leaf", BoxLeaf(-1, 1, 0, 2, -1, 1));
        m_files.Write("sunk.leaf", BoxLeaf(-1, 1, -0.5f, 1.5f, -1, 1));
        m_files.Write("block.leaf", BoxLeaf(-2, 2, 0, 10, -2, 2));
        m_files.Write("shed.leaf", BoxLeaf(-2, 2, 0, 3, -2, 2));
        m_files.Write("trunk.leaf", BoxLeaf(-0.5f, 0.5f, 0, 3, -0.5f, 0.5f));
        m_files.Write("tall.leaf", BoxLeaf(-0.5f, 0.5f, 0, 4, -0.5f, 0.5f));
        m_files.Write("crown.leaf", LeafFile(8, "4", 2, UpFacingSquare(-2, 2, 3, -2, 2), false, 0));
        m_files.Write("ghost.leaf", LeafFile(8, "4", 2, UpFacingSquare(-1, 1, 1, -1, 1), false, 0));
        m_files.Write("a.it", "a song");
        m_files.Write("b.it", "another song");
    }
    void TearDown() override { Engine::Instance()->ClearGameObjects(); }

    // Reads a workers file of the lines after its version.
    bool Load(const std::string& lines)
    {
        m_files.Write("levels.txt", "1\n" + lines);
        File file;
        EXPECT_TRUE(file.OpenRead("levels.txt"));
        return m_pFactory->Load(&file);
    }

    static const char* RoomWorker() { return "add_room\n1\nmeadow.room\nwall.leaf\n"; }

    SceneFiles m_files;
    SharedPtr<LevelFactorySimple> m_pFactory{new LevelFactorySimple};
};

// Whether the report holds the message as a report of the workers file at
// that line.
bool Reported(const ReportCapture& capture, int line, const std::string& message)
{
    const std::vector<std::string>& lines = capture.Lines();
    for (size_t i = 0; i + 1 < lines.size(); ++i)
    {
        if (lines[i] == "levels.txt, Line " + std::to_string(line) + ": " && lines[i + 1] == message)
        {
            return true;
        }
    }
    return false;
}

} // namespace

// Each case: the lines after the version, the line reported, the message,
// and whether the factory adds "Failed loading worker." (a worker's own
// lines failed).
TEST_F(LevelFactorySimpleTest, EveryMessageNamesTheWorkersFileAndLine)
{
    const std::string trees = std::string("2\n") + RoomWorker() + "add_trees\n"; // trees at line 7
    const struct
    {
        std::string lines;
        int line;
        std::string message;
        bool workerFailed;
    } cases[] = {
        {"", 1, "Expected number of workers.", false},
        {"1\n", 2, "Expected worker name.", false},
        {"1\nadd_walls\n", 3, "Bad worker name.", false},
        {"1\nadd_room\n", 3, "Expected number of rooms.", true},
        {"1\nadd_room\n1\n", 4, "Expected room file name.", true},
        {"1\nadd_room\n1\nnone.room\n", 5, "Failed to load room: none.room", true},
        {"1\nadd_room\n0\n", 4, "Expected at least one room.", true},
        {"1\nadd_room\n1\nmeadow.room\n", 5, "Expected boundary name.", true},
        {"1\nadd_room\n1\nmeadow.room\nnone.leaf\n", 6, "Bad boundary name: none.leaf", true},
        {"1\nadd_room\n1\nmeadow.room\nghost.leaf\n", 6, "Boundary has no length along x: ghost.leaf", true},
        {"1\nadd_crates\n", 3, "Expected number of solids.", true},
        {"1\nadd_crates\n1\n", 4, "Expected solid name.", true},
        {"1\nadd_crates\n1\nnone.leaf\n", 5, "Bad solid name: none.leaf", true},
        {"1\nadd_crates\n2\nbox.leaf\nsunk.leaf\n", 6, "Solid reaches into the floor: sunk.leaf", true},
        {"1\nadd_sheds\n", 3, "Expected block name for sheds.", true},
        {"1\nadd_sheds\nnone.leaf\n", 4, "Bad block name for sheds.", true},
        {"1\nadd_sheds\nblock.leaf\n0\n", 5, "Expected at least one shed solid.", true},
        {"1\nadd_sheds\nsunk.leaf\n1\nshed.leaf\n", 6, "Solid reaches into the floor: sunk.leaf", true},
        {"1\nadd_sheds\nblock.leaf\n1\nsunk.leaf\n", 6, "Solid reaches into the floor: sunk.leaf", true},
        {"1\nadd_trees\n", 3, "Trees need a room: name add_room before add_trees.", false},
        {"2\nadd_room\n1\nbare.room\nwall.leaf\nadd_trees\n", 7,
         "Trees need a room whose scene is a composite: bare.room", false},
        {trees, 7, "Expected number of solids.", true},
        {trees, 7, "Failed to load tree leaves.", true},
        {trees + "0\n", 8, "Expected at least one leaves solid.", true},
        {trees + "1\nghost.leaf\n", 9, "Expected number of solids.", true},
        {trees + "1\nghost.leaf\n", 9, "Failed to load tree tunks.", true},
        {trees + "1\nghost.leaf\n0\n", 10, "Expected at least one trunk solid.", true},
        {trees + "1\nghost.leaf\n1\nsunk.leaf\n", 11, "Solid reaches into the floor: sunk.leaf", true},
        {"1\nadd_bonuses\n1\nbox.leaf\n", 5, "Expected a bonus solid and a bean solid.", true},
        {"1\nadd_stupids\n", 3, "Stupids need a character after the first of the character list.", true},
        {"1\nmusic\n", 3, "Expected number of songs.", true},
        {"1\nmusic\n1\n", 4, "Expected song name.", true},
        {"1\nmusic\n1\nnone.it\n", 5, "Failed to open song file none.it", true},
        {"1\nmusic\n0\n", 4, "Expected at least one song.", true},
    };
    for (const auto& c : cases)
    {
        ReportCapture capture;
        m_pFactory = new LevelFactorySimple;
        EXPECT_FALSE(Load(c.lines)) << c.message;
        EXPECT_TRUE(Reported(capture, c.line, c.message)) << c.message << "\n"
                                                          << testing::PrintToString(capture.Lines());
        // One case reporting nothing must not hide the cases after it.
        EXPECT_FALSE(capture.Lines().empty()) << c.message;
        EXPECT_EQ(c.workerFailed, !capture.Lines().empty() && capture.Lines().back() == "Failed loading worker.")
            << c.message;
    }
}

// The game installs the level generator as the level server's maker at
// start-up: the server reads the workers file with it and builds its levels.
TEST_F(LevelFactorySimpleTest, TheLevelServerBuildsWithTheLevelGenerator)
{
    m_files.Write("levels.txt", "1\n0\n");
    LevelServeOnFly server;
    ASSERT_TRUE(server.Load("levels.txt"));
    Level* pLevel = server.GetLevel(7);
    ASSERT_TRUE(pLevel);
    EXPECT_EQ(7, pLevel->GetId());
    EXPECT_EQ(20, pLevel->GetPlayAreaSize());
}

// The installation is a start-up set-up: after a reset of the process state
// (the tests reset after each test) the level generator is the maker again.
TEST(LevelFactorySimpleInstalled, IsTheLevelServersMakerAgainAfterAProcessStateReset)
{
    ProcessState::ResetAll();
    LevelServeOnFly::MakeLevelMaker make = LevelServeOnFly::SetDefaultMaker(0);
    LevelServeOnFly::SetDefaultMaker(make);
    ASSERT_TRUE(make);
    SharedPtr<LevelMaker> pMaker(make());
    EXPECT_TRUE(dynamic_cast<LevelFactorySimple*>(pMaker.GetPtr()));
}

TEST_F(LevelFactorySimpleTest, NoWorkersGiveALevelOfItsNumberWithoutARoom)
{
    ASSERT_TRUE(Load("0\n"));
    SharedPtr<Level> pLevel = m_pFactory->Create(7);
    ASSERT_TRUE(pLevel);
    EXPECT_EQ(7, pLevel->GetId());
    EXPECT_EQ(20, pLevel->GetPlayAreaSize());
    Orientation start;
    start.y = 1;
    EXPECT_EQ(start, pLevel->GetStartOrientation());
    EXPECT_FALSE(pLevel->GetRoom());
    EXPECT_TRUE(pLevel->GetMusicFilename().empty());
}

// Level L takes room L mod n (a negative L too), and the boundary wall,
// stretched to the play area and 2 beyond it on either side, closes each
// side of it.
TEST_F(LevelFactorySimpleTest, TheRoomComesByLevelNumberWalledInRoundThePlayArea)
{
    m_files.Write("other.room", RoomFile("meadow.comp"));
    ASSERT_TRUE(Load("1\nadd_room\n2\nmeadow.room\nother.room\nwall.leaf\n"));
    Engine::Instance()->SetConfigValue("play_area_size", "25");
    const struct
    {
        int level;
        const char* room;
    } cases[] = {{0, "meadow.room"}, {1, "other.room"}, {4, "meadow.room"}, {-1, "other.room"}};
    for (const auto& c : cases)
    {
        SharedPtr<Level> pLevel = m_pFactory->Create(c.level);
        ASSERT_TRUE(pLevel->GetRoom());
        EXPECT_EQ(c.room, pLevel->GetRoom()->GetName());
        EXPECT_EQ(0, pLevel->GetRoomId());
        SolidComposite* pScene = dynamic_cast<SolidComposite*>(pLevel->GetScene().GetPtr());
        ASSERT_NE(nullptr, pScene);
        ASSERT_EQ(5, pScene->GetNumChildren());
        const float places[4][3] = {{27, 0, 270}, {-27, 0, 90}, {0, 27, 180}, {0, -27, 0}};
        for (int i = 0; i < 4; ++i)
        {
            SharedPtr<SolidComponent> pWall = pScene->GetChild(i + 1);
            EXPECT_EQ(places[i][0], pWall->GetOrientation()->x);
            EXPECT_EQ(places[i][1], pWall->GetOrientation()->z);
            EXPECT_EQ(places[i][2], pWall->GetOrientation()->yRot);
            BoundingBox box;
            box.SetFromSolid(pWall.GetPtr());
            EXPECT_NEAR(2 * 25 + 6, box.xmax - box.xmin, 1e-3);
        }
    }
}

// A scene that is no composite cannot take the walls: the level has its
// room all the same.
TEST_F(LevelFactorySimpleTest, ARoomWhoseSceneIsNoCompositeGoesWithoutWalls)
{
    ASSERT_TRUE(Load("1\nadd_room\n1\nbare.room\nwall.leaf\n"));
    SharedPtr<Level> pLevel = m_pFactory->Create(0);
    ASSERT_TRUE(pLevel->GetRoom());
    EXPECT_EQ("bare.room", pLevel->GetRoom()->GetName());
    EXPECT_EQ(nullptr, dynamic_cast<SolidComposite*>(pLevel->GetScene().GetPtr()));
}

// Level L plays song L mod n; a worker named twice runs twice, the later
// song winning.
TEST_F(LevelFactorySimpleTest, LevelsPlaySongsByNumberAndEveryWorkerNamedRuns)
{
    ASSERT_TRUE(Load("1\nmusic\n2\na.it\nb.it\n"));
    EXPECT_EQ("a.it", m_pFactory->Create(0)->GetMusicFilename());
    EXPECT_EQ("b.it", m_pFactory->Create(3)->GetMusicFilename());
    EXPECT_EQ("b.it", m_pFactory->Create(-1)->GetMusicFilename());

    m_pFactory = new LevelFactorySimple;
    ASSERT_TRUE(Load("2\nmusic\n1\nb.it\nmusic\n1\na.it\n"));
    EXPECT_EQ("a.it", m_pFactory->Create(1)->GetMusicFilename());
}

// A spacing below 1 would keep the spot search from ever moving on: the
// load says so, and levels are laid out 5 apart.
TEST_F(LevelFactorySimpleTest, AGridSpacingBelowOneIsReported)
{
    Engine::Instance()->SetConfigValue("level_grid_spacing", "0");
    ReportCapture capture;
    EXPECT_TRUE(Load("0\n"));
    EXPECT_TRUE(capture.Has("level_grid_spacing is below 1: levels are laid out 5 apart."));
}

// Without a character "per" in the list each level says so once and leaves
// the player as it was, never giving it an empty mesh.
TEST_F(LevelFactorySimpleTest, WithoutThePlayersCharacterThePlayerKeepsItsLook)
{
    Player* pPlayer = Engine::Instance()->GetPlayer();
    pPlayer->ClearMeshes();
    SharedPtr<Character> pLook(new CharacterMd2Regular);
    pPlayer->AddMesh(pLook.GetPtr());
    ASSERT_TRUE(Load("0\n"));
    ReportCapture capture;
    m_pFactory->Create(0);
    EXPECT_EQ(std::vector<std::string>{"No character per for the player: the player keeps its look."}, capture.Lines());
    ASSERT_EQ(1, pPlayer->GetNumMeshes());
    EXPECT_EQ(pLook.GetPtr(), pPlayer->GetMesh(0));
}

// Six crates of each solid of the list, on free spots; each returns there
// when reset, casts the block shadow size and has no crate type.  A worker
// named twice runs twice.
TEST_F(LevelFactorySimpleTest, CratesTakeSixSpotsPerSolid)
{
    ASSERT_TRUE(Load(std::string("3\n") + RoomWorker() + "add_crates\n1\nbox.leaf\nadd_crates\n1\nbox.leaf\n"));
    SharedPtr<Level> pLevel = m_pFactory->Create(0);
    std::vector<TakeableCrate*> crates = ObjectsOf<TakeableCrate>(pLevel.GetPtr());
    ASSERT_EQ(12u, crates.size());
    std::set<std::pair<float, float> > spots;
    int id = 100;
    for (TakeableCrate* pCrate : crates)
    {
        EXPECT_EQ(++id, pCrate->GetId()) << "ids from 101 in the order of making";
        const Orientation o = *pCrate->GetOrientation();
        spots.insert(std::make_pair(o.x, o.z));
        EXPECT_EQ(0, o.y);
        EXPECT_EQ(0, o.yRot);
        EXPECT_EQ(o, pCrate->GetStartOrientation());
        EXPECT_EQ(6.0f, pCrate->GetShadowSize());
        EXPECT_EQ("", pCrate->GetType());
        EXPECT_EQ(pLevel.GetPtr(), pCrate->GetLevel());
    }
    EXPECT_EQ(12u, spots.size());
}

// 66 crates do not fit the 63 free spots of a play area of 20: the level
// is built again at 25, the first attempt's objects gone and its ids spent
// (63 crates placed, the 64th took its id before finding no spot).
TEST_F(LevelFactorySimpleTest, ALevelThatDoesNotFitIsBuiltAgainFiveWider)
{
    std::string lines = std::string("2\n") + RoomWorker() + "add_crates\n11\n";
    for (int i = 0; i < 11; ++i)
    {
        lines += "box.leaf\n";
    }
    ASSERT_TRUE(Load(lines));
    const int lastId = LevelWorker::GetUniqueId();
    SharedPtr<Level> pLevel = m_pFactory->Create(0);
    EXPECT_EQ(25, pLevel->GetPlayAreaSize());
    std::vector<TakeableCrate*> crates = ObjectsOf<TakeableCrate>(pLevel.GetPtr());
    ASSERT_EQ(66u, crates.size());
    EXPECT_EQ(66u, Engine::Instance()->GetGameObjects().size()) << "the first attempt's crates are gone";
    EXPECT_EQ(lastId + 65, crates.front()->GetId());
    EXPECT_EQ(lastId + 130, crates.back()->GetId());
    float lo = 0, hi = 0;
    for (TakeableCrate* pCrate : crates)
    {
        lo = std::min(lo, std::min(pCrate->GetOrientation()->x, pCrate->GetOrientation()->z));
        hi = std::max(hi, std::max(pCrate->GetOrientation()->x, pCrate->GetOrientation()->z));
    }
    EXPECT_EQ(-20, lo);
    EXPECT_EQ(25, hi);
}

// A level that never fits (here a grid of one spot, the player's start) is
// tried at 20 sizes; then the last attempt is kept, after one line.
TEST_F(LevelFactorySimpleTest, AfterTheLastSizeTheUnfinishedLevelIsKept)
{
    Engine::Instance()->SetConfigValue("level_grid_spacing", "1000");
    ASSERT_TRUE(Load(std::string("2\n") + RoomWorker() + "add_crates\n1\nbox.leaf\n"));
    const int lastId = LevelWorker::GetUniqueId();
    ReportCapture capture;
    SharedPtr<Level> pLevel = m_pFactory->Create(3);
    ASSERT_TRUE(pLevel);
    EXPECT_EQ(3, pLevel->GetId());
    EXPECT_EQ(20 + 19 * 5, pLevel->GetPlayAreaSize());
    EXPECT_TRUE(ObjectsOf<TakeableCrate>(pLevel.GetPtr()).empty());
    std::vector<std::string> expected = {"No character per for the player: the player keeps its look.",
                                         "Level 3 has no room for everything at play area size 115: it is left "
                                         "unfinished."};
    EXPECT_EQ(expected, capture.Lines());
    EXPECT_EQ(lastId + 21, LevelWorker::GetUniqueId()) << "one crate id spent by each attempt";
}

// Level L has min(4, L + 2) sheds, the first at min(2 L, 4) and each next
// one 2 higher and a quarter turn further; a raised shed stands on a block
// whose top (its stored ground) is the shed's floor, and each shed has its
// home target one unit above its floor.
TEST_F(LevelFactorySimpleTest, ShedsRiseOnBlocksWithTheirHomes)
{
    ASSERT_TRUE(Load(std::string("2\n") + RoomWorker() + "add_sheds\nblock.leaf\n1\nshed.leaf\n"));
    const struct
    {
        int level;
        std::vector<float> heights;
    } cases[] = {{0, {0, 2}}, {1, {2, 4, 6}}, {3, {4, 6, 8, 10}}};
    for (const auto& c : cases)
    {
        SharedPtr<Level> pLevel = m_pFactory->Create(c.level);
        std::vector<Shed*> sheds = ObjectsOf<Shed>(pLevel.GetPtr());
        std::vector<CrocHome*> homes = ObjectsOf<CrocHome>(pLevel.GetPtr());
        ASSERT_EQ(c.heights.size(), sheds.size()) << c.level;
        ASSERT_EQ(c.heights.size(), homes.size()) << c.level;
        SolidComposite* pScene = dynamic_cast<SolidComposite*>(pLevel->GetScene().GetPtr());
        ASSERT_NE(nullptr, pScene);
        int block = 5; // after the meadow and the four walls
        for (size_t i = 0; i < sheds.size(); ++i)
        {
            const Orientation o = *sheds[i]->GetOrientation();
            const float h = c.heights[i];
            EXPECT_EQ(h, o.y) << c.level;
            EXPECT_EQ(90.0f * i, o.yRot) << c.level;
            EXPECT_EQ(homes[i]->GetId(), sheds[i]->GetId() + 1);
            EXPECT_EQ(VertexBase(o.x, h + 1, o.z), homes[i]->GetBoundingSphere()->GetCentre());
            EXPECT_EQ(1, homes[i]->GetBoundingSphere()->GetRadius());
            if (h > 0)
            {
                ASSERT_LT(block, pScene->GetNumChildren());
                SharedPtr<SolidComponent> pBlock = pScene->GetChild(block++);
                EXPECT_EQ(o.x, pBlock->GetOrientation()->x);
                EXPECT_EQ(h - 10, pBlock->GetOrientation()->y);
                EXPECT_EQ(o.yRot, pBlock->GetOrientation()->yRot);
                HeightServer ground;
                pBlock->AddHeights(&ground, BoundingSphere(VertexBase(o.x, h, o.z), 1));
                float top = 0;
                ASSERT_TRUE(ground.GetHeight(o.x + 1, o.z + 0.5f, &top));
                EXPECT_NEAR(h, top, 1e-4);
            }
        }
        EXPECT_EQ(block, pScene->GetNumChildren()) << "one block per raised shed";
    }
}

// Without a composite scene the blocks are left out; the sheds still rise.
TEST_F(LevelFactorySimpleTest, WithoutARoomRaisedShedsHaveNoBlocks)
{
    ASSERT_TRUE(Load("1\nadd_sheds\nblock.leaf\n1\nshed.leaf\n"));
    SharedPtr<Level> pLevel = m_pFactory->Create(1);
    std::vector<Shed*> sheds = ObjectsOf<Shed>(pLevel.GetPtr());
    ASSERT_EQ(3u, sheds.size());
    EXPECT_EQ(6, sheds[2]->GetOrientation()->y);
    EXPECT_FALSE(pLevel->GetScene());
}

// Six trees of one trunk and one crown, the trunk drawn from the generator
// first, then the crown; trunks join the room's scene with their ground
// stored, crowns go into one sorted scenery object made before them, all
// turned 0, 10, ... 50 degrees.
TEST_F(LevelFactorySimpleTest, TreesShareOneTrunkAndOneCrownDrawnAtRandom)
{
    // The crowns: a square at height 3, the other at height 1.
    ASSERT_TRUE(Load(std::string("2\n") + RoomWorker() +
                     "add_trees\n2\ncrown.leaf\nghost.leaf\n2\ntrunk.leaf\ntall.leaf\n"));
    for (int level : {0, 1, 2, 3})
    {
        init_genrand(1000 * level + 1000);
        const int trunk = FractionToIndex(static_cast<float>(genrand_real2()), 2);
        const int crown = FractionToIndex(static_cast<float>(genrand_real2()), 2);
        SharedPtr<Level> pLevel = m_pFactory->Create(level);
        std::vector<SortScene*> crowns = ObjectsOf<SortScene>(pLevel.GetPtr());
        ASSERT_EQ(1u, crowns.size());
        ASSERT_EQ(6u, crowns[0]->GetPieces().size());
        SolidComposite* pScene = dynamic_cast<SolidComposite*>(pLevel->GetScene().GetPtr());
        ASSERT_EQ(11, pScene->GetNumChildren());
        for (int i = 0; i < 6; ++i)
        {
            SharedPtr<SolidComponent> pTrunk = pScene->GetChild(5 + i);
            SharedPtr<SolidComponent> pCrown = crowns[0]->GetPieces()[i];
            const Orientation o = *pTrunk->GetOrientation();
            EXPECT_EQ(10.0f * i, o.yRot);
            EXPECT_EQ(o, *pCrown->GetOrientation());
            BoundingBox box;
            box.SetFromSolid(pTrunk.GetPtr());
            EXPECT_EQ(trunk == 0 ? 3 : 4, box.ymax) << level;
            EXPECT_NEAR(crown == 0 ? 3 : 1, pCrown->GetBoundingSphere()->GetCentre().y, 1e-4) << level;
            HeightServer ground;
            pTrunk->AddHeights(&ground, BoundingSphere(VertexBase(o.x, 3, o.z), 1));
            float top = 0;
            EXPECT_TRUE(ground.GetHeight(o.x + 0.1f, o.z + 0.2f, &top));
            EXPECT_NEAR(box.ymax, top, 1e-4);
        }
    }
}

// Six bonuses with the first solid, then six beans with the second, two at
// each of the heights 1, 3 and 5 over a ground cell kept free: the crates
// after them stand elsewhere.
TEST_F(LevelFactorySimpleTest, PickUpsFloatOverGroundKeptFree)
{
    ASSERT_TRUE(Load(std::string("3\n") + RoomWorker() + "add_bonuses\n2\nbox.leaf\nghost.leaf\n" +
                     "add_crates\n8\nbox.leaf\nbox.leaf\nbox.leaf\nbox.leaf\nbox.leaf\nbox.leaf\nbox.leaf\nbox.leaf\n"));
    SharedPtr<Level> pLevel = m_pFactory->Create(0);
    EXPECT_EQ(20, pLevel->GetPlayAreaSize());
    std::vector<Bonus*> pickUps = ObjectsOf<Bonus>(pLevel.GetPtr());
    ASSERT_EQ(12u, pickUps.size());
    std::set<std::pair<float, float> > spots;
    for (size_t i = 0; i < pickUps.size(); ++i)
    {
        const bool bean = i >= 6;
        EXPECT_EQ(bean, dynamic_cast<Bean*>(pickUps[i]) != nullptr);
        EXPECT_EQ(bean ? 2 : 4, pickUps[i]->GetSolid()->GetNumberOfPolygons()) << "the bean's is the flat ghost";
        EXPECT_EQ(1 + 2 * ((i % 6) / 2), pickUps[i]->GetOrientation()->y);
        EXPECT_EQ(1.0f, pickUps[i]->GetShadowSize());
        spots.insert(std::make_pair(pickUps[i]->GetOrientation()->x, pickUps[i]->GetOrientation()->z));
    }
    for (TakeableCrate* pCrate : ObjectsOf<TakeableCrate>(pLevel.GetPtr()))
    {
        spots.insert(std::make_pair(pCrate->GetOrientation()->x, pCrate->GetOrientation()->z));
    }
    EXPECT_EQ(12u + 48u, spots.size());
}

// The first and last level numbers an int holds build like any other: the
// sheds' count and height and the song's pick never overflow.
TEST_F(LevelFactorySimpleTest, EveryLevelNumberBuilds)
{
    ASSERT_TRUE(Load(std::string("3\n") + RoomWorker() + "add_sheds\nblock.leaf\n1\nshed.leaf\nmusic\n3\na.it\nb.it\na.it\n"));
    SharedPtr<Level> pLast = m_pFactory->Create(std::numeric_limits<int>::max());
    std::vector<Shed*> sheds = ObjectsOf<Shed>(pLast.GetPtr());
    ASSERT_EQ(4u, sheds.size());
    EXPECT_EQ(4, sheds[0]->GetOrientation()->y);
    EXPECT_EQ("b.it", pLast->GetMusicFilename()) << "2147483647 mod 3 is 1";
    SharedPtr<Level> pFirst = m_pFactory->Create(std::numeric_limits<int>::min());
    EXPECT_TRUE(ObjectsOf<Shed>(pFirst.GetPtr()).empty());
    EXPECT_EQ("b.it", pFirst->GetMusicFilename()) << "-2147483648 mod 3 is 1";
}
