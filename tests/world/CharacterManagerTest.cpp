/*
 * Tests for the shared character library. It reads a list file of MD2 meshes and character
 * entries, hands out a fresh clone for each request and reports where a bad list stopped. Each
 * test loads through the CharacterManager singleton, and TearDown clears it so the next test
 * starts empty. Messages drops the file-and-line lines from the captured reports, so the cases
 * compare only the message text.
 */
#include "world/CharacterManager.h"

#include "support/CharacterFiles.h"
#include "support/FileRoot.h"
#include "support/GlContext.h"
#include "support/ReportCapture.h"
#include "world/CharacterMd2Chicken.h"
#include "world/CharacterMd2Regular.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Trevalder;

namespace
{

typedef std::vector<std::string> Lines;

class CharacterManagerTest : public FileRootTest
{
protected:
    void TearDown() override
    {
        CharacterManager::Instance()->Clear();
        FileRootTest::TearDown();
    }

    CharacterManager* Library() { return CharacterManager::Instance(); }

    // The messages reported, without the file-and-line lines before each.
    static Lines Messages(const ReportCapture& reports)
    {
        Lines messages;
        for (const std::string& line : reports.Lines())
        {
            // Any reported message that itself contains ", Line " would also be dropped here.
            if (line.find(", Line ") == std::string::npos)
            {
                messages.push_back(line);
            }
        }
        return messages;
    }
};

TEST_F(CharacterManagerTest, HandsOutIndependentClonesInFileOrder)
{
    REQUIRE_GL();
    ASSERT_TRUE(LoadFigureLibrary(m_dir));
    // Begin to End yields the character ids in the order the list file gives them.
    EXPECT_EQ(Lines(Library()->Begin(), Library()->End()), Lines({"fig", "plain"}));
    EXPECT_EQ(Library()->NumCharacters(), 2);
    EXPECT_FALSE(Library()->GetCharacter("nobody"));
    EXPECT_TRUE(dynamic_cast<CharacterMd2Regular*>(Library()->GetCharacter("plain").GetPtr()));

    // Each request builds a new object, but every clone shares the library's mesh and its skins.
    SharedPtr<Character> a = Library()->GetCharacter("fig");
    SharedPtr<Character> b = Library()->GetCharacter("fig");
    CharacterMd2Chicken* pA = dynamic_cast<CharacterMd2Chicken*>(a.GetPtr());
    CharacterMd2Chicken* pB = dynamic_cast<CharacterMd2Chicken*>(b.GetPtr());
    ASSERT_TRUE(pA && pB);
    EXPECT_NE(pA, pB);
    EXPECT_EQ(pA->GetMesh(), Library()->GetMd2Mesh("fig.md2").GetPtr());
    EXPECT_EQ(pA->GetMesh(), pB->GetMesh());
    EXPECT_EQ(pA->GetSkin(1), pB->GetSkin(1));

    // Changing a's action leaves b on stand, so clones keep no shared animation state.
    a->SetActionRun();
    a->SetFalling(true);
    EXPECT_EQ(a->GetCurrentAction(), 1);
    EXPECT_EQ(b->GetCurrentAction(), 0);
    // A clone of a starts fresh: stand (0), frame 1, not falling, whatever a was doing.
    SharedPtr<Character> c = a->Clone();
    EXPECT_EQ(c->GetCurrentAction(), 0);
    EXPECT_EQ(c->GetActionName(), "stand");
    EXPECT_FALSE(c->IsFalling());
    EXPECT_EQ(dynamic_cast<CharacterMd2*>(c.GetPtr())->GetFrame(), 1);
}

TEST_F(CharacterManagerTest, ClonesKeepTheirMeshWhenTheLibraryIsClearedOrReloaded)
{
    REQUIRE_GL();
    ASSERT_TRUE(LoadFigureLibrary(m_dir));
    // The clone is taken before the reload and the clear, so only its own reference keeps the mesh
    // alive.
    SharedPtr<Character> clone = Library()->GetCharacter("fig");
    ASSERT_TRUE(Library()->LoadCharacters("charlist.txt"));
    Library()->Clear();
    EXPECT_EQ(Library()->NumCharacters(), 0);
    EXPECT_FALSE(Library()->GetMd2Mesh("fig.md2"));
    // The leak and address checkers see a freed mesh here.
    EXPECT_EQ(dynamic_cast<CharacterMd2*>(clone.GetPtr())->GetMesh()->GetAnimationSize(Md2Model::STAND),
              FIG_STAND_FRAMES);
}

TEST_F(CharacterManagerTest, ListsWithoutCharactersOrWithARepeatedMeshLoad)
{
    REQUIRE_GL();
    WriteCharacterFiles(m_dir);
    // Zero meshes and zero characters is a valid list, and loading it succeeds.
    m_dir.Write("empty.txt", "3\n0\n0\n");
    EXPECT_TRUE(Library()->LoadCharacters("empty.txt"));
    EXPECT_EQ(Library()->NumCharacters(), 0);

    // Naming the same mesh file twice is accepted, and the character after it still loads.
    m_dir.Write("twice.txt", "3\n2\nfig.md2\nfig.md2\n1\n" + RegularEntry("plain"));
    EXPECT_TRUE(Library()->LoadCharacters("twice.txt"));
    EXPECT_TRUE(Library()->GetCharacter("plain"));
}

TEST_F(CharacterManagerTest, EachBadListReportsWhereItStopped)
{
    REQUIRE_GL();
    WriteCharacterFiles(m_dir);
    const std::string fail = "Failed to load character fig";
    struct Case
    {
        std::string list;
        Lines lastMessages;
    };
    // Failures in the mesh section end with "Failed to load character meshes." and failures inside
    // the fig entry end with "Failed to load character fig". Only the last messages are compared,
    // since earlier ones may precede them.
    const std::vector<Case> cases = {
        {"3\n", {"Expected number of MD2 meshes.", "Failed to load character meshes."}},
        {"3\n1\n", {"Expected MD2 mesh filename.", "Failed to load character meshes."}},
        {"3\n1\nnone.md2\n", {"Failed to load MD2 mesh.", "Failed to load character meshes."}},
        {"3\n1\nfig.md2\n", {"Expected number of characters."}},
        {CharacterList(1, ""), {"Expected character ID."}},
        {CharacterList(2, RegularEntry("fig") + BlinkingEntry("fig")), {"Non-unique character ID fig"}},
        {CharacterList(1, "fig\n"), {"Expected character type."}},
        {CharacterList(1, "fig\nmd3\n"), {"Bad character type."}},
        {CharacterList(1, "fig\nmd2\n"), {"Expected MD2 mesh name.", fail}},
        {CharacterList(1, "fig\nmd2\nother.md2\n"), {"Bad mesh name for MD2 character.", fail}},
        {CharacterList(1, "fig\nmd2\nfig.md2\n"), {"Expected number of skins.", fail}},
        {CharacterList(1, "fig\nmd2\nfig.md2\n1\nnone.bmp\n0\n"), {"Failed to load skin.", fail}},
        // Fewer skins than the kind draws: one, and two for a blinking one.
        {CharacterList(1, "fig\nmd2\nfig.md2\n0\n"), {"Failed to load skin.", fail}},
        {CharacterList(1, "fig\nmd2blinkeyes\nfig.md2\n1\nfig.bmp\n0\n"), {"Failed to load skin.", fail}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.list);
        m_dir.Write("bad.txt", c.list);
        ReportCapture reports;
        EXPECT_FALSE(Library()->LoadCharacters("bad.txt"));
        Lines messages = Messages(reports);
        ASSERT_GE(messages.size(), c.lastMessages.size());
        EXPECT_EQ(Lines(messages.end() - c.lastMessages.size(), messages.end()), c.lastMessages);
    }
    // What was read before the error stays.
    EXPECT_EQ(Library()->NumCharacters(), 0);
    m_dir.Write("bad.txt", CharacterList(2, RegularEntry("fig") + RegularEntry("fig")));
    EXPECT_FALSE(Library()->LoadCharacters("bad.txt"));
    EXPECT_EQ(Library()->NumCharacters(), 1);

    ReportCapture reports;
    EXPECT_FALSE(Library()->LoadCharacters("missing.txt"));
    EXPECT_EQ(Messages(reports), Lines({"Couldn't open character list file."}));
}

} // namespace
