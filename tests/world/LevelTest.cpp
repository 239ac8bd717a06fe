/*
 * Tests that Level reads a level file into rooms, start data and game objects that it registers
 * with the engine, and that for each broken value it reports the failing line and a message. It
 * also tests that LevelServeOnFly and LevelServeFromFile hand out levels by number. A shared
 * fixture writes the room, lighting and solid files each load needs, and a small factory builds
 * the only two object types the files name. Game objects stay in the engine, keyed by level id and
 * room id, so each fixture clears them on tear-down. The on-the-fly fixture also puts back the
 * default level maker it found installed.
 */
#include "world/Level.h"

#include "engine/Engine.h"
#include "engine/FirstPersonCamera.h"
#include "game/LevelFactory.h"
#include "support/LeafFiles.h"
#include "support/ReportCapture.h"
#include "support/TestValues.h"
#include "world/GameObjectFactory.h"
#include "world/LevelServeFromFile.h"
#include "world/LevelServeOnFly.h"
#include "world/Takeable.h"
#include "world/Target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

// Report lines, or the lines of a file.
typedef std::vector<std::string> Lines;

// Takeable with an empty Use, so the test factory has a concrete type to build for "piece".
class Piece : public Takeable
{
public:
    void Use() override {}
};

// Knows "target" and "piece".
class TestFactory : public GameObjectFactory
{
public:
    // Any other name gets an empty pointer, which the level read turns into the "Bad type name."
    // report seen in the broken-file cases.
    SharedPtr<GameObject> Create(const std::string& name) override
    {
        if (name == "target")
        {
            return new Target;
        }
        return name == "piece" ? new Piece : SharedPtr<GameObject>();
    }
};

// A room that counts its entries instead of lighting anything.
class CountingRoom : public Room
{
public:
    explicit CountingRoom(int id) : Room(id, 0) {}
    void OnEntry() override { ++entries; }
    // Incremented by OnEntry; the room-change test reads it to see that a repeated SetRoomId
    // enters a room only once.
    int entries = 0;
};

// A level file of version 10, one data line an entry: physical line i + 1.
std::vector<std::string> GoodLevel()
{
    // Index i holds physical line i + 1, so lines[n - 1] and Text(lines, n) address lines by their
    // number in the file. Object 202's record carries a leaf file name and six values before its
    // "end".
    return {"10",         "42",    "2",          "1",   "a.room", "2",   "b.room", "1", // rooms, start room
            "1",          "2",     "3",          "0",   "90",     "0",                  // start orientation
            "per",        "stroll.ogg", "5",     "2",                                   // 15-18
            "201",        "target", "1",         "0",   "0",      "0",   "1",      "end", // 19-26
            "202",        "piece", "2",          "plate.leaf", "5", "0", "5", "0", "0", "0", "end"}; // 27-37
}

// Joins the first count lines, each followed by a newline, and clamps count to the vector's size.
// For example, Text({"a", "b", "c"}, 2) gives "a\nb\n", so a file cut after n lines ends cleanly
// on line n.
std::string Text(const std::vector<std::string>& lines, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i)
    {
        text += lines[i] + "\n";
    }
    return text;
}

std::string Text(const std::vector<std::string>& lines)
{
    return Text(lines, lines.size());
}

// Room files, their light and scene, and the solid of the pieces.
class LevelFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lighting and solid files that both rooms name; a.room and b.room differ only in
        // their last two values.
        m_files.Write("room.lite", "1\n1\n1\n1\n1\n0\n1\n0\n0\n0\n0\n1\n1\n1\n1\n1\n1\n1\n1\n1\n");
        m_files.Write("floor.leaf", LeafFile(8, "4", 2, UpFacingSquare(-10, 10, 0, -10, 10), false));
        m_files.Write("floor.comp", CompositeFile({{"floor.leaf", 0, 0, 0, 0}}));
        m_files.Write("a.room", "1\nroom.lite\nfloor.comp\n1\n0\n");
        m_files.Write("b.room", "1\nroom.lite\nfloor.comp\n0\n0.01\n");
        m_files.Write("plate.leaf", LeafFile(8, "4", 2, UpFacingSquare(-1, 1, 0, -1, 1), false));
    }
    // Objects registered during a load stay in the engine reached through Engine::Instance, and
    // the tests count them, so they are cleared after each test.
    void TearDown() override { Engine::Instance()->ClearGameObjects(); }

    SceneFiles m_files;
    TestFactory m_factory;
};

