// The game-object factory's table, and the hand-made levels of the data set
// read end to end from the archive through the level server of level
// files: every kind of object from its record, registered in its level's
// room, and the first level's room drawn with its crate and a platform.
#include "world/GameObjectFactory.h"

#include "ai/Ai.h"
#include "engine/EngineRunningBase.h"
#include "foundation/ProcessState.h"
#include "game/Bonus.h"
#include "game/CrocHome.h"
#include "game/Shed.h"
#include "game/Stupid.h"
#include "game/TakeableCrate.h"
#include "scene/LeafData.h"
#include "scene/LeafRenderer.h"
#include "support/BuiltWorld.h"
#include "support/PerspectiveView.h"
#include "support/RecordFile.h"
#include "support/SavedPicture.h"
#include "support/ReportCapture.h"
#include "support/ScopedValue.h"
#include "support/TestValues.h"
#include "world/CharacterManager.h"
#include "world/Level.h"
#include "world/LevelServeFromFile.h"
#include "world/Platform.h"
#include "world/SortScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

typedef std::vector<std::string> Lines;

template <class T>
bool Is(GameObject* pObject)
{
    return dynamic_cast<T*>(pObject) != 0;
}

// The built data with the character list read, as the engine's data load
// reads it before any level.
class GameObjectFactoryTest : public BuiltCharactersTest
{
protected:
    // The ids of the objects registered under the level and room.
    std::vector<int> Ids(int levelId, int roomId)
    {
        std::vector<int> ids;
        for (const auto& entry : m_pEngine->GetGameObjects(levelId, roomId))
        {
            ids.push_back(entry.first);
        }
        return ids;
    }

    GameObject* Object(int id) { return m_pEngine->GetGameObject(id).GetPtr(); }
};

} // namespace

TEST_F(GameObjectFactoryTest, EveryNameMakesAFreshObjectOfItsClass)
{
    const struct
    {
        const char* name;
        std::function<bool(GameObject*)> isClass;
    } table[] = {
        {"ai", &Is<Ai>},           {"stupid", &Is<Stupid>}, {"sortscene", &Is<SortScene>}, {"bonus", &Is<Bonus>},
        {"crate", &Is<TakeableCrate>}, {"shed", &Is<Shed>},  {"crochome", &Is<CrocHome>},
    };
    GameObjectFactory* pFactory = GameObjectFactory::Instance();
    EXPECT_EQ(GameObjectFactory::Instance(), pFactory);
    ReportCapture capture;
    for (const auto& entry : table)
    {
        SharedPtr<GameObject> pObject = pFactory->Create(entry.name);
        ASSERT_TRUE(pObject) << entry.name;
        EXPECT_TRUE(entry.isClass(pObject.GetPtr())) << entry.name;
        EXPECT_STREQ(pObject->GetTypeName(), entry.name);
        EXPECT_EQ(pObject->GetId(), 0);
        EXPECT_EQ(pObject->GetRoomId(), 0);
        EXPECT_EQ(pObject->GetLevel(), nullptr);
    }
    EXPECT_TRUE(capture.Lines().empty());

    EXPECT_FALSE(pFactory->Create("takeable"));
    EXPECT_EQ(capture.Lines(), Lines({"Specify Takeable subclass."}));
    // Names match exactly, and the level-file objects outside the table are
    // made by nothing.
    for (const char* name : {"Crate", "crate ", "sound", "watcher", "locator", "platform", "missile", ""})
    {
        EXPECT_FALSE(pFactory->Create(name)) << name;
    }
    EXPECT_EQ(capture.Lines().size(), 1u);
}

// A factory of world's own, without what the folders above register: sorted
// scenery and the takeable report only; a registered name makes its class
// from then on, and a name registered again makes the later class.
TEST_F(GameObjectFactoryTest, WorldKnowsItsOwnNamesAndMakesWhatIsRegistered)
{
    GameObjectFactory factory;
    ReportCapture capture;
    EXPECT_TRUE(Is<SortScene>(factory.Create("sortscene").GetPtr()));
    for (const char* name : {"ai", "stupid", "bonus", "crate", "shed", "crochome"})
    {
        EXPECT_FALSE(factory.Create(name)) << name;
    }
    EXPECT_FALSE(factory.Create("takeable"));
    EXPECT_EQ(capture.Lines(), Lines({"Specify Takeable subclass."}));

    factory.Register("shed", &GameObjectFactory::Make<Shed>);
    EXPECT_TRUE(Is<Shed>(factory.Create("shed").GetPtr()));
    factory.Register("shed", &GameObjectFactory::Make<CrocHome>);
    EXPECT_TRUE(Is<CrocHome>(factory.Create("shed").GetPtr()));
    EXPECT_TRUE(Is<Shed>(GameObjectFactory::Instance()->Create("shed").GetPtr())) << "the one factory is left alone";
}

