// Our character data, read by the game's own loaders from the built archive.
#include "engine/ConfigHack.h"
#include "engine/Engine.h"
#include "support/BuiltData.h"
#include "support/CarrierBursts.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"
#include "world/CharacterControl.h"
#include "world/CharacterManager.h"
#include "world/CharacterMd2MultiSkin.h"
#include "world/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

class CharacterDataTest : public BuiltDataTest
{
protected:
    void TearDown() override
    {
        // The manager is a shared instance, so characters loaded by one test would stay for the
        // next unless cleared here.
        CharacterManager::Instance()->Clear();
        BuiltDataTest::TearDown();
    }
};

TEST_F(CharacterDataTest, OurCharacterListLoadsThePlayerFirst)
{
    REQUIRE_GL();
    CharacterManager* pLibrary = CharacterManager::Instance();
    ASSERT_TRUE(pLibrary->LoadCharacters("charlist.txt"));
    // Begin to End gives the ids in list order, which puts the player first.
    EXPECT_EQ(std::vector<std::string>(pLibrary->Begin(), pLibrary->End()),
              std::vector<std::string>({"per", "stupid", "bird", "cat", "fox"}));
    for (const char* id : {"per", "stupid", "bird", "cat", "fox"})
    {
        // Every listed character must come back as a CharacterMd2MultiSkin, with a 40-frame STAND
        // animation and at least one skin.
        SharedPtr<Character> clone = pLibrary->GetCharacter(id);
        CharacterMd2MultiSkin* pMd2 = dynamic_cast<CharacterMd2MultiSkin*>(clone.GetPtr());
        ASSERT_TRUE(pMd2) << id;
        EXPECT_EQ(pMd2->GetMesh()->GetAnimationSize(Md2Model::STAND), 40) << id;
        EXPECT_GE(pMd2->GetNumSkins(), 1) << id;
    }
}

TEST_F(CharacterDataTest, OurPlayerFileLoadsThePlayerAndItsBox)
{
    REQUIRE_GL();
    ConfigHack();
    ReportCapture reports;
    // The character list is loaded before the player file, and the report capture must stay empty
    // across both loads.
    ASSERT_TRUE(CharacterManager::Instance()->LoadCharacters("charlist.txt"));
    Player player;
    ASSERT_TRUE(player.Load("player.txt"));
    EXPECT_TRUE(reports.Lines().empty());
    ASSERT_EQ(player.GetNumMeshes(), 1);
    EXPECT_TRUE(dynamic_cast<CharacterMd2*>(player.GetMesh(0)));
    EXPECT_EQ(BurstParticles(player, 0).size(), 10u);

    // The box stands on the feet, 1.8 high: a walker meets its sides.
    Orientation at;
    // The player is placed at x = 3, and the box's top is then read at (3, 0) as 1.8.
    at.x = 3;
    player.SetOrientation(at);
    player.RecalcCollisionVol();
    const HeightServer* pBox = player.GetCollisionVol();
    ASSERT_TRUE(pBox);
    float top = 0;
    ASSERT_TRUE(pBox->GetHeight(3, 0, &top));
    EXPECT_NEAR(top, 1.8f, 1e-5);
    // A sphere of radius 0.5 moving along x from 1 to 2.5 reaches the box, and one moving along z
    // from -2 to -0.5 meets it too; stopping at x = 1.5 falls short.
    EXPECT_TRUE(pBox->Intersects(VertexBase(1, 0.6f, 0), VertexBase(2.5f, 0.6f, 0), 0.5f));
    EXPECT_TRUE(pBox->Intersects(VertexBase(3, 0.6f, -2), VertexBase(3, 0.6f, -0.5f), 0.5f));
    EXPECT_FALSE(pBox->Intersects(VertexBase(1, 0.6f, 0), VertexBase(1.5f, 0.6f, 0), 0.5f));

    CharacterControl::Init();
    EXPECT_FLOAT_EQ(CharacterControl::s_stepHeight, 0.6f);
}

} // namespace