class LevelTest : public LevelFiles
{
protected:
    // Loads with the test factory, so "target" and "piece" resolve; returns Load's result.
    bool LoadLevel(const std::string& text)
    {
        m_files.Write("level.txt", text);
        return m_level.Load("level.txt", &m_factory);
    }

    Level m_level;
};

} // namespace

TEST_F(LevelTest, ReadsRoomsPlayerStartSongGoalAndObjects)
{
    ReportCapture capture;
    ASSERT_TRUE(LoadLevel(Text(GoodLevel())));
    EXPECT_EQ(m_level.GetId(), 42);
    std::vector<std::string> rooms;
    for (Level::RoomMap::iterator it = m_level.Begin(); it != m_level.End(); ++it)
    {
        rooms.push_back(std::to_string(it->first) + " " + it->second->GetName());
        EXPECT_EQ(it->second->GetLevel(), &m_level);
    }
    EXPECT_EQ(rooms, Lines({"1 a.room", "2 b.room"}));
    EXPECT_FALSE(m_level.GetRoom()); // none is entered yet
    EXPECT_EQ(m_level.GetStartRoomId(), 1);
    EXPECT_TRUE(m_level.GetStartOrientation() == MakeOrientation(1, 2, 3, 0, 90, 0));
    EXPECT_EQ(m_level.GetPlayerName(), "per");
    EXPECT_EQ(m_level.GetMusicFilename(), "stroll.ogg");
    EXPECT_EQ(m_level.GetPlayerGoalId(), 5);
    // Each object read reports an info line with its id and type name.
    EXPECT_TRUE(capture.Has("Info: loading object 202: piece"));

    Engine* pEngine = Engine::Instance();
    // The engine files objects by level id and room id: 201's record names room 1 and 202's names
    // room 2, both in level 42.
    ASSERT_EQ(pEngine->GetGameObjects(42, 1).count(201), 1u);
    ASSERT_EQ(pEngine->GetGameObjects(42, 2).count(202), 1u);
    SharedPtr<GameObject> pPiece = pEngine->GetGameObject(202);
    EXPECT_EQ(pPiece->GetLevel(), &m_level);
    // Added to the level, the piece got its sphere where its record put it.
    EXPECT_NEAR(pPiece->GetBoundingSphere()->GetCentre().x, 5, 1e-4);
    EXPECT_NEAR(pPiece->GetBoundingSphere()->GetCentre().z, 5, 1e-4);
}

TEST_F(LevelTest, VersionNineFileHasNoIdLine)
{
    std::vector<std::string> lines = GoodLevel();
    lines[0] = "9";
    lines.erase(lines.begin() + 1);
    m_level.SetId(7);
    ASSERT_TRUE(LoadLevel(Text(lines)));
    EXPECT_EQ(m_level.GetId(), 7);
    EXPECT_EQ(m_level.GetStartRoomId(), 1);
    // Objects are filed under the id set before the load, 7.
    EXPECT_EQ(Engine::Instance()->GetGameObjects(7, 2).count(202), 1u);
}

