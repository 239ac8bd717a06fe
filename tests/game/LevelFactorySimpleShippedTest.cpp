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
    0x7e66de9929113726ull, 0x4d84e3b7c2da71caull, 0xff81ac48278e6127ull, 0xcb84b9c3de569c46ull,
    0x403964221421cfb6ull, 0xe432eb0b6ed8b5a6ull, 0xb8ef0b452a8259eeull, 0xff75566dd9e4d178ull,
    0x1bdc1c202ad76c80ull, 0xc9c86a41b2d6201eull, 0x18a316492e255759ull, 0x0b1c78048be5d529ull,
    0xaf42088d314d4468ull, 0x597e6691efb094b1ull, 0x59174f2732e3317cull, 0x9b8dc0f26d9097f9ull,
    0x4f159daaaff04cb5ull, 0x717903b4a10ba863ull, 0x083ef49eab5a7951ull, 0x94786595cd0fff9full,
    0x65f9a970b37ff704ull, 0x4f5512e042683bc5ull, 0xca67cc674d84b3cdull, 0xa1095b07a9e1e8c0ull,
    0xea1f0b3cdd6e9e1full, 0xee6149306de50093ull, 0x9303a452e862ca82ull, 0x3ac3533178fd96e5ull,
    0xfeac5b63560d9edeull, 0x3bed0c365d0ea2dcull, 0x17241983da21456eull, 0x1ab98f99ba9428d4ull,
    0x6bc4becd66ab4c38ull, 0x22ee7c43b92a12f9ull, 0x5a1e1b6571eaa424ull, 0xeb1412858febdfceull,
    0xeb40e22bd54f0910ull, 0x34f6e5e4d499f244ull, 0xd985f751dec8d1b0ull, 0xfefd8e6012d71b4eull,
    0x617f1709f76d1d58ull, 0xf14869232439a0f1ull, 0x903bfe1047e3b529ull, 0xe986d43f73cd2c99ull,
    0x1d94ea42d3007404ull, 0xb3c5005c3b92caa7ull, 0x8469bbe3696e697bull, 0x3aaedc4966033315ull,
    0x1e1f44febe78b422ull, 0x71c3dd4e249cff51ull, 0xc9e0c5624c2baab5ull, 0x62bcc5c75f4c7c7eull,
    0x4de65fe76d00e0c3ull, 0x9340b644cef939b1ull, 0x7793d3afc9812e19ull, 0xed577338018cd634ull,
    0x5398955c37936c29ull, 0x3f8729f1e724d652ull, 0x1639d5db97a8bcf3ull, 0x72618d1908c38df6ull,
    0x9715f59bd5675451ull, 0xab0673ea4f85e7c7ull, 0x966d872bd6e96caeull, 0xc29c497d665ea62aull,
    0x2f38b84100aae76dull, 0x60afeb89b190e9f9ull, 0x733c9afe96d63c16ull, 0x337cb0ecc351bd9full,
    0xa7931f951d6b9448ull, 0xd25c8a21307af092ull, 0x56984e1e6671bb09ull, 0xc8d7c3be9c351a13ull,
    0x083bf180ac6e4307ull, 0xeef6bba6fcf6a167ull, 0xf2a5656f0ba6ba19ull, 0x3f8939eaf3b683f1ull,
    0xf62f8eaa9f7d53baull, 0xa6f0523d61ed7453ull, 0x31e3df3a6c9c2ab7ull, 0x26163e0f755669f2ull,
    0x4362140ae3d8b0a9ull, 0xfe75c6ef1cc7c50cull, 0x567b0a73dbc03025ull, 0x8eb29776ed9030afull,
    0x2f9c9e6e2f8dbd6cull, 0xb080db0f01ebe0cfull, 0xac5e2ef4dc8092c6ull, 0x4d1d6a27a5a0547full,
    0xdcbe626a2466dc00ull, 0x08819984facb7d40ull, 0xc6f1feae2ff65379ull, 0x0a395fb9c91beffeull,
    0x8599cc66221a22bdull, 0x70d26cc9d9cd2af1ull, 0x62ddaafff946572eull, 0x3554482fd19e5600ull,
    0x19eecfeb5a370ce2ull, 0x9ac5abaa23c48347ull, 0xf627b98bb6f34867ull, 0x306ac2c3c91913b0ull,
    0xd0f00fe106933e96ull, 0x170760eb5534f24dull, 0xf797aa4fb1e93ac7ull, 0x2bc7477142e1a6c0ull,
    0x9ee3f1b9fed2733bull, 0x5693ee38199d051bull, 0x5438f0a0bc40e335ull, 0xe6055d4544ae145cull,
    0x132e4109f1a21d41ull, 0x753a0564db08692bull, 0x7fa27162b892c084ull, 0x03e7368ed388bc5eull,
    0x94a46f2b4210e3a5ull, 0x863685c3f5da4f6eull, 0x292f22550314c868ull, 0xe3ba713c44246330ull,
    0x31265ffbf741e564ull, 0x434a1fff4831741aull, 0x2ce0656c6fdffb94ull, 0xcdc13346bf99dcd1ull,
    0x48d31bdfade438caull, 0x8b503043e3bd7ca3ull, 0xbfde183f55587ee2ull, 0x77a6c1b5c96832e4ull,
    0x00c9339f12cf1bb2ull, 0x9022b408b871e4adull, 0xc0911ba39e9f323cull, 0xc25e3dfe1bb86450ull,
    0xa10e81172ba69e91ull, 0x93a004c13f2ca5dcull, 0xca078d70e64c02eeull, 0x927c62a395822a44ull,
    0x8f95b349bc15e62eull, 0x90e74e2ae437361eull, 0x39374126364464deull, 0x92be3e6d0d23993bull,
    0x3bd2982577386a9eull, 0x60417f5b526dfa03ull, 0x0d2d2957bc440b5bull, 0x3c6bc9465d0d79e0ull,
    0x8492aaac9037e891ull, 0x3e40663cccf1cf28ull, 0x5786312546f31a8bull, 0x8e47537fc4c66328ull,
    0xf97c4dcb7f4d5d21ull, 0x2ab60da7767fd6ebull, 0x244e78ccaa8fcb83ull, 0x1edc9a597e69b16bull,
    0xb020c1fc6a767ad3ull, 0xc85823e4dcc6ca8eull, 0x90f66114a55cda24ull, 0xc705a7948dece29bull,
    0xf8ca7da00c305126ull, 0xd7e17148399be36cull, 0x53019fdf642ece69ull, 0xc496968cdb4a3a5full,
    0x4246415c334a5619ull, 0x6ae572861fcdcf35ull, 0x0ccca5b9bd636b49ull, 0x63d9c861955332d5ull,
    0x5ad7a9027eefa98eull, 0x0d71904c811644edull, 0x26e12b7e11cb9c8cull, 0xee25552d27ba1a24ull,
    0x72092e82d7d8bc27ull, 0xa77cd1461a75f28aull, 0xeb7735e059221dc5ull, 0x109bcbec09e7cc2cull,
    0xfb7cc0e7c4f0b733ull, 0xcbd2d6120a123331ull, 0x5bce0f73525cf02dull, 0xcd226453c4f447d7ull,
    0x11a79b2f723f88d1ull, 0xbf9f4edced2b0cb8ull, 0xe32b364002b60d3aull, 0x0de225d67c159c48ull,
    0x2fa55d8085878751ull, 0xe6e0dac1d908dc0bull, 0xffba2dceeb0f4642ull, 0x80c62ed96515540aull,
    0xd98bffc85c6773b7ull, 0x4214682479b4171full, 0x9218756b1086c946ull, 0xe09cfd382b3c1ea5ull,
    0xfc9562954a060ce5ull, 0x3fbebc51b827a42bull, 0xff36cdf49220d48aull, 0xb6d853e4e3f842b1ull,
    0xb6684c56cb3fb67aull, 0x054b622790a6b6a7ull, 0x1cff6d48bf967b9eull, 0x30cf074be6a372f8ull,
    0x6ada03b6327a5727ull, 0xefe7b9fc077071a1ull, 0x4b537f6b89530ceaull, 0xef836713fe9c8a92ull,
    0xb6bd880a7f8411d3ull, 0xadfbd62a4a687e96ull, 0xfe2e57799000d91dull, 0x7275d4e54f3ccd34ull,
    0x9f94167e99075794ull,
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
