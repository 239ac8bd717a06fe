// Levels built from the shipped workers file "levels2.txt" with the built
// data set: what each worker gives levels 0, 1 and 3, the player's look, a
// retry forced by too many stupids, and a golden record of levels 0 to 200
// that no order of building changes.
#include "game/LevelFactorySimple.h"

#include "foundation/File.h"
#include "foundation/StringUtils.h"
#include "game/Bean.h"
#include "game/Bonus.h"
#include "game/CrocHome.h"
#include "game/Shed.h"
#include "game/Stupid.h"
#include "game/TakeableCrate.h"
#include "scene/BoundingBox.h"
#include "scene/SolidComposite.h"
#include "support/BuiltWorld.h"
#include "support/LevelObjects.h"
#include "support/TempDir.h"
#include "support/ReportCapture.h"
#include "world/CharacterManager.h"
#include "world/CharacterMd2MultiSkin.h"
#include "world/Level.h"
#include "world/Player.h"
#include "world/SortScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

using namespace Trevalder;

namespace
{

class LevelFactorySimpleShipped : public BuiltCharactersTest
{
protected:
    void SetUp() override
    {
        BuiltCharactersTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
        {
            return;
        }
        File file;
        ASSERT_TRUE(file.OpenRead(m_pEngine->GetConfigValue("levels")));
        ReportCapture capture;
        ASSERT_TRUE(m_pFactory->Load(&file));
        EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
        SharedPtr<SolidComponent> pMeadow = SolidComponent::LoadSolid("meadow.comp");
        ASSERT_TRUE(dynamic_cast<SolidComposite*>(pMeadow.GetPtr()));
        m_meadowParts = dynamic_cast<SolidComposite*>(pMeadow.GetPtr())->GetNumChildren();
    }

    SharedPtr<Level> Build(int levelId)
    {
        m_pEngine->ClearGameObjects();
        return m_pFactory->Create(levelId);
    }

