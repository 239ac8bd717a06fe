// Our character data, read by the game's own loaders from the built archive.
#include "support/BuiltData.h"
#include "support/GlContext.h"
#include "world/CharacterManager.h"
#include "world/CharacterMd2MultiSkin.h"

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
        CharacterManager::Instance()->Clear();
        BuiltDataTest::TearDown();
    }
};

TEST_F(CharacterDataTest, OurCharacterListLoadsThePlayerFirst)
{
    REQUIRE_GL();
    CharacterManager* pLibrary = CharacterManager::Instance();
    ASSERT_TRUE(pLibrary->LoadCharacters("charlist.txt"));
    EXPECT_EQ(std::vector<std::string>(pLibrary->Begin(), pLibrary->End()),
              std::vector<std::string>({"per", "stupid", "bird", "cat", "fox"}));
    for (const char* id : {"per", "stupid", "bird", "cat", "fox"})
    {
        SharedPtr<Character> clone = pLibrary->GetCharacter(id);
        CharacterMd2MultiSkin* pMd2 = dynamic_cast<CharacterMd2MultiSkin*>(clone.GetPtr());
        ASSERT_TRUE(pMd2) << id;
        EXPECT_EQ(pMd2->GetMesh()->GetAnimationSize(Md2Model::STAND), 40) << id;
        EXPECT_GE(pMd2->GetNumSkins(), 1) << id;
    }
}

} // namespace