TEST_F(LevelTest, BrokenLevelFileReportsWhereAndWhat)
{
    const std::string at = "level.txt, Line ";
    // Cut after so many lines: the read fails on the next value.
    struct Cut
    {
        std::size_t lines;
        const char* message;
    };
    // The line in each report is the last one read, which is the cut count. Cutting after 21 lines
    // leaves object 201's room id as the last value, so the bounding sphere read that follows
    // fails. Each cut here yields exactly two report lines.
    const Cut cuts[] = {{1, "Expected level ID."},
                        {2, "Expected number of rooms."},
                        {3, "Expected Room ID."},
                        {4, "Expected room file name."},
                        {7, "Expected start room ID."},
                        {8, "Expected orientation X."},
                        {14, "Expected character name."},
                        {15, "Expected song filename for level."},
                        {17, "Expected number of game objects."},
                        {18, "Expected Game Object ID."},
                        {19, "Expected game object type name."},
                        {20, "Expected room ID for Game Object."},
                        {21, "Failed to load bounding sphere centre"},
                        {25, "Expected \"end\"."}};
    for (const Cut& c : cuts)
    {
        EXPECT_EQ(FailureReport([&] { return LoadLevel(Text(GoodLevel(), c.lines)); }, 2),
                  Lines({at + std::to_string(c.lines) + ": ", c.message}));
    }

    struct Change
    {
        std::size_t line; // counted from 1
        const char* text; // the line's new text; empty: the file ends after it
        std::vector<std::string> report;
    };
    // A missing goal id gives two location-and-message pairs, so it sits here rather than among
    // the two-line cuts. An unknown type still reports its info line before failing, and a missing
    // room file gives only the room's report, with no location line.
    const Change changes[] = {
        {16, "", {at + "16: ", "Expected player goal ID.", at + "16: ", "Failed to load level objective."}},
        {20, "crate", {at + "20: ", "Info: loading object 201: crate", at + "20: ", "Bad type name."}},
        {26, "fin", {at + "26: ", "Expected \"end\"."}},
        {5, "missing.room", {"Couldn't open file."}}, // the room's own report, and nothing after it
    };
    for (const Change& c : changes)
    {
        std::vector<std::string> lines = GoodLevel();
        if (*c.text)
        {
            lines[c.line - 1] = c.text;
        }
        else
        {
            lines.resize(c.line); // cut after the line
        }
        EXPECT_EQ(FailureReport([&] { return LoadLevel(Text(lines)); }, c.report.size()), c.report) << c.text;
    }
    // A level file that cannot be opened gives a single report line with no location.
    EXPECT_EQ(FailureReport([&] { return m_level.Load("nowhere.txt"); }, 1), Lines({"Couldn't open level file."}));
}

TEST_F(LevelTest, SecondObjectOfAnIdIsRefusedAndTheFirstStays)
{
    std::vector<std::string> lines = GoodLevel();
    lines[26] = "201";
    EXPECT_EQ(FailureReport([&] { return LoadLevel(Text(lines)); }, 2),
              Lines({"level.txt, Line 27: ", "Non-unique ID!"}));
    EXPECT_STREQ(Engine::Instance()->GetGameObject(201)->GetTypeName(), "target");
}

TEST_F(LevelTest, LoadWithoutAFactoryMakesObjectsWithTheGames)
{
    // The game's factory knows no "target".
    m_files.Write("level.txt", Text(GoodLevel()));
    EXPECT_EQ(FailureReport([&] { return m_level.Load("level.txt"); }, 1), Lines({"Bad type name."}));
}

TEST_F(LevelTest, RoomChangesOnlyToAnotherKnownRoomAndIsEnteredOnce)
{
    CountingRoom* pFirst = new CountingRoom(1);
    CountingRoom* pSecond = new CountingRoom(2);
    m_level.AddRoom(pFirst);
    m_level.AddRoom(pSecond);
    // The second SetRoomId(1) names the current room and causes no second entry; 9 names no added
    // room and leaves room 1 current.
    m_level.SetRoomId(1);
    m_level.SetRoomId(1);
    m_level.SetRoomId(9);
    EXPECT_EQ(m_level.GetRoomId(), 1);
    EXPECT_EQ(pFirst->entries, 1);
    m_level.SetRoomId(2);
    EXPECT_EQ(m_level.GetRoomId(), 2);
    EXPECT_EQ(pSecond->entries, 1);

    // A room stored again under its id replaces the one there.
    CountingRoom* pNew = new CountingRoom(1);
    // Room 2 is current here, so SetRoomId(1) is a real change, and it enters the replacement
    // rather than pFirst.
    m_level.AddRoom(pNew);
    m_level.SetRoomId(1);
    EXPECT_EQ(pNew->entries, 1);
}

