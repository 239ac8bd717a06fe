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
    0x40e23a272bfdce52ull, 0x17a4d868ff3a002cull, 0x40f107e2ffdbd469ull, 0xe6e8cb8b16184bbbull,
    0xd51db7356237a106ull, 0x68a783f1e6a05d3dull, 0x2320a63698409644ull, 0xf92400114590f5acull,
    0x58e3a4aa12d05c9bull, 0xdccadd8754fcd935ull, 0xf654ffed20edc377ull, 0xb26460aef63adddaull,
    0x1ee64d4de45a7e5dull, 0xadd0e56455862536ull, 0x8f0bd7f18ea05f8eull, 0x9b1566661578cc7cull,
    0xfc529944cf7c3ab4ull, 0xfbee5e3ff641679bull, 0x13bd2c74fea9be47ull, 0xa4e25bf1ba8468f8ull,
    0x8b05fdfb2d407648ull, 0xc5350b67b44f25afull, 0xb9c08171df89302eull, 0xf82b0621eeefd21eull,
    0x74b324e45c46b1b0ull, 0x7b7c23cb573473dfull, 0xcef371e593e5ee93ull, 0x5f11d854c605c637ull,
    0x21f42b073c5354ccull, 0x08d3b4920255ed7bull, 0x93adec2f7b66c2a6ull, 0x082095e1e8bb3458ull,
    0x8c9e20ff34cc4bc3ull, 0xb063fdc6ac6dda67ull, 0x1d520228ab590349ull, 0x2108f1d956812bcaull,
    0x4d97fffe6d449746ull, 0x9fcfe5517561b548ull, 0x068079cba9f206d4ull, 0x945f7e4f69738216ull,
    0xcea6f3dc81f0baf6ull, 0x747672dcaa8d658cull, 0x2eed0ecc5e809780ull, 0xa9e358e7e6978496ull,
    0xef1512f7ab3ab7efull, 0x696cedc949cf39a1ull, 0x869dbc475bb164beull, 0x96aac3a9792ca1d2ull,
    0x87bc22cd485e524dull, 0x1013e613ceeb7fa2ull, 0x02dacfce5a18c68aull, 0xd3199567776d1b00ull,
    0x60eb9235df55e7daull, 0x91ab3b66cf29f11bull, 0x530e721b52a99ee7ull, 0xcfc50b799e283e57ull,
    0x5d6944a856632f23ull, 0x9776fb5d8ba5db86ull, 0xdb2ffaa649fe0543ull, 0x8c9b769e62976677ull,
    0x675a25cb8f381ffdull, 0xbc9dc523f4ef82c8ull, 0xbb6b4de2fae03e50ull, 0x281525a118be45c5ull,
    0xeca0e68f2223ed09ull, 0xd35e620461191effull, 0xeaf18f0cffd48ae2ull, 0x328c4e6093034921ull,
    0x0939ed2eb063dfffull, 0xa35230bcc7eb886full, 0xa3657f7c80487be3ull, 0xd9ccc8965af8917cull,
    0x757dc21ea85d6985ull, 0x1d8059addc710d11ull, 0xf6e374b97bf7567full, 0xaffa11fe2e82f142ull,
    0xe9c8e8961c5e045cull, 0xb3c389ac999b8c25ull, 0xca689769fa6b6e5bull, 0xd52f389160c6a1b8ull,
    0xf984ae574422ce51ull, 0x3ee43cec61f56680ull, 0x4265110216c7cb92ull, 0xde629910078e9b21ull,
    0x9543d5548371d020ull, 0x6e6b6cc0bb4f197dull, 0x328b6618a0f28089ull, 0xdfb1d6204d231e20ull,
    0xdef976badc66cc69ull, 0xd217ba9c60285d10ull, 0x88d9d5e8f3cee2caull, 0x51ee725bc81bd8c3ull,
    0x64d0a76127ecf6edull, 0xc94d9e40a4f37b5dull, 0xf33489aa3395f20bull, 0x64d6d97de624f258ull,
    0x8740045507d9e9baull, 0xdcf93f95abb7d257ull, 0xb3e47fd2a0ff8509ull, 0x1df9b364eded5261ull,
    0x30af3db6989d82eeull, 0x72b9950030bf97d9ull, 0xd20392311bb8d2fcull, 0x0dfe6327cc59d319ull,
    0x2880eca1df1f4f10ull, 0x1ed658d1856d4778ull, 0x64c670f81584d363ull, 0xb7fcb7cc2b0f3c7eull,
    0xd922c8cf8aefc6f4ull, 0x225e4d5b39c49758ull, 0x3f27b31e8e928fa5ull, 0xb27388d48758c243ull,
    0xce8ad4053178fac5ull, 0x35c1ab64575968d6ull, 0x6fa66872311bdf4cull, 0xe37112f652778583ull,
    0x7b0d09117030a4d6ull, 0x7da9c06c50640e8bull, 0xbfc2947bfeab7eb8ull, 0x1157c8d7a2626ca5ull,
    0x0bedeca75d669e4bull, 0x95f8db30fe992978ull, 0xcf508570cf6393f4ull, 0x6ffd2d86eaa34a00ull,
    0x1d96680209099eadull, 0x4ddd5c8215ff99a9ull, 0x1aa89de5c391949aull, 0xabe7b0dc5c520192ull,
    0x234f835f48220854ull, 0x61f659e43b5d6786ull, 0x0bc6c996322e6813ull, 0x96691c92900fbbc5ull,
    0x870b3584973adc3eull, 0xcab60e0966ae1efaull, 0x4c630dcc4d364ac8ull, 0x73c07a212e8a4e64ull,
    0xe5fd432e2792afebull, 0x0e6b0dfb2be51bf3ull, 0x11abd8d374da7d6aull, 0xb58efa4524609f86ull,
    0x6c9a25a0611a183eull, 0x3962a9f5f81a6b27ull, 0xb2338bd72f02da25ull, 0x760a210e472a0221ull,
    0xd8ac47ad0ef55af0ull, 0x42b9a9968a79c7adull, 0xa9dd2d1122a711deull, 0xd7c7922282be4986ull,
    0x13dc2791b9600371ull, 0x736f62fb9e0184b1ull, 0x44521f73f95ef4fdull, 0xd176248362e9f7a3ull,
    0xedc9aa56d9055b6eull, 0xddc5d9afe2a2e6f4ull, 0xfd851276e96904c8ull, 0x2d449829f0d546b3ull,
    0x54aae67b37dfea4bull, 0x171e09a40c042153ull, 0x8029a9f705d46485ull, 0x6b6b9489950c2de3ull,
    0x1c4d8997146d1424ull, 0xc4616b7d8843a288ull, 0x202cf27c45f73685ull, 0x5e3974ed23d65397ull,
    0x11f6b7731b006367ull, 0xa55a062a304c8c60ull, 0x688ebd27dfc60542ull, 0xb7f5e92865510040ull,
    0xd55d6e6569364b4aull, 0xa6eea375b40dc597ull, 0xfa4721a34c6c884dull, 0xca4c8a7f6e9cba96ull,
    0xa5bf332612f03581ull, 0xd011c3068e354b55ull, 0xfe8dd17c8c353752ull, 0x2776f4a074a4e04bull,
    0xe6b5a3bd41e695e4ull, 0xd56c6ecb7e2e7f69ull, 0xe892350fffa558a4ull, 0xb72ea8854fac9b53ull,
    0xdae8c7f84debb569ull, 0xf4a65c33f7c86588ull, 0x1fe4c1ba77345997ull, 0x206e44122940729full,
    0xdaf59b7ac2033d42ull, 0x843f844a84ba9376ull, 0x93aa1d8d53f3133eull, 0x3bca2e8c74f52037ull,
    0x3edbaf650bc6d21cull, 0xc7418b72e01bfd26ull, 0x47c4245e9db7a819ull, 0x8a799b450ae1a249ull,
    0x72400f4c58b9e2e0ull, 0x6fd97b55764f1be8ull, 0x7bc0db85ebad6125ull, 0x57f59a2951f92a73ull,
    0x9082d03981cf9fe7ull, 0xc13162ffef01cc61ull, 0xe5612e4aaf184834ull, 0x2309ce44da65c8b7ull,
    0x508412304680dd0eull,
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