    SharedPtr<LevelFactorySimple> m_pFactory{new LevelFactorySimple};
    int m_meadowParts = 0;
};

// The character id of a clone, found by the mesh and first skin it shares
// with the character list's prototypes.
std::string CharacterId(Character* pCharacter)
{
    CharacterMd2MultiSkin* pLook = dynamic_cast<CharacterMd2MultiSkin*>(pCharacter);
    CharacterManager* pList = CharacterManager::Instance();
    for (CharacterManager::IdIterator it = pList->Begin(); pLook && it != pList->End(); ++it)
    {
        SharedPtr<Character> pCandidate = pList->GetCharacter(*it);
        CharacterMd2MultiSkin* p = dynamic_cast<CharacterMd2MultiSkin*>(pCandidate.GetPtr());
        if (p && p->GetMesh() == pLook->GetMesh() && p->GetSkin(0) == pLook->GetSkin(0))
        {
            return *it;
        }
    }
    return "?";
}

std::string Describe(const Orientation& o)
{
    char text[128];
    std::snprintf(text, sizeof text, " at %.3f %.3f %.3f turned %.3f %.3f %.3f", o.x, o.y, o.z, o.xRot, o.yRot, o.zRot);
    return text;
}

std::string Describe(const BoundingSphere& sphere)
{
    char text[96];
    const VertexBase& c = sphere.GetCentre();
    std::snprintf(text, sizeof text, " sphere %.3f %.3f %.3f r %.3f", c.x, c.y, c.z, sphere.GetRadius());
    return text;
}

// A solid told apart by its shape: polygons and the box of its solid leaves.
std::string DescribeSolid(SolidComponent* pSolid)
{
    BoundingBox box;
    box.SetFromSolid(pSolid);
    char text[128];
    std::snprintf(text, sizeof text, " solid %d box %.3f %.3f %.3f %.3f %.3f %.3f", pSolid->GetNumberOfPolygons(),
                  box.xmin, box.xmax, box.ymin, box.ymax, box.zmin, box.zmax);
    return text;
}

// What a player would find in the level: the play area and the song, every
// object (type, place and turn, its solid or character) in the order made,
// and what was added to the room's scene (place and turn, polygons: the
// walls' stretched mesh is shared across levels, so not its box).  Ids are
// left out.
std::string DescribeLevel(Level* pLevel)
{
    std::string text = "area " + ToString(pLevel->GetPlayAreaSize()) + " song " + pLevel->GetMusicFilename() + "\n";
    for (auto& entry : Engine::Instance()->GetGameObjects(pLevel->GetId(), 0))
    {
        GameObject* pObject = entry.second.GetPtr();
        text += pObject->GetTypeName();
        if (pObject->GetOrientation())
        {
            text += Describe(*pObject->GetOrientation());
        }
        else if (pObject->GetBoundingSphere())
        {
            text += Describe(*pObject->GetBoundingSphere());
        }
        if (SolidGameObject* pSolid = dynamic_cast<SolidGameObject*>(pObject))
        {
            text += DescribeSolid(pSolid->GetSolid().GetPtr());
        }
        if (CharacterGameObject* pCharacter = dynamic_cast<CharacterGameObject*>(pObject))
        {
            for (int i = 0; i < pCharacter->GetNumMeshes(); ++i)
            {
                text += " character " + CharacterId(pCharacter->GetMesh(i));
            }
        }
        if (SortScene* pScenery = dynamic_cast<SortScene*>(pObject))
        {
            for (const SharedPtr<SolidComponent>& pPiece : pScenery->GetPieces())
            {
                text += Describe(*pPiece->GetBoundingSphere()) + " polygons " + ToString(pPiece->GetNumberOfPolygons());
            }
        }
        text += "\n";
    }
    if (SolidComposite* pScene = dynamic_cast<SolidComposite*>(pLevel->GetScene().GetPtr()))
    {
        for (int i = 0; i < pScene->GetNumChildren(); ++i)
        {
            SolidComponent* pChild = pScene->GetChild(i).GetPtr();
            text += "scene" + Describe(*pChild->GetOrientation()) + " polygons " + ToString(pChild->GetNumberOfPolygons()) +
                    "\n";
        }
    }
    return text;
}

// FNV-1a, 64 bits.
std::uint64_t Hash(const std::string& text)
{
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text)
    {
        h = (h ^ c) * 1099511628211ull;
    }
    return h;
}

} // namespace