TEST_F(LevelTest, WithoutARoomThereIsNothingToDrawCollideWithOrBeUnder)
{
    ReportCapture capture;
    // With no room set, GetRoomId answers -1 and reports once; every query below returns its empty
    // value.
    EXPECT_EQ(m_level.GetRoomId(), -1);
    EXPECT_EQ(capture.Lines(), Lines({"No room set for level."}));
    EXPECT_EQ(m_level.Draw(), 0);
    EXPECT_EQ(m_level.GetNumberOfPolygons(), 0);
    EXPECT_FALSE(m_level.GetScene());
    EXPECT_FALSE(m_level.IsCurrentRoomIndoors());
    // Without a room the water height has nowhere to go, so no camera counts as underwater.
    m_level.SetCurrentRoomWaterHeight(3);
    EXPECT_FALSE(m_level.IsCurrentRoomUnderwater(new FirstPersonCamera));
    HeightServer heights;
    m_level.GetHeightServer(&heights, BoundingSphere(VertexBase(), 100));
    EXPECT_EQ(heights.GetNumHeightPolys(), 0);
}

TEST_F(LevelTest, CameraBelowTheCurrentRoomsWaterIsUnderwater)
{
    m_level.AddRoom(new CountingRoom(1));
    m_level.SetRoomId(1);
    SharedPtr<Camera> pCamera(new FirstPersonCamera);
    pCamera->GetOrientation()->y = 4;
    EXPECT_FALSE(m_level.IsCurrentRoomUnderwater(pCamera));
    // Before any height is set, a camera at y = 4 is not underwater; with the surface at 5, y = 4
    // is below it and y = 6 is above it.
    m_level.SetCurrentRoomWaterHeight(5);
    EXPECT_TRUE(m_level.IsCurrentRoomUnderwater(pCamera));
    pCamera->GetOrientation()->y = 6;
    EXPECT_FALSE(m_level.IsCurrentRoomUnderwater(pCamera));
}

namespace
{

// Makes empty levels and counts them.
class CountingLevelFactory : public LevelFactory
{
public:
    // Counts each call and returns a bare level with the requested id, loading no file.
    SharedPtr<Level> Create(int levelId) override
    {
        ++created;
        SharedPtr<Level> pLevel(new Level);
        pLevel->SetId(levelId);
        return pLevel;
    }
    // Accepts any file without reading from it.
    bool Load(File*) override { return true; }
    int created = 0;
};

class LevelServeOnFlyTest : public LevelFiles
{
protected:
    // The maker installed at start-up goes back after the test.
    void TearDown() override
    {
        // The default maker is a static setting that the tests swap, so the one captured at
        // construction goes back.
        LevelServeOnFly::SetDefaultMaker(m_installed);
        s_pMade = 0;
        LevelFiles::TearDown();
    }

    // Makes counting makers and keeps the last one made.
    static LevelMaker* MakeCounting()
    {
        // Records the maker in s_pMade so the test can read its created count after the server has
        // made it.
        s_pMade = new CountingLevelFactory;
        return s_pMade;
    }

    // The maker installed now, left installed.
    static LevelServeOnFly::MakeLevelMaker Installed()
    {
        // SetDefaultMaker returns the maker it replaces, so swapping in 0 and straight back reads
        // the installed maker without changing it.
        LevelServeOnFly::MakeLevelMaker installed = LevelServeOnFly::SetDefaultMaker(0);
        LevelServeOnFly::SetDefaultMaker(installed);
        return installed;
    }