// The names the game's folders register at start-up stay through a reset of
// the process state, as the tests reset it after each test.
TEST(GameObjectFactoryRegistry, RegistrationsOutliveAProcessStateReset)
{
    ProcessState::ResetAll();
    SharedPtr<GameObject> pShed = GameObjectFactory::Instance()->Create("shed");
    EXPECT_TRUE(Is<Shed>(pShed.GetPtr()));
    EXPECT_TRUE(Is<SortScene>(GameObjectFactory::Instance()->Create("sortscene").GetPtr()));
}

TEST_F(GameObjectFactoryTest, HandMadeLevelsAreReadWithEveryObjectInItsRoom)
{
    LevelServeFromFile server;
    ReportCapture capture;
    ASSERT_TRUE(server.Load("handmade_levels.txt")) << testing::PrintToString(capture.Lines());
    Lines progress;
    for (const std::string& line : capture.Lines())
    {
        if (line.compare(0, 5, "Info:") == 0)
        {
            progress.push_back(line);
        }
        else
        {
            EXPECT_EQ(line.compare(0, 8, "handmade"), 0) << line; // the progress lines' place
        }
    }
    EXPECT_EQ(progress, Lines({"Info: loading object 101: crate", "Info: loading object 102: shed",
                               "Info: loading object 103: crochome", "Info: loading object 104: stupid",
                               "Info: loading object 105: bonus", "Info: loading object 106: sortscene",
                               "Info: loading object 107: ai", "Info: loading object 201: crate"}));

    Level* pOne = server.GetLevel(1);
    Level* pTwo = server.GetLevel(2);
    ASSERT_TRUE(pOne && pTwo);
    EXPECT_EQ(server.GetLevelFilename(1), "handmade1.lvl");
    EXPECT_EQ(server.GetLevelFilename(2), "handmade2.lvl");
    const struct
    {
        Level* pLevel;
        int id;
        int roomId;
        Orientation start;
        const char* song;
        int goal;
    } levels[] = {{pOne, 1, 1, MakeOrientation(0, 0, 6, 0, 180, 0), "chase2.it", 103},
                  {pTwo, 2, 3, MakeOrientation(0, 0, -6, 0, 0, 0), "level1.it", 0}};
    for (const auto& l : levels)
    {
        EXPECT_EQ(l.pLevel->GetId(), l.id);
        ASSERT_EQ(l.pLevel->End(), std::next(l.pLevel->Begin())) << l.id; // one room
        EXPECT_EQ(l.pLevel->Begin()->first, l.roomId);
        EXPECT_EQ(l.pLevel->Begin()->second->GetName(), "meadow.room");
        EXPECT_EQ(l.pLevel->GetStartRoomId(), l.roomId);
        EXPECT_TRUE(l.pLevel->GetStartOrientation() == l.start) << l.id;
        EXPECT_EQ(l.pLevel->GetPlayerName(), "per");
        EXPECT_EQ(l.pLevel->GetMusicFilename(), l.song);
        EXPECT_EQ(l.pLevel->GetPlayerGoalId(), l.goal);
    }

    EXPECT_EQ(Ids(1, 1), std::vector<int>({101, 102, 103, 104, 105, 106, 107}));
    EXPECT_EQ(Ids(2, 3), std::vector<int>({201}));
    EXPECT_EQ(m_pEngine->GetGameObjects().size(), 8u);
    for (int id : {101, 102, 103, 104, 105, 106, 107})
    {
        EXPECT_EQ(Object(id)->GetLevel(), pOne) << id;
        EXPECT_EQ(Object(id)->GetRoomId(), 1) << id;
    }
    EXPECT_EQ(Object(201)->GetLevel(), pTwo);

    // Each with what its record says.
    TakeableCrate* pCrate = dynamic_cast<TakeableCrate*>(Object(101));
    ASSERT_TRUE(pCrate);
    EXPECT_EQ(pCrate->GetPosition(), VertexBase(-6, 0, 0));
    EXPECT_NEAR(pCrate->GetBoundingSphere()->GetCentre().x, -6, 1e-4); // its sphere built in its level
    Shed* pShed = dynamic_cast<Shed*>(Object(102));
    ASSERT_TRUE(pShed);
    EXPECT_EQ(pShed->GetPosition(), VertexBase(-12, 0, -8));
    EXPECT_FLOAT_EQ(pShed->GetShadowSize(), 4);
    CrocHome* pHome = dynamic_cast<CrocHome*>(Object(103));
    ASSERT_TRUE(pHome);
    EXPECT_EQ(pHome->GetBoundingSphere()->GetCentre(), VertexBase(-12, 1, -8));
    EXPECT_FLOAT_EQ(pHome->GetBoundingSphere()->GetRadius(), 1);
    Stupid* pStupid = dynamic_cast<Stupid*>(Object(104));
    ASSERT_TRUE(pStupid);
    EXPECT_EQ(pStupid->GetPosition(), VertexBase(4, 0, -4));
    EXPECT_FLOAT_EQ(pStupid->GetInitialDirection(), 90);
    EXPECT_FLOAT_EQ(pStupid->GetTurnDirection(), -90);
    Bonus* pBonus = dynamic_cast<Bonus*>(Object(105));
    ASSERT_TRUE(pBonus);
    EXPECT_EQ(pBonus->GetPosition(), VertexBase(4, 1, 4));
    SortScene* pTree = dynamic_cast<SortScene*>(Object(106));
    ASSERT_TRUE(pTree);
    EXPECT_FALSE(pTree->GetPieces().empty());
    EXPECT_TRUE(pTree->IsTranslucent());
    Ai* pRival = dynamic_cast<Ai*>(Object(107));
    ASSERT_TRUE(pRival);
    EXPECT_TRUE(*pRival->GetOrientation() == MakeOrientation(-4, 0, -8, 0, 90, 0));
    EXPECT_EQ(pRival->GetCurrentGoal().GetPtr(), Object(103)) << "the rival makes for the home target";
    EXPECT_EQ(Object(201)->GetPosition(), VertexBase(6, 0, 6));
}