// The rules of each worker on levels 0, 1 and 3: L + 1 stupids (characters
// from the list after the player's, from L backwards, sorted), min(4, L + 2)
// sheds rising from min(2 L, 4), twelve crates, six trees, six bonuses and
// six beans at heights 1, 3 and 5, song L mod 2; every object on a spot of
// its own, ids in the order of making.
TEST_F(LevelFactorySimpleShipped, EachWorkerKeepsItsRuleOnLevelsZeroOneAndThree)
{
    const struct
    {
        int level;
        std::vector<std::string> stupids;
        std::vector<float> sheds;
        const char* song;
    } cases[] = {{0, {"stupid"}, {0, 2}, "level1.it"},
                 {1, {"bird", "stupid"}, {2, 4, 6}, "level2.it"},
                 {3, {"bird", "cat", "fox", "stupid"}, {4, 6, 8, 10}, "level2.it"}};
    for (const auto& c : cases)
    {
        SharedPtr<Level> pLevel = Build(c.level);
        EXPECT_EQ(20, pLevel->GetPlayAreaSize());
        EXPECT_EQ(c.song, pLevel->GetMusicFilename());
        ASSERT_EQ("meadow.room", pLevel->GetRoom()->GetName());

        std::vector<Stupid*> stupids = ObjectsOf<Stupid>(pLevel.GetPtr());
        ASSERT_EQ(c.stupids.size(), stupids.size()) << c.level;
        for (size_t j = 0; j < stupids.size(); ++j)
        {
            ASSERT_EQ(1, stupids[j]->GetNumMeshes());
            EXPECT_EQ(c.stupids[j], CharacterId(stupids[j]->GetMesh(0))) << c.level;
            EXPECT_EQ(2.0f * j + 2, stupids[j]->GetAppearanceDelay());
            EXPECT_EQ(90.0f * (j % 4), stupids[j]->GetInitialDirection());
            EXPECT_EQ(j % 2 == 0 ? 90 : -90, stupids[j]->GetTurnDirection());
        }

        std::vector<Shed*> sheds = ObjectsOf<Shed>(pLevel.GetPtr());
        ASSERT_EQ(c.sheds.size(), sheds.size()) << c.level;
        for (size_t i = 0; i < sheds.size(); ++i)
        {
            EXPECT_EQ(c.sheds[i], sheds[i]->GetOrientation()->y) << c.level;
        }
        EXPECT_EQ(sheds.size(), ObjectsOf<CrocHome>(pLevel.GetPtr()).size());
        EXPECT_EQ(12u, ObjectsOf<TakeableCrate>(pLevel.GetPtr()).size());
        EXPECT_EQ(1u, ObjectsOf<SortScene>(pLevel.GetPtr()).size());

        std::vector<Bonus*> pickUps = ObjectsOf<Bonus>(pLevel.GetPtr());
        ASSERT_EQ(12u, pickUps.size());
        for (size_t i = 0; i < pickUps.size(); ++i)
        {
            EXPECT_EQ(i < 6 ? std::string("bonus") : std::string("bean"), pickUps[i]->GetTypeName());
            EXPECT_EQ(1 + 2 * ((i % 6) / 2), pickUps[i]->GetOrientation()->y);
        }

        // One spot each: the homes share their sheds' spots, and the sorted
        // scenery stands for six trees whose trunks are in the scene.
        std::set<std::pair<float, float> > spots;
        size_t placed = 0;
        int lastId = 0;
        for (auto& entry : m_pEngine->GetGameObjects(c.level, 0))
        {
            EXPECT_GT(entry.first, lastId);
            lastId = entry.first;
            GameObject* pObject = entry.second.GetPtr();
            if (pObject->GetOrientation())
            {
                spots.insert(std::make_pair(pObject->GetOrientation()->x, pObject->GetOrientation()->z));
                ++placed;
            }
        }
        // The room's own scene, then four walls, a block under each raised
        // shed and the six trunks.
        SolidComposite* pScene = dynamic_cast<SolidComposite*>(pLevel->GetScene().GetPtr());
        const int blocks = static_cast<int>(std::count_if(c.sheds.begin(), c.sheds.end(), [](float h) { return h > 0; }));
        EXPECT_EQ(m_meadowParts + 4 + blocks + 6, pScene->GetNumChildren());
        for (int i = pScene->GetNumChildren() - 6; i < pScene->GetNumChildren(); ++i)
        {
            spots.insert(std::make_pair(pScene->GetChild(i)->GetOrientation()->x, pScene->GetChild(i)->GetOrientation()->z));
        }
        EXPECT_EQ(placed + 6, spots.size()) << c.level;
        EXPECT_EQ(0u, spots.count(std::make_pair(0.0f, 0.0f)));
    }
}

TEST_F(LevelFactorySimpleShipped, ThePlayerIsDressedAsPer)
{
    Build(0);
    Player* pPlayer = m_pEngine->GetPlayer();
    ASSERT_EQ(1, pPlayer->GetNumMeshes());
    EXPECT_EQ("per", CharacterId(pPlayer->GetMesh(0)));
}