    LevelServeOnFly m_server;
    // Read when the fixture is built, before any test body swaps the maker.
    const LevelServeOnFly::MakeLevelMaker m_installed = Installed();
    static inline CountingLevelFactory* s_pMade = 0;
};

} // namespace

TEST_F(LevelServeOnFlyTest, SameNumberKeepsTheLevelAndItsObjectsAnotherBuildsAfresh)
{
    CountingLevelFactory* pFactory = new CountingLevelFactory;
    m_server.SetLevelFactory(pFactory);
    Level* pThree = m_server.GetLevel(3);
    ASSERT_TRUE(pThree);
    EXPECT_EQ(pThree->GetId(), 3);
    pThree->AddGameObject(new Target);
    // Asking for 3 again returns the same level without a second Create, and the Target added to
    // it is still the engine's only object.
    EXPECT_EQ(m_server.GetLevel(3), pThree);
    EXPECT_EQ(pFactory->created, 1);
    EXPECT_EQ(Engine::Instance()->GetGameObjects().size(), 1u);

    // A different number builds a new level, and level 3's objects leave the engine.
    Level* pFour = m_server.GetLevel(4);
    EXPECT_EQ(pFour->GetId(), 4);
    EXPECT_EQ(pFactory->created, 2);
    EXPECT_TRUE(Engine::Instance()->GetGameObjects().empty());
}

TEST_F(LevelServeOnFlyTest, MissingWorkersFileIsReported)
{
    EXPECT_EQ(FailureReport([&] { return m_server.Load("nowhere.txt"); }, 1),
              Lines({"Couldn't open level creator file."}));
}

// Load makes the maker installed for the server (the game installs its level
// generator at start-up) and has it read the file; the levels then come
// from that maker.  With none installed, Load reports and the server builds
// nothing more: the level kept is the answer.
TEST_F(LevelServeOnFlyTest, LoadMakesTheInstalledMakerAndWithoutOneBuildsNothing)
{
    EXPECT_TRUE(m_installed) << "the level generator is installed at start-up";
    m_files.Write("workers.txt", "1\n");
    LevelServeOnFly::SetDefaultMaker(&MakeCounting);
    // Load calls the installed MakeCounting, so s_pMade is the maker the server now uses.
    ASSERT_TRUE(m_server.Load("workers.txt"));
    ASSERT_TRUE(s_pMade);
    SharedPtr<LevelMaker> pMade(s_pMade); // outlives the server's hold
    ASSERT_TRUE(m_server.GetLevel(7));
    EXPECT_EQ(m_server.GetLevel(7)->GetId(), 7);
    EXPECT_EQ(s_pMade->created, 1);

    LevelServeOnFly::SetDefaultMaker(0);
    EXPECT_EQ(FailureReport([&] { return m_server.Load("workers.txt"); }, 1),
              Lines({"No level maker to read the level creator file."}));
    // No maker builds level 8, so the server answers with the level it already has, still id 7,
    // and created stays 1.
    ASSERT_TRUE(m_server.GetLevel(8));
    EXPECT_EQ(m_server.GetLevel(8)->GetId(), 7);
    EXPECT_EQ(s_pMade->created, 1);
}

namespace
{

class LevelServeFromFileTest : public LevelFiles
{
protected:
    // The server gets the fixture's test factory, so the level files it reads resolve "target" and
    // "piece".
    LevelServeFromFileTest() : m_server(&m_factory) {}

    bool LoadLevels(const std::string& lines)
    {
        m_files.Write("levels.txt", "1\n" + lines);
        return m_server.Load("levels.txt");
    }

    LevelServeFromFile m_server;
};

} // namespace

