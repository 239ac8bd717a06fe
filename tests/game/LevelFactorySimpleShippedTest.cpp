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
    0xad1be58110cc2678ull, 0xfc57b23256554dc4ull, 0x5a738f1ab4b9ca59ull, 0xf862eb2b72ef610aull,
    0xf65d407cc9830700ull, 0x355bccfe163bfc76ull, 0xf23575fd3ce390c2ull, 0xcd6b03faccd5d6d2ull,
    0x2183640b3cdd5196ull, 0xf8d628617ef8fb4eull, 0xb206ff9c7fe28f7dull, 0x2923d0e68d20931full,
    0xb62e0007ee945670ull, 0x1ac8c8fa4a86e947ull, 0x2d65d3014bebdc56ull, 0xe59cf4ba9aef42b7ull,
    0xef679aba69908441ull, 0x422fe90880ae6c83ull, 0x507f55373daf1701ull, 0x3aea20d201cb945bull,
    0xa9787e8bb3decfe6ull, 0xe8328a00acd2d207ull, 0x696b644ec9031ac5ull, 0xe2668e7e3b65e5aeull,
    0x6b7858b0adc0ef57ull, 0xedad3aac3fe957edull, 0xdf994e8798db2094ull, 0x92c39f9596af9ce3ull,
    0xaf6fecfad69337faull, 0x377caedbf5b0ed4aull, 0x0809a0b8f1ec4ea6ull, 0xc22c1dda9d667dd0ull,
    0x64ad95fda8cdd3faull, 0xd817a51378a7fc9bull, 0x5e7f7e178e85e384ull, 0x612bd66375f20d9cull,
    0x132c01f645b6a89cull, 0x7d1f36e5c1b374c4ull, 0x2f3fa251bebc80d0ull, 0x91877077c9bd3e0eull,
    0x5b99c4c761de5e22ull, 0xa4a877cfad306721ull, 0x269c4e086525201bull, 0x2814c77e3896bc63ull,
    0x553d15a1bca376d6ull, 0x3b56f6c0479070c1ull, 0x9cc930b9e22ab699ull, 0xc9e819107cdf8299ull,
    0x77fc2d85378135eeull, 0xe744670c83dc4093ull, 0x85637da07854feefull, 0xf59b4261443e435eull,
    0x1744d2a5bbdf7d97ull, 0x2476d229ed958177ull, 0x11b7250748ece4a1ull, 0xf284828c1d3e1882ull,
    0x42e6b5bec84f5cabull, 0x7a5d75f3041a8d50ull, 0x3a53cc11af588243ull, 0xee555af65ad1e0c0ull,
    0xebd5feb6776632bfull, 0x67fa9367adf057afull, 0x4c929f02aad75612ull, 0x6e58c7ffda72095eull,
    0x8a5e60e59787ac17ull, 0x2305712f57dca283ull, 0x84f2300cad5a61b2ull, 0x08befab1dd26c97dull,
    0x0638536254f3aad4ull, 0xa6b7cfcee325e134ull, 0xd6ab64a1be52ceefull, 0x591a79c07d7af0bbull,
    0xc5f40b295c1bab73ull, 0xd55da5b3581b97bbull, 0x0f7cdd8be49aa66dull, 0xfdc82388928df023ull,
    0x9ef54246c458af06ull, 0xa1105678a42a6747ull, 0x213a82798546606bull, 0xa587c394cbb6e194ull,
    0x1afa11213d6b0211ull, 0xa9b3774571e75ae2ull, 0x08cc8df3fb7cd1c5ull, 0xcbe1975a11d4c107ull,
    0x4da2454d29ed32d4ull, 0xf70f0382171e8b11ull, 0x569f55c80feb5a80ull, 0xf51d01c57f6e3e15ull,
    0xfa5418aae40d7ec4ull, 0xe5215fc5ced43a3cull, 0x9d3ba8a7c6132c59ull, 0xa5c192a13448b8feull,
    0xa8e5d0e2c2aed0e3ull, 0x469a71e46df1f095ull, 0xb7fff1b36cccc5caull, 0x93a7dadcd1521e4cull,
    0xe8855ba6b5d7bb2cull, 0x2cd2267a667d4b29ull, 0x2ad6d9ea91496625ull, 0x4f5165114ce50556ull,
    0xc2a0d250cbd63664ull, 0x7b62d01689d3df51ull, 0x13f4037c1f440cabull, 0x773b3fccb3ccbd64ull,
    0xdcdfbf46ed51b363ull, 0xb0f6bf44746ebcb5ull, 0x5dfacb6aeadc15c5ull, 0x875b6907c334ab7eull,
    0x25d8f5e6cd30c039ull, 0x17c601197ac77463ull, 0xee358931808068e8ull, 0xa6f4b2f2e86ecf9eull,
    0x31b17658c826729bull, 0x0dd69f2820d33558ull, 0xead6586aa22b7c0cull, 0xa529c05e1fc2fc8aull,
    0x36c23c5a244e738eull, 0xe265ac44d9754a30ull, 0x8bce57642b1a4c4cull, 0xc6207a2df5f3db1dull,
    0xa00782c88adf50b0ull, 0xbe9afed44803a465ull, 0xe9423d7fd8456fbeull, 0xa739f242c290dfaaull,
    0xb7ad99cc3da0ad9cull, 0xd81d5f51a161e02bull, 0x03cacac7737c5c16ull, 0x711220d055a9b836ull,
    0xbe3c81ea98252aa7ull, 0xe97ed152ac5cb5eaull, 0xd968d0e7f113baf8ull, 0x903aeb3c5a59973aull,
    0x21db0e3bcd27efe6ull, 0x6648a49a0e91f294ull, 0xb086d459df8c1812ull, 0xc9a97844cd654df9ull,
    0xf436b261f22e97faull, 0x1dc166bbb4fc283dull, 0xa7102131ee5d807full, 0x2eaaca19705d7740ull,
    0x2dfabdc44949e6d7ull, 0x0a6c16a263aa17aeull, 0xea73dbf938276673ull, 0x28528e4ad27e23c4ull,
    0x30490ac4e1d5e67dull, 0xb2be2bd93e7a4735ull, 0x4fde4adcd1a4c78dull, 0xf84e75bb8bac14e3ull,
    0x1916fe4f0f78a497ull, 0x00cdc287268838b0ull, 0x90d9fb4ac0efd118ull, 0x2d542ee5a99e3411ull,
    0x016e767eca8eff3cull, 0x5d684c02bcfffc42ull, 0x509d9cf223f92137ull, 0x450395306bf0e82full,
    0x1d7ad66e61d478c7ull, 0xcfcd6f2420010c81ull, 0x784e3d8bfcc238f3ull, 0x84f15dd038da3a85ull,
    0xd037c72feb63c50eull, 0x48798f4d05a48827ull, 0x0183362027252584ull, 0xaf87443cdd52b628ull,
    0x6c833c7f631cce47ull, 0xd75a4bc6fddd8178ull, 0x5e606e2aa58a6fe3ull, 0x8ed106df19c54ceeull,
    0xe2fef6fb60c396c5ull, 0xdaac23a96f8edb43ull, 0xde8e9808cd498ad5ull, 0x3f7021f40cc98459ull,
    0x8276ede51aa1fddbull, 0x9a46045cefcd96c8ull, 0x8c1c9bb276cf97c6ull, 0xf54a6e65fdb9a5aeull,
    0xdfd32ee58b70b98full, 0x36fa7762ac81e617ull, 0xb34295ca649a93eaull, 0x5d13d7c9bea1f2feull,
    0xcf03d810cd3ba1abull, 0x1031786191c88495ull, 0xf97e474afe1fc92eull, 0x517b3815ec912a03ull,
    0x78bbc5eade6570efull, 0x734382c1de781099ull, 0xdd167bc33e5fd428ull, 0xbb78b59cd649a723ull,
    0x04e5732b0b84f05aull, 0x183943faacd5f80bull, 0x4f67674a380f42f8ull, 0xd805ee212da35d5cull,
    0x73586f159fa48d27ull, 0x2c5315b611b8e9c7ull, 0x41b03bd41babcb5aull, 0x0b5ab686fd24c2aaull,
    0x164f08c867d7b097ull, 0x4f0e0ea143faaec6ull, 0x41527e866ccd7967ull, 0xf5b5125858241fd0ull,
    0x0d24481dcbad0e28ull,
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