// 64 stupids do not fit the 63 free spots of a play area of 20 (less those
// of the sheds before them): the level is built again at 25, and only the
// second attempt's objects remain.
TEST_F(LevelFactorySimpleShipped, TooManyStupidsBuildTheLevelAgainFiveWider)
{
    m_pEngine->SetConfigValue("max_stupids", "64");
    SharedPtr<Level> pLevel = Build(70);
    EXPECT_EQ(25, pLevel->GetPlayAreaSize());
    EXPECT_EQ(64u, ObjectsOf<Stupid>(pLevel.GetPtr()).size());
    // 4 sheds and their homes, 64 stupids, 12 crates, the trees' scenery and
    // 12 pick-ups.
    EXPECT_EQ(8u + 64 + 12 + 1 + 12, m_pEngine->GetGameObjects().size());
    float lo = 0, hi = 0;
    for (TakeableCrate* pCrate : ObjectsOf<TakeableCrate>(pLevel.GetPtr()))
    {
        lo = std::min(lo, std::min(pCrate->GetOrientation()->x, pCrate->GetOrientation()->z));
        hi = std::max(hi, std::max(pCrate->GetOrientation()->x, pCrate->GetOrientation()->z));
    }
    EXPECT_GE(lo, -20);
    EXPECT_LE(hi, 25);
}

// The stupid file is read once with the workers file, so that a broken one
// stops the data load with its own message instead of every stupid of
// every level reading what it can.
TEST_F(LevelFactorySimpleShipped, ABrokenStupidFileStopsTheWorkersFile)
{
    FileImplGlue::CloseGlueFile();
    TempDir dir;
    File::SetRoot(dir.Path(), "/");
    dir.Write("levels.txt", "1\n1\nadd_stupids\n");
    const std::vector<std::string> failed = {"levels.txt, Line 3: ", "Failed to load stupid file stupid1.txt",
                                             "levels.txt, Line 3: ", "Failed loading worker."};
    auto load = [] {
        File file;
        return file.OpenRead("levels.txt") && SharedPtr<LevelFactorySimple>(new LevelFactorySimple)->Load(&file);
    };
    EXPECT_EQ(failed, FailureReport(load, 4)) << "no stupid file";
    dir.Write("stupid1.txt", "1\n");
    std::vector<std::string> expected = {"stupid1.txt, Line 1: ", "Expected number of meshes."};
    expected.insert(expected.end(), failed.begin(), failed.end());
    EXPECT_EQ(expected, FailureReport(load, 6)) << "the stupid file's own report first";
}