TEST_F(GameObjectFactoryTest, LevelWhoseIdsAreTakenIsRefusedAndTheOtherKeepsItsObjects)
{
    LevelServeFromFile first;
    ReportCapture capture;
    ASSERT_TRUE(first.Load("handmade_levels.txt"));
    LevelServeFromFile second;
    EXPECT_FALSE(second.Load("handmade_levels.txt"));
    EXPECT_EQ(capture.Last(1), Lines({"Non-unique ID!"}));
    EXPECT_EQ(capture.Last(2).front().compare(0, 19, "handmade1.lvl, Line"), 0);
    EXPECT_EQ(m_pEngine->GetGameObjects().size(), 8u);
    EXPECT_EQ(Object(101)->GetLevel(), first.GetLevel(1));
}

namespace
{

// The running state's drawing from a fixed camera above the level's room,
// without a player.
class OverTheLevel : public EngineRunningBase
{
public:
    explicit OverTheLevel(Level* pLevel) { m_pLevel = pLevel; }
    void DoCameraWork() override { PerspectiveView(45, 1, 200, VertexBase(0, 25, 15), VertexBase(0, 0, 0)); }
    void DrawPlayer() override {}
};

bool IsGrass(const GlContext::Rgb& c)
{
    return c.g > c.r && c.g > c.b;
}

bool IsWood(const GlContext::Rgb& c)
{
    return c.r > c.g && c.g > c.b;
}

// Grey: no channel far from the others.
bool IsStone(const GlContext::Rgb& c)
{
    const int high = std::max(c.r, std::max(c.g, c.b));
    const int low = std::min(c.r, std::min(c.g, c.b));
    return high - low < 24 && low > 40;
}

} // namespace

TEST_F(GameObjectFactoryTest, FirstLevelsRoomIsDrawnWithItsCrateAndAPlatform)
{
    LeafRenderOglSorted renderer;
    ScopedValue<LeafRenderer*> drawWith(&LeafData::s_pLeafRenderer, &renderer);
    m_pEngine->InitGl();
    glEnable(GL_TEXTURE_2D);
    LevelServeFromFile server;
    ReportCapture quiet;
    ASSERT_TRUE(server.Load("handmade_levels.txt"));
    Level* pLevel = server.GetLevel(1);
    pLevel->SetRoomId(pLevel->GetStartRoomId());
    // The data set's platform: a stone plate round (8, 0, 0), at rest.
    SharedPtr<Platform> pPlatform(new Platform);
    ASSERT_TRUE(LoadRecord(pPlatform.GetPtr(), "platform.move\n0\n"));
    pPlatform->SetId(108);
    pPlatform->SetRoomId(1);
    pLevel->AddGameObject(pPlatform);
    OverTheLevel state(pLevel);
    state.Initialise();

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    state.Draw();
    SaveWindowPicture("handmade-level-1");

    // The crate's top, the plate away from its shadow, and open grass.
    GlContext::Point crate = GlContext::Project(-6, 2, 0);
    GlContext::Point plate = GlContext::Project(9.5f, 0.4f, 1.5f);
    GlContext::Point grass = GlContext::Project(4, 0, 9);
    EXPECT_TRUE(IsWood(GlContext::ReadPixel(crate.x, crate.y)));
    EXPECT_TRUE(IsStone(GlContext::ReadPixel(plate.x, plate.y)));
    EXPECT_TRUE(IsGrass(GlContext::ReadPixel(grass.x, grass.y)));
}
