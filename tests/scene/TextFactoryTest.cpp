#include "scene/TextFactory.h"

#include "engine/ConfigHack.h"
#include "scene/Attrib.h"
#include "scene/AttribDecorator.h"
#include "scene/SolidComposite.h"
#include "support/LetterFiles.h"
#include "support/ReportCapture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Trevalder;

namespace
{

class SingleTextFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConfigHack();
        m_pFactory = Singleton<SingleTextFactory>::Instance();
        m_pFactory->Init();
        WriteSquareLetter(m_files, 'a', 0.6f);
        WriteSquareLetter(m_files, 'b', 0.8f);
        WriteSquareLetter(m_files, '.', 0.3f);
    }

    // The x of each letter of the text, in order.
    std::vector<float> Placements(const std::string& text, bool centre)
    {
        SharedPtr<SolidComponent> letters = m_pFactory->Create(text, 0, centre);
        SolidComposite* pLetters = dynamic_cast<SolidComposite*>(letters.GetPtr());
        std::vector<float> xs;
        for (int i = 0; pLetters && i < pLetters->GetNumChildren(); ++i)
        {
            xs.push_back(pLetters->GetChild(i)->GetOrientation()->x);
        }
        return xs;
    }

    // The colour a coloured letter was given.
    static Colour LetterColour(SolidComposite* pLetters, int i)
    {
        SolidComposite* pLetter = dynamic_cast<SolidComposite*>(pLetters->GetChild(i).GetPtr());
        AttribDecorator* pDecorator = dynamic_cast<AttribDecorator*>(pLetter->GetChild(0).GetPtr());
        ColourAttrib* pColour = dynamic_cast<ColourAttrib*>(pDecorator->GetAttrib().GetPtr());
        return Colour(pColour->GetR(), pColour->GetG(), pColour->GetB(), pColour->GetA());
    }

    SceneFiles m_files;
    SingleTextFactory* m_pFactory = 0;
};

void ExpectPlacements(const std::vector<float>& expected, const std::vector<float>& actual)
{
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_NEAR(expected[i], actual[i], 1e-5) << "letter " << i;
    }
}

} // namespace

TEST_F(SingleTextFactoryTest, LettersFollowEachOtherByTheirWidthsAndBlanksByHalfAUnit)
{
    // w = 0.6 + 0.5 + 0.8: centred, the text runs from -w/2 to w/2.
    ExpectPlacements({-0.95f, 0.6f + 0.5f - 0.95f}, Placements("a b", true));
    ExpectPlacements({0.0f, 1.1f}, Placements("a b", false));
    ExpectPlacements({0.0f, 0.6f, 0.9f}, Placements("a.b", false));
    EXPECT_EQ("_a_.comp", SingleTextFactory::LetterFileName('a'));
    EXPECT_EQ("_._.comp", SingleTextFactory::LetterFileName('.'));
}

TEST_F(SingleTextFactoryTest, MarksAndMissingLettersLeaveAGapOfOneUnit)
{
    for (const char* text : {"a,b", "a-b", "a?b", "a!b"})
    {
        ExpectPlacements({0.0f, 1.6f}, Placements(text, false));
    }
    // A letter whose solid cannot be loaded is reported and left out.
    ReportCapture reports;
    ExpectPlacements({0.0f, 1.6f}, Placements("aqb", false));
    EXPECT_TRUE(reports.Has("Failed to load component: _q_.comp"));
}

TEST_F(SingleTextFactoryTest, LetterThatMeasuresNothingAdvancesOneUnit)
{
    // A letter solid with a leaf that is not solid has no measurable width;
    // its box stays empty, and without care it would measure -2000.
    m_files.Write("ghost.leaf", LeafFile(11, "4", 2, UpFacingSquare(0, 1, 0, -1, 0), false, 0));
    m_files.Write("_g_.comp", CompositeFile({{"ghost.leaf", 0, 0, 0, 0}}));
    SharedPtr<SolidComponent> ghost = SolidComponent::LoadSolid("_g_.comp");
    ASSERT_TRUE(ghost);
    EXPECT_EQ(0.0f, SingleTextFactory::GetCharacterWidth(ghost.GetPtr()));
    ExpectPlacements({0.0f, 0.6f, 1.6f}, Placements("agb", false));

    EXPECT_EQ(0.5f, SingleTextFactory::GetCharacterWidth(' '));
    EXPECT_EQ(1.0f, SingleTextFactory::GetCharacterWidth('x'));
    SharedPtr<SolidComponent> b = SolidComponent::LoadSolid("_b_.comp");
    EXPECT_NEAR(0.8f, SingleTextFactory::GetCharacterWidth(b.GetPtr()), 1e-6);
}

TEST_F(SingleTextFactoryTest, ColoursGoRoundAndCarryOnFromOneTextToTheNext)
{
    SharedPtr<SolidComponent> first = m_pFactory->Create("aaaa", 0, true);
    SharedPtr<SolidComponent> second = m_pFactory->Create("aaaa", 0, true);
    SolidComposite* pFirst = dynamic_cast<SolidComposite*>(first.GetPtr());
    SolidComposite* pSecond = dynamic_cast<SolidComposite*>(second.GetPtr());
    ASSERT_TRUE(pFirst && pSecond);
    const Colour yellow(1, 1, 0, 1), cyan(0, 1, 1, 1), red(1, 0, 0, 1), pink(1, 0.5f, 1, 1);
    EXPECT_EQ(yellow, LetterColour(pFirst, 0));
    EXPECT_EQ(cyan, LetterColour(pFirst, 1));
    EXPECT_EQ(pink, LetterColour(pSecond, 1)); // the sixth letter coloured
    EXPECT_EQ(red, LetterColour(pSecond, 2));  // the seventh
    EXPECT_EQ(yellow, LetterColour(pSecond, 3));

    // Each letter is a new composite at its place wrapping the letter's own
    // (shared) parts in one colour decorator each.
    SolidComposite* pLetter = dynamic_cast<SolidComposite*>(pFirst->GetChild(0).GetPtr());
    ASSERT_TRUE(pLetter);
    EXPECT_EQ(1, pLetter->GetNumChildren());
    AttribDecorator* pDecorator = dynamic_cast<AttribDecorator*>(pLetter->GetChild(0).GetPtr());
    ASSERT_TRUE(pDecorator);
    EXPECT_EQ(1, pDecorator->GetNumChildren());
    EXPECT_EQ(4 * 2, pFirst->GetNumberOfPolygons()); // two triangles a letter
}

TEST_F(SingleTextFactoryTest, CurrentListWaitsAtRedAndAGivenColourizerLeavesItAlone)
{
    TextColourizerColourList* pCurrent = dynamic_cast<TextColourizerColourList*>(m_pFactory->GetCurrentColourizer());
    ASSERT_TRUE(pCurrent);
    EXPECT_EQ(Colour(1, 0, 0, 1), pCurrent->GetCurrentColour());

    // An explicit colourizer is used instead of the current one, whose place
    // in its cycle is left alone.
    TextColourizerColourList grey;
    grey.AddColour(Colour(0.5f, 0.5f, 0.5f, 1));
    SharedPtr<SolidComponent> text = m_pFactory->Create("ab", &grey, false);
    SolidComposite* pText = dynamic_cast<SolidComposite*>(text.GetPtr());
    ASSERT_TRUE(pText);
    EXPECT_EQ(Colour(0.5f, 0.5f, 0.5f, 1), LetterColour(pText, 1));
    EXPECT_EQ(Colour(1, 0, 0, 1), pCurrent->GetCurrentColour());
}