namespace
{

// The hashes of DescribeLevel for levels 0 to 200, recorded building them
// one after another from level 0 in a fresh run.
const std::uint64_t RECORDED[201] = {
    0x86e5a82c557d51c0ull, 0x46e880f2a81dcf36ull, 0x6c178ca84ed1b2d9ull, 0xd942b557d4a96169ull,
    0xaca351b8d122f30cull, 0x1bd2665f65529fadull, 0xa7960b02b99062acull, 0x01d86ae870490cb2ull,
    0xf2e0bd6fecda60ddull, 0x1eb8e76d1ca831bdull, 0x5b7e7edeead2a9f7ull, 0xea7074a45777705aull,
    0x3a8b0dd25a576fc9ull, 0x5d99fb49088202ecull, 0x65a2c1f453423f88ull, 0x1523a56075af2cfcull,
    0xc047601190ec734aull, 0xb8751b4b7dd54ae3ull, 0x533e66b5844747ebull, 0x1ca66e73dd3ef398ull,
    0x7a245107bcbbe9b6ull, 0xe3ee6ac1ab01d7f1ull, 0x02e4c2fbb386c582ull, 0x13ea4902e1855e94ull,
    0xed6252eca9ec6db6ull, 0x10110c9593382a99ull, 0x10c34ce4353f6623ull, 0x5cd52d15d837f9d9ull,
    0x94e7673d96ae7c54ull, 0xec23e3144f0569d3ull, 0x65f5ce10fa05e992ull, 0x86d8ad6caee77460ull,
    0x5aab4051d777f669ull, 0x65249f582b8de2e5ull, 0x5e475343eb0aadb7ull, 0x00adf1f9d487c424ull,
    0x03ebdb956665bd0aull, 0x47080dd81edba6b4ull, 0x73dd076faec5d088ull, 0xc0a706e1be9fe486ull,
    0xdcc41fd24a9d8e6cull, 0xdec913359e480e6eull, 0xfa3131d8715f08f0ull, 0xcd88e1077d104ac8ull,
    0xe472b0302e1f80adull, 0xfcb73007018d7f1full, 0xf9839936bff5036aull, 0x09cffce3e1aeac04ull,
    0x8305ef319a721485ull, 0x21050f4b42d571a4ull, 0x57d180fa5d89a96aull, 0xb2c4e5ada151bff4ull,
    0xf5ddf2c1ad449bd8ull, 0x2c4213fd22fbe2bdull, 0x4238f7741a1b7a3bull, 0x09cfa427b663b04full,
    0xdc84dba9c185e4d9ull, 0x89363221ba9c7e20ull, 0xf8c4ddc4bc040617ull, 0x04569579a4adf167ull,
    0xa1df6538b094d203ull, 0xab2e053c97448fe8ull, 0x68d6f0b41328f314ull, 0x28d67aaabd06a0f5ull,
    0xd8be0ab4e00b3f0full, 0xc7c251aef7c9ca45ull, 0x6a092046b8bd6bceull, 0x41f8b12195c257dbull,
    0xcd06dbbb5aefa249ull, 0x7fdd8b8364bfce8full, 0xac545b625e338ab1ull, 0xca14e2e1f28fe8b4ull,
    0x217d0183cd187aa5ull, 0x3316ff43884ceef1ull, 0xa15a610dd9bc46dfull, 0x7ecc349ead605366ull,
    0x798e82b13341a9a8ull, 0x2112e857334ae1f9ull, 0x98a1cd0a94880427ull, 0x6cca14a969711a36ull,
    0x2afab51034ce71f9ull, 0xa370ad4f88f96adeull, 0x870cad5412dd8f82ull, 0xcbfc3ec95d5cbf9dull,
    0x44aa09036287c92cull, 0xe876b55ad61011abull, 0x85372aad3bc19375ull, 0xfd4f32f217e6c926ull,
    0xcbed984c042e9cb9ull, 0x6256e66fdc3d71ccull, 0x32968ec005333cc0ull, 0x02040b37446b2333ull,
    0x46b32ea71f05bd7full, 0x6936dbd15831ff59ull, 0x3761ad955cbf57f9ull, 0x65051106b255d870ull,
    0x92607fc6a2569180ull, 0x55bbc3bcdf9c6c01ull, 0x035065f6ce8ff8ebull, 0x60be426eefec620full,
    0x84de841bbf02642cull, 0x2b551feb5299dc65ull, 0xc26a977f345080aaull, 0x4f09eb785e20c0b7ull,
    0x76e0b1c23a5f24e2ull, 0x7cde257ecb95b2d0ull, 0x64ebc88f6ab1caabull, 0x4d9f318d1b2a1ac4ull,
    0xabadeb3acb22840aull, 0x99a82fe69bbfb212ull, 0x010c4005b4d4300full, 0x9c491b42c656747full,
    0x3687af790e48c8efull, 0x211ce7356fa454ecull, 0x6a6e1f6d692dcff0ull, 0x3a5c80ef691e7f2full,
    0xf46098373c111a10ull, 0x245ae56f0dcd8f81ull, 0x005ccf84e0a1cdc0ull, 0x8fedad012eaf0711ull,
    0xae82a2507c4bb44full, 0x8080da28d8b3f7c2ull, 0x95eecd97237fcba8ull, 0x7f9127819210b06aull,
    0x29cd84c72631eb81ull, 0x2e7a5bd731e2563full, 0xc125b3679ee7bd28ull, 0x5b7d613561430ba4ull,
    0xf7a43c6902f0a53cull, 0xbf03eb052cb32028ull, 0x74b01540ea55afbfull, 0x336ce08194e0585dull,
    0xef23cd66e3bc11baull, 0xee5b446ec00f325cull, 0x52f713c07a45b8f8ull, 0xf839b20b98e901f4ull,
    0xb03b057595063763ull, 0x1c8726cdf3eea3adull, 0x0184199f23007a22ull, 0x027ff2137851fefeull,
    0x4b1e1abab491a408ull, 0xf6d7c0e12c7c5db7ull, 0x7cb1ac8715a583d5ull, 0xcd661cadbf926869ull,
    0xc7b2b985232ea2caull, 0xba36b9360a14dc43ull, 0x3c7226a7fcb53550ull, 0x317b13ced40ec83cull,
    0x0822d54aa91260cdull, 0xe44f7c3bb05b1191ull, 0x843d7381dff51131ull, 0x4b8bd6ab072b3fadull,
    0x376f7f2e0212e1e8ull, 0x8e679b33a00b0146ull, 0x885ad7d2feed8540ull, 0x0715b495d87f5377ull,
    0xd784970a7d03da51ull, 0x7204b90bbbb54797ull, 0x2b051113b3bd564dull, 0x56cb57ff3d74b697ull,
    0x511e9b79ee393128ull, 0x71c7da254f2813b4ull, 0x7d7851f89798e2b5ull, 0x8b159fce46864481ull,
    0xd86880921ecd817full, 0xcb0594aa712d416eull, 0xd1a471c7635d34b4ull, 0x095cb85d44a4098eull,
    0x15090953c22549acull, 0xd91e118187ee7dcdull, 0x0724de2835f90515ull, 0xcc4697f934ad7d5eull,
    0xb3a7b714bee059b3ull, 0x9bffe75c574d6ce1ull, 0xdcd27049aa5f788eull, 0xaa0c744934d4cd65ull,
    0xccb39dfeac1dff42ull, 0xd27f3e8cc26dffe9ull, 0xf4c04d0b133b81dcull, 0xd5ab34d439f1f4bbull,
    0x895560756556ee81ull, 0xd09a78bdfc6dbee6ull, 0xbb88c5460ef69473ull, 0x7ac1818e4c7aa939ull,
    0xad12e3df4f2091f2ull, 0xa619097bcdc577aaull, 0x379249e89e533e74ull, 0x115f1d778b501a45ull,
    0x07beabc39ef76ce8ull, 0x3f142051f27966a8ull, 0x525f1bd7712274a3ull, 0x207b8de5edf83655ull,
    0x36a7cf0feda793b8ull, 0x30ead1980cfe2ae0ull, 0x3e888ef053d46199ull, 0x747751f2fc4f9959ull,
    0x195a18872b474afbull, 0xdb1c475c29b647a3ull, 0x49804a9a2538fdd2ull, 0x930799b46616d56dull,
    0xdce3b72af285ee56ull,
};

} // namespace

// Every fourth level from the first, upward from 0 and 2, downward from 1
// and 3: each is built after other levels than when the record was made
// (and the boundary's shared mesh was stretched for other play areas
// before), and comes out the same.
class LevelFactorySimpleGolden : public LevelFactorySimpleShipped, public ::testing::WithParamInterface<int>
{
};

TEST_P(LevelFactorySimpleGolden, LevelsMatchTheRecordWhateverWasBuiltBefore)
{
    const int first = GetParam();
    std::vector<int> levels;
    for (int level = first; level <= 200; level += 4)
    {
        levels.push_back(level);
    }
    if (first % 2 == 1)
    {
        std::reverse(levels.begin(), levels.end());
    }
    for (int level : levels)
    {
        SharedPtr<Level> pLevel = Build(level);
        EXPECT_EQ(RECORDED[level], Hash(DescribeLevel(pLevel.GetPtr()))) << "level " << level << "\n"
                                                                          << DescribeLevel(pLevel.GetPtr());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFourth, LevelFactorySimpleGolden, ::testing::Values(0, 1, 2, 3));