TEST_F(LevelServeFromFileTest, BuildsEveryLevelItNamesOnce)
{
    m_files.Write("one.txt", Text(GoodLevel()));
    std::vector<std::string> two = GoodLevel();
    // two.txt keeps its first 18 lines, with id 43 and zero objects, so it ends right after the
    // object count.
    two[1] = "43";
    two.resize(18);
    two[17] = "0"; // no objects
    m_files.Write("two.txt", Text(two));
    // A count of 2, then id and filename pairs: level 1 is one.txt and level 2 is two.txt.
    ASSERT_TRUE(LoadLevels("2\n1\none.txt\n2\ntwo.txt\n"));
    EXPECT_EQ(m_server.GetLevelFilename(2), "two.txt");
    EXPECT_EQ(m_server.GetLevelFilename(3), "");
    Level* pOne = m_server.GetLevel(1);
    ASSERT_TRUE(pOne);
    EXPECT_EQ(pOne->GetId(), 42); // as its file says
    EXPECT_EQ(m_server.GetLevel(1), pOne);
    EXPECT_EQ(m_server.GetLevel(2)->GetId(), 43);
    ReportCapture quiet;
    // Id 3 names no file; the capture takes the report, and GetLevel returns null.
    EXPECT_FALSE(m_server.GetLevel(3));
}

TEST_F(LevelServeFromFileTest, BrokenLevelsFileReportsWhereAndWhat)
{
    struct Case
    {
        const char* lines;
        std::vector<std::string> report;
    };
    const Case cases[] = {
        {"", {"levels.txt, Line 1: ", "Expected number of levels."}},
        {"1\n", {"levels.txt, Line 2: ", "Expected level ID."}},
        {"1\n5\n", {"levels.txt, Line 3: ", "Expected level filename."}},
        {"1\n5\nnowhere.txt\n", {"Couldn't open level file."}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(FailureReport([&] { return LoadLevels(c.lines); }, c.report.size()), c.report) << c.lines;
    }
    EXPECT_EQ(FailureReport([&] { return m_server.Load("nowhere.txt"); }, 1), Lines({"Couldn't open levels file."}));
}

// The level goes when its file fails, and so do the objects its read had
// registered: none is left in either of the engine's maps to point at it.
TEST_F(LevelServeFromFileTest, ObjectsOfAFailedLevelLeaveTheEngineWithIt)
{
    // An object held directly in level 42, room 1, that no level file names; it must survive the
    // failed load.
    SharedPtr<GameObject> pElsewhere(new Target);
    pElsewhere->SetId(150);
    Engine::Instance()->HoldGameObject(42, 1, pElsewhere);
    std::vector<std::string> lines = GoodLevel();
    lines[17] = "3";
    // The third object ends without "end".
    for (const char* line : {"203", "target", "1", "0", "0", "0", "1", "fin"})
    {
        lines.push_back(line);
    }
    m_files.Write("one.txt", Text(lines));
    ReportCapture quiet;
    EXPECT_FALSE(LoadLevels("1\n1\none.txt\n"));
    Engine* pEngine = Engine::Instance();
    for (int id : {201, 202, 203})
    {
        EXPECT_FALSE(pEngine->GetGameObject(id)) << id;
    }
    EXPECT_EQ(pEngine->GetGameObjects().size(), 1u);
    EXPECT_EQ(pEngine->GetGameObjects(42, 1).size(), 1u);
    EXPECT_TRUE(pEngine->GetGameObjects(42, 2).empty());
    EXPECT_EQ(pEngine->GetGameObject(150), pElsewhere);

    // Removing one object leaves the others where they are.
    pEngine->HoldGameObject(42, 2, new Target);
    pEngine->RemoveGameObject(150);
    pEngine->RemoveGameObject(999);
    EXPECT_FALSE(pEngine->GetGameObject(150));
    EXPECT_TRUE(pEngine->GetGameObjects(42, 1).empty());
    EXPECT_EQ(pEngine->GetGameObjects(42, 2).size(), 1u);
}
